#pragma once
// A piece of a broken barrel: the lid or the body of a basic barrel, or the bottom of a fuel
// barrel (the variety, also the frame shown), built from one body part of the barrel's model.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class BarrelPart : public BasicPart {
public:
    static constexpr uint32_t TOP = 1;
    static constexpr uint32_t BOTTOM = 2;
    static constexpr uint32_t BOTTOM_FUEL = 3;

    BarrelPart();

    // For "basic" the lid and the body, for any other variety the fuel barrel's bottom, at
    // (x, y) turned by angle, in the objects group and the body registry; lid first.
    static std::vector<BarrelPart*> make(const std::string& variety, double x, double y, double angle = 0);
    // A free piece of the objects group (taken out of it), or a new one, of the variety.
    static BarrelPart* getPart(uint32_t variety);
    static std::string getStat();

protected:
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

private:
};
