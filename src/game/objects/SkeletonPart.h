#pragma once
// A piece of a skeleton's ragdoll (model "SkeletonRagdoll_mc", art "SkeletonParts_mc", the
// frame is the piece code): head, body, two hands, two legs, helmet, shield and sword. The
// shield takes the right hand's place; the sword lies loose, or is left as a sword the hero
// can pick up. The joints tear at 25 (helmet and shield at 10); a torn joint makes the head
// hop off, and bones never bleed.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class SkeletonPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t RIGHT_LEG = 3;
    static constexpr uint32_t LEFT_LEG = 4;
    static constexpr uint32_t LEFT_HAND = 5;
    static constexpr uint32_t RIGHT_HAND = 6;
    static constexpr uint32_t HELMET = 7;
    static constexpr uint32_t SHEILD = 8;
    static constexpr uint32_t WEAPON = 9;
    static constexpr double STRENGTH_OF_JOINT = 25;
    static constexpr double STRENGTH_OF_ARMOR = 10;
    // A random 0 to 100 below this leaves a sword piece, else a sword to pick up.
    static constexpr int32_t SWORD_PIECE_CHANCE = 70;

    SkeletonPart();

    // The ragdoll at (x, y) facing left (1) or right (-1), with the helmet hung from the
    // head, the shield in place of the right hand, without a head after a head shot. Returns
    // body, head (if made), left hand, right leg, left leg, right hand (if made), helmet (if
    // made), shield (if made), then the sword pick-up when the sword was left as one.
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1, bool helmet = false,
                                          bool sheild = false, bool headShot = false);
    // One loose piece added to the objects group, not registered as a loose body.
    static SkeletonPart* makeSingle(uint32_t code, double x, double y, int32_t facing = 1);
    static SkeletonPart* getPart(uint32_t code);
    static std::string getStat();
};
