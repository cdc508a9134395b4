#pragma once
// A piece of a zombie's ragdoll (model "ZombieRagdoll_mc", art "ZombieParts_mc", three
// colours): head, body, two hands, two legs and the helmet, joined to the body (the helmet to
// the head) by joints that tear at 50 (the helmet's at 10). A torn joint makes the head hop
// off and both pieces bleed.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class ZombiePart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t LEFT_HAND = 3;
    static constexpr uint32_t RIGHT_HAND = 4;
    static constexpr uint32_t LEFT_LEG = 5;
    static constexpr uint32_t RIGHT_LEG = 6;
    static constexpr uint32_t HELMET = 7;
    static constexpr double STRENGTH_OF_JOINT = 50;
    static constexpr double STRENGTH_OF_HELMET = 10;

    ZombiePart();

    // The ragdoll at (x, y) facing left (1) or right (-1), with the helmet hung from the
    // head, or without a head after a head shot (which bursts at the head's place). Returns
    // body, head (if made), right hand, left hand, right leg, left leg, helmet (if made).
    static std::vector<BasicObject*> make(uint32_t colour, double x, double y, int32_t facing = 1,
                                          bool helmet = false, bool headShot = false);
    // One loose piece added to the objects group, not registered as a loose body.
    static ZombiePart* makeSingle(uint32_t code, uint32_t colour, double x, double y, int32_t facing = 1);
    static ZombiePart* getPart(uint32_t code, uint32_t colour);
    static std::string getStat();
};
