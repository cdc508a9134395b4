#pragma once
// A piece of a burst cart.: its back or front part or one of its wheels (the variety, also the frame shown).
#include "game/objects/BasicWagonPart.h"

#include <string>
#include <vector>

class CartPart : public BasicWagonPart {
public:
    CartPart();

    // The four pieces at (x, y) turned by angle and mirrored by scaleX, joined, in the objects
    // group and the body registry: back part, front part, back wheel, front wheel.
    static std::vector<CartPart*> make(double x, double y, double angle, int32_t scaleX = 1);
    // A free piece of the objects group (taken out of it), or a new one, of the variety.
    static CartPart* getPart(uint32_t variety);
    static std::string getStat();
};
