#pragma once
// The cart: a small wagon on two wheels that the hero pushes about; it may stand mirrored.
#include "game/objects/BasicWagon.h"

#include <string>
#include <vector>

class Cart : public BasicWagon {
public:
    Cart();

    // A destroyed cart of the objects layer (or a new one) at (x, y), turned by angle degrees and
    // mirrored when scaleX is negative, created.
    static Cart* make(double x, double y, double angle = 0, int32_t scaleX = 1);
    static std::string getStat();

protected:
    std::vector<BasicPart*> makeDebris(double x, double y, double angle, int32_t scaleX) override;
};
