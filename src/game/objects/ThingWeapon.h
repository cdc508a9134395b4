#pragma once
// A weapon lying in the world, taken with the use key (not by touch) from 0.7 seconds after
// it appeared; it hands its kind, and for a weapon the hero threw its clip and reserve, to
// the hero. A use marker hangs above it. The weapon the dead hero lets fall is a fake: it
// cannot be taken, shows no marker and fades out between 2 and 3 seconds after it fell.
// Pooled in the objects layer by its tag.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <memory>
#include <string>

class VorSprite;

class ThingWeapon : public BasicThing, public IActiveObject {
public:
    // Seconds after its creation before the use key takes it.
    static constexpr double PICKUP_DELAY = 0.7;
    static constexpr int32_t ACTION_DISTANCE = 45;

    ThingWeapon();
    ~ThingWeapon() override;

    uint32_t kind = 0;   // the weapon kind; kept in variety too
    int32_t charger = 0; // rounds in the clip it carries
    int32_t supply = 0;  // rounds in reserve it carries
    bool thrown = false; // the hero dropped it: only then do charger and supply pass on

    // Taken from the objects layer's pool or made new: the weapon of the kind at (x, y)
    // (world pixels), turned by angle degrees and pushed by the impulse (pixel units).
    static ThingWeapon* make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse);
    // The box size for the weapon kind, width and height in pixels.
    static VorPoint boxSize(uint32_t kind);
    static std::string getStat();

    void setFake(bool value) { _fake = value; }
    bool isFake() const { return _fake; }
    double birthTime() const { return _birthTime; }

    void create() override;
    void update() override;
    void render() override;
    void kill() override;
    void addContact(const VorContact& c) override;

    // --- The use key and scripts ---
    // The hero takes it (a fake or a too young weapon does nothing); the callback is never
    // called.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
    std::unique_ptr<VorSprite> _marker;
    double _birthTime = 0;
    bool _fake = false;
};
