#pragma once
// A piece of the bomb zombie's ragdoll (model "ZombieBombRagdoll_mc", art
// "ZombieBombParts_mc", three colours): body, two hands and two legs, no head; the joints
// tear at 50 and both pieces bleed. Unless the zombie blew itself up, its left hand still
// holds the lit bomb (a ZombieBomb, by a joint of 25).
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class ZombieBombPart : public CreaturePart {
public:
    static constexpr uint32_t BODY = 1;
    static constexpr uint32_t LEFT_HAND = 2;
    static constexpr uint32_t RIGHT_HAND = 3;
    static constexpr uint32_t LEFT_LEG = 4;
    static constexpr uint32_t RIGHT_LEG = 5;
    static constexpr double STRENGTH_OF_JOINT = 50;
    static constexpr double STRENGTH_OF_BOMB = 25;

    ZombieBombPart();

    // The ragdoll at (x, y) facing left (1) or right (-1), the lit bomb in its left hand
    // when withBomb. Returns body, right hand, left hand, right leg, left leg (the bomb is
    // not in the list).
    static std::vector<BasicObject*> make(uint32_t colour, double x, double y, int32_t facing = 1,
                                          bool withBomb = true);
    static ZombieBombPart* getPart(uint32_t code, uint32_t colour);
    static std::string getStat();
};
