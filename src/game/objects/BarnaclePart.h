#pragma once
// A piece of the barnacle's ragdoll (model "BarnacleRagdoll_mc", art "BarnacleParts_mc", the
// frame is the piece code): body, two pipes and four pins. The body hangs from the place it
// clung to by a joint of 150 and the left pipe by its own joint of 50; every other joint
// holds to the body at 50. A torn joint makes both pieces bleed; each piece lives 0 to 100
// life units longer than the others' pieces.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class BarnaclePart : public CreaturePart {
public:
    static constexpr uint32_t BODY = 1;
    static constexpr uint32_t LEFT_PIPE = 2;
    static constexpr uint32_t RIGHT_PIPE = 3;
    static constexpr uint32_t LEFT_PIN1 = 4;
    static constexpr uint32_t LEFT_PIN2 = 5;
    static constexpr uint32_t RIGHT_PIN2 = 6;
    static constexpr uint32_t RIGHT_PIN1 = 7;
    static constexpr double STRENGTH_OF_JOINT = 50;
    static constexpr double STRENGTH_OF_BODY = 150;

    BarnaclePart();

    // The ragdoll at (x, y), never mirrored. Returns left pipe, body, right pipe, left pin 1,
    // right pin 1, left pin 2, right pin 2.
    static std::vector<BasicObject*> make(double x, double y);
    static BarnaclePart* getPart(uint32_t code);
    static std::string getStat();
};
