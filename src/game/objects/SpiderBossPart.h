#pragma once
// A piece of the spider boss's ragdoll (model "SpiderBossRagdoll_mc", art
// "SpiderBossParts_mc", the frame of its piece code): head, body, three legs a side and two
// hands. Its nine joints tear at STRENGTH_OF_JOINT and both pieces of a torn joint bleed
// green. Never pooled: every make builds ten new pieces; a killed piece leaves the objects
// group and the body registry.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class SpiderBossPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t LEFT_LEG1 = 3;
    static constexpr uint32_t LEFT_LEG2 = 4;
    static constexpr uint32_t LEFT_LEG3 = 5;
    static constexpr uint32_t RIGHT_LEG1 = 6;
    static constexpr uint32_t RIGHT_LEG2 = 7;
    static constexpr uint32_t RIGHT_LEG3 = 8;
    static constexpr uint32_t LEFT_HAND = 9;
    static constexpr uint32_t RIGHT_HAND = 10;
    static constexpr double STRENGTH_OF_JOINT = 30;

    SpiderBossPart();

    // The ragdoll at (x, y) facing left (1) or right (-1). Returns body, left legs 1 to 3,
    // right legs 1 to 3, left hand, right hand, head (the body registry's order).
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    // Leaves the objects group too.
    void kill() override;
};
