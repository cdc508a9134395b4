#pragma once
// A piece of a robot's ragdoll (model "RobotRagdoll_mc", art "RobotParts_mc"): head, body, two
// hands, two legs and the melee robot's tool, each in the colour of its robot (spade, pick or
// gun: the art frame is the piece's base frame plus the colour). The joints tear at 50; a torn
// joint makes the head hop off, throws sparks from both pieces and crackles. A melee robot's
// tool falls loose, or, now and then, as a weapon the hero can take.
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class RobotPart : public CreaturePart {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t LEFT_HAND = 3;
    static constexpr uint32_t RIGHT_HAND = 4;
    static constexpr uint32_t LEFT_LEG = 5;
    static constexpr uint32_t RIGHT_LEG = 6;
    static constexpr uint32_t WEAPON = 7;
    static constexpr double STRENGTH_OF_JOINT = 50;
    // Colours: the robot varieties.
    static constexpr uint32_t SPADE = 0;
    static constexpr uint32_t PICK = 1;
    static constexpr uint32_t GUN = 2;
    // The tool drops as a weapon when a draw of 0 to 100 exceeds this (30 in 101).
    static constexpr int32_t DROP_ABOVE = 70;
    // Sparks a torn joint throws from the head and from any other piece, and their pause.
    static constexpr int32_t HEAD_SPARKS = 4;
    static constexpr int32_t PIECE_SPARKS = 2;
    static constexpr double SPARK_PAUSE = 0.08;

    RobotPart();

    // The ragdoll of a robot of the colour at (x, y) facing left (1) or right (-1), without a
    // head after a head shot (which bursts in sparks where it was). Returns body, head (if
    // made), right hand, left hand, right leg, left leg, then, for the spade and pick robots,
    // the tool piece or the dropped tool (a ThingWeapon, not registered as a loose body).
    static std::vector<BasicObject*> make(uint32_t colour, double x, double y, int32_t facing = 1,
                                          bool headShot = false, bool dropAllowed = true);
    static RobotPart* getPart(uint32_t code, uint32_t colour);
    static std::string getStat();

    // The head hops off; sparks fly from the piece, then an electric crackle.
    void jointDies(VorJoint* joint) override;

private:
    void sparkFountain(int32_t sparks);
};
