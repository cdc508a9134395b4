#pragma once
// A box of ammunition lying in the world to be picked up.
// So far only how it is made; the pick-up itself comes with the hero's items.
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

class ThingAmmo : public BasicThing {
public:
    ThingAmmo();
    ~ThingAmmo() override = default;

    uint32_t kind = 0; // the ammunition kind (a weapon kind + 100)

    // Taken from the objects layer's pool or made new: the box of the kind at (x, y) (world
    // pixels), turned by angle degrees and pushed by the impulse (pixel units).
    static ThingAmmo* make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse);
};
