#pragma once
// Decides whether two shapes collide: the engine's rule on our 64-bit sets.
// Shapes with one non-zero group index collide when it is positive and never
// when it is negative; otherwise each one's category must meet the other's mask.
#include "vorrel/physics/VorEngine.h"
#include <cstdint>

class VorContactFilter {
public:
    virtual ~VorContactFilter() = default;
    virtual bool shouldCollide(VorEngineShape* shape1, VorEngineShape* shape2);

    // A shape's category and mask: its VorBody's types, or the engine's own bits
    // for shapes of other code. A body without types has category 1 and meets every
    // category (the engine's default, widened to all 64 bits).
    static void filterBits(const VorEngineShape* shape, uint64_t& category, uint64_t& mask, int& group);
};
