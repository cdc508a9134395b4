#pragma once
// A piece of the giant zombie's ragdoll (model "HulkRagdoll_mc", art "HulkParts_mc", one
// colour): head, body, two upper arms with their brushes (the lower arm with the fist, hung
// from its hand piece) and two legs; the legs tear at 70, every other joint at 50. A torn
// joint makes the head hop off and both pieces bleed.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class HulkPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t LEFT_HAND = 3;
    static constexpr uint32_t RIGHT_HAND = 4;
    static constexpr uint32_t LEFT_BRUSH = 5;
    static constexpr uint32_t RIGHT_BRUSH = 6;
    static constexpr uint32_t LEFT_LEG = 7;
    static constexpr uint32_t RIGHT_LEG = 8;
    static constexpr double STRENGTH_OF_JOINT = 50;
    static constexpr double STRENGTH_OF_LEG = 70;

    HulkPart();

    // The ragdoll at (x, y) facing left (1) or right (-1), without a head after a head shot
    // (which bursts at the head's place). Returns body, head (if made), right hand, right
    // brush, left hand, left brush, right leg, left leg.
    static std::vector<BasicObject*> make(uint32_t colour, double x, double y, int32_t facing = 1,
                                          bool headShot = false);
    static HulkPart* getPart(uint32_t code, uint32_t colour);
    static std::string getStat();
};
