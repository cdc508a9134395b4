#pragma once
// A piece of a biobot's ragdoll (model "BiobotRagdoll_mc", art "BiobotParts_mc", whose frame
// is the piece code): head, torso, two arms, two legs and the rifle, which falls loose. The
// joints tear at 50; a torn joint makes the head hop off and both pieces bleed (toxic blood
// with the green-blood preference). A piece shot apart bursts into flesh.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class BiobotPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t LEFT_HAND = 3;
    static constexpr uint32_t RIGHT_HAND = 4;
    static constexpr uint32_t LEFT_LEG = 5;
    static constexpr uint32_t RIGHT_LEG = 6;
    static constexpr uint32_t WEAPON = 7;
    static constexpr double STRENGTH_OF_JOINT = 50;

    BiobotPart();

    // The ragdoll at (x, y) facing left (1) or right (-1), without a head after a head shot
    // (which bursts in blood where it was). Returns torso, head (if made), right arm, left
    // arm, right leg, left leg, rifle; all of them are loose bodies of the registry.
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1, bool headShot = false);
    static BiobotPart* getPart(uint32_t code);
    static std::string getStat();
};
