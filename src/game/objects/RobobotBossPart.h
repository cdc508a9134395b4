#pragma once
// A piece of the robot boss's wreck (model "RobobotBossRagdoll_mc", art "RobobotParts_mc", the
// frame of its variety): head, body, bottom, both legs and feet, both arms and fists, on ten
// joints that tear at 230. A torn joint throws sparks from both its pieces, twice, and
// crackles. A piece takes 4 points of bullets before it vanishes, without any effect.
//
// Never reused: every wreck is built of new pieces, and a killed piece leaves the objects group.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class RobobotBossPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t BOTTOM = 3;
    static constexpr uint32_t LEFT_LEG = 4;
    static constexpr uint32_t LEFT_FOOT = 5;
    static constexpr uint32_t RIGHT_LEG = 6;
    static constexpr uint32_t RIGHT_FOOT = 7;
    static constexpr uint32_t LEFT_HAND = 8;
    static constexpr uint32_t LEFT_BRUSH = 9;
    static constexpr uint32_t RIGHT_HAND = 10;
    static constexpr uint32_t RIGHT_BRUSH = 11;
    static constexpr double STRENGTH_OF_JOINT = 230;
    static constexpr double HEALTH = 4;
    // A torn joint: this many sparks from each piece, this far apart (seconds).
    static constexpr int32_t SPARKS = 2;
    static constexpr double SPARK_PAUSE = 0.08;

    RobobotBossPart();

    // The wreck at (x, y) facing left (1) or right (-1) (the list argument is not read).
    // Returns body, right hand, right brush, head, left hand, left brush, left leg, left foot,
    // right leg, right foot, bottom.
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1,
                                          const std::vector<BasicObject*>* unused = nullptr);
    // Always a new piece of the variety.
    static RobobotBossPart* getPart(uint32_t variety);
    static std::string getStat();

    // Two sparks from the piece, 0.08 s apart, and an electric crackle.
    void jointDies(VorJoint* joint) override;
    // Out of the objects group (and the body registry), then the base kill.
    void kill() override;
};
