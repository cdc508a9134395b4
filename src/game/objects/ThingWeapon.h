#pragma once
// A weapon lying in the world to be picked up.
// So far only how it is made; the pick-up itself comes with the hero's items.
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

class ThingWeapon : public BasicThing {
public:
    ThingWeapon();
    ~ThingWeapon() override = default;

    uint32_t kind = 0; // the weapon kind

    // Taken from the objects layer's pool or made new: the weapon of the kind at (x, y)
    // (world pixels), turned by angle degrees and pushed by the impulse (pixel units).
    static ThingWeapon* make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse);
};
