#pragma once
// A collectable lying in the world (coins, ammunition, keys, small items); the touch
// pick-ups register in the thing registry in create and leave it in kill.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <memory>
#include <string>

class VorSprite;

class BasicThing : public BasicObject {
public:
    BasicThing();
    ~BasicThing() override;

    // The hero touched the thing: it plays its pick-up, gives its content and kills itself.
    // A thing that no longer exists ignores the call. The base does nothing.
    virtual void collect() {}

    // The highlight (when there is one) first, behind the thing.
    void render() override;

protected:
    // One box shape of density 0.5, friction 3 and restitution 0.2, made on the first call
    // and resized on the later ones.
    void makeBox(double width, double height);
    // Into / out of the world's thing registry.
    void registerThing();
    void unregisterThing();
    // The glow behind a touch pick-up, playing all the time.
    void makeHighlight();
    // Moves the glow to the thing and advances it.
    void updateHighlight();
    // The taking of a touch pick-up: the sound at it, a small green flash, four toxic blobs,
    // then the flying item of the kind (showing the frame when one is given) carrying the
    // item to the display; the thing is killed.
    void flyAway(const std::string& sound, const std::string& kind, uint32_t item, double frame = 0);

    std::unique_ptr<VorSprite> _highlight;
};
