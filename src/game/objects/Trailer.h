#pragma once
// The trailer: a long wagon on two wheels that layout joints may hitch to other bodies; its debris takes twice the deciding hit's push.
#include "game/objects/BasicWagon.h"

#include <string>
#include <vector>

class Trailer : public BasicWagon {
public:
    Trailer();

    // A destroyed trailer of the objects layer (or a new one) at (x, y), turned by angle degrees and
    // mirrored when scaleX is negative, created.
    static Trailer* make(double x, double y, double angle = 0, int32_t scaleX = 1);
    static std::string getStat();

protected:
    std::vector<BasicPart*> makeDebris(double x, double y, double angle, int32_t scaleX) override;
};
