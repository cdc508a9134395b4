#pragma once
// A piece of a spider's ragdoll (model "SpiderRagdoll_mc", art "SpiderParts_mc"): body,
// four legs and two claws (colours 0 and 1, the spiders), or the gun (colour 2, the spider
// shooter), whose joint never tears; the other joints tear at 30 and both pieces bleed green.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class SpiderPart : public CreaturePart {
public:
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t FRONT_HAND = 3;
    static constexpr uint32_t BACK_HAND = 4;
    static constexpr uint32_t FRONT_LEG = 5;
    static constexpr uint32_t BACK_LEG = 6;
    static constexpr uint32_t FRONT_LEG_BG = 7;
    static constexpr uint32_t BACK_LEG_BG = 8;
    static constexpr uint32_t GUN = 9;
    static constexpr uint32_t COLOR_SHOOTER = 2;
    static constexpr double STRENGTH_OF_JOINT = 30;

    SpiderPart();

    // The ragdoll at (x, y) facing left (1) or right (-1). Returns body, front leg bg, back
    // leg bg, front leg, back leg, then back hand and front hand, or the gun.
    static std::vector<BasicObject*> make(uint32_t colour, double x, double y, int32_t facing = 1);
    static SpiderPart* getPart(uint32_t code, uint32_t colour);
    static std::string getStat();
};
