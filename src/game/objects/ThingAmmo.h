#pragma once
// A box of ammunition lying in the world, taken by touch when the hero carries a weapon
// that fires it; it flies to the weapon bar and adds the weapons' packs of rounds on arrival.
// Pooled in the objects layer by its tag.
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class ThingAmmo : public BasicThing {
public:
    // Its animation, and the name the flying item and the display know it by.
    static constexpr const char* AMMO = "ammo";

    ThingAmmo();
    ~ThingAmmo() override = default;

    uint32_t kind = 0; // the ammunition kind (a weapon kind + 100); kept in variety too

    // Taken from the objects layer's pool or made new: the box of the kind at (x, y) (world
    // pixels), turned by angle degrees and pushed by the impulse (pixel units).
    static ThingAmmo* make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse);
    // The box size for the ammunition kind, width and height in pixels.
    static VorPoint boxSize(uint32_t kind);
    static std::string getStat();

    void create() override;
    void update() override;
    void kill() override;
    // Only while the hero is the world's player and carries a weapon of this ammunition.
    void collect() override;
};
