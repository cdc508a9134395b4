#pragma once
// A piece of a mutant's ragdoll (model "MutantRagdoll_mc", art "MutantParts_mc", two
// colours): head, body, two hands, two legs, the backpack (hung from the body where the left
// hand hangs) and the loose weapon; the joints tear at 50. A torn joint makes the head hop off
// and both pieces bleed.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class MutantPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t LEFT_HAND = 3;
    static constexpr uint32_t RIGHT_HAND = 4;
    static constexpr uint32_t LEFT_LEG = 5;
    static constexpr uint32_t RIGHT_LEG = 6;
    static constexpr uint32_t WEAPON = 7;
    static constexpr uint32_t BACKPACK = 8;
    static constexpr double STRENGTH_OF_JOINT = 50;

    MutantPart();

    // The ragdoll at (x, y) facing left (1) or right (-1), without a head after a head shot
    // (which bursts at the head's place). Returns body, head (if made), right hand, left
    // hand, right leg, left leg, weapon, backpack.
    static std::vector<BasicObject*> make(uint32_t colour, double x, double y, int32_t facing = 1,
                                          bool headShot = false);
    static MutantPart* getPart(uint32_t code, uint32_t colour);
    static std::string getStat();
};
