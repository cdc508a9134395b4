#pragma once
// A piece of the wolf boss's ragdoll (model "WolfBossRagdoll_mc", art "WolfBossParts_mc",
// whose frame is the piece code): body, head, two legs, the two-piece left arm and the plated
// right arm. The six joints tear at STRENGTH_OF_JOINT, silently; both pieces of a torn joint
// spurt two sparks of toxic blood, whatever the blood preference. Each piece takes 4 of
// bullet damage before it bursts.
//
// Never pooled: every make constructs seven new pieces.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class WolfBossPart : public CreaturePart {
public:
    static constexpr uint32_t BODY = 1;
    static constexpr uint32_t HEAD = 2;
    static constexpr uint32_t RIGHT_LEG = 3;
    static constexpr uint32_t LEFT_LEG = 4;
    static constexpr uint32_t LEFT_HAND1 = 5;
    static constexpr uint32_t LEFT_HAND2 = 6;
    static constexpr uint32_t RIGHT_HAND = 7;
    static constexpr double STRENGTH_OF_JOINT = 530;
    static constexpr double PIECE_HEALTH = 4;

    WolfBossPart();

    // The ragdoll at (x, y) facing left (1) or right (-1). Returns body, right arm, right
    // leg, head, left arm upper, left arm lower, left leg; all of them loose bodies of the
    // registry.
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1);
    static std::string getStat();
};
