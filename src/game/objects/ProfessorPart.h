#pragma once
// A piece of the armed professor's ragdoll (model "ProfessorRagdoll_mc", art
// "ProfessorParts_mc", whose frame is the piece code): head, body, two hands, two legs and his
// gun, which falls loose. The joints tear at 50; a torn joint makes the head hop off and both
// pieces bleed (toxic blood with the green-blood preference), without a sound. A piece shot
// apart just vanishes.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class ProfessorPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t RIGHT_LEG = 3;
    static constexpr uint32_t LEFT_LEG = 4;
    static constexpr uint32_t RIGHT_HAND = 5;
    static constexpr uint32_t LEFT_HAND = 6;
    static constexpr uint32_t WEAPON = 7;
    static constexpr double STRENGTH_OF_JOINT = 50;

    ProfessorPart();

    // The ragdoll at (x, y) facing left (1) or right (-1), without a head after a head shot
    // (which bursts in blood where it was). Returns body, head (if made), right hand, left
    // hand, right leg, left leg, gun; all of them are loose bodies of the registry.
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1, bool headShot = false);
    static ProfessorPart* getPart(uint32_t code);
    static std::string getStat();
};
