#pragma once
// A piece of a destroyed trolley (the variety, also the frame shown): the back or front of
// the body, the fuel tank or a wheel, built from one body of the trolley's ragdoll model and
// joined to its neighbours by joints that tear at 50.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class TrolleyPart : public BasicPart {
public:
    static constexpr uint32_t BODY_BACK = 1;
    static constexpr uint32_t BODY_FRONT = 2;
    static constexpr uint32_t FUEL_TANK = 3;
    static constexpr uint32_t WHEEL = 4;
    static constexpr double JOINT_STRENGTH = 50;

    TrolleyPart();

    // The five pieces at (x, y) turned by angle, jointed, in the objects group and the body
    // registry; returned as body back, body front, fuel tank, back wheel, front wheel.
    static std::vector<TrolleyPart*> make(double x, double y, double angle, double scaleX = 1);
    // A killed piece of the objects group (taken out of it), or a new one, of the variety.
    static TrolleyPart* getPart(uint32_t variety);
    static std::string getStat();

protected:
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;
};
