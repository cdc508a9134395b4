#pragma once
// What the spade, pick and gun robots share above the creature base: the metal body on the
// robot model ("RobotBody_mc"), a head zone that one bullet of 0.1 uses up (a head shot: metal
// pieces fly off and the ragdoll has no head), a foot wheel that rings like metal while the
// robot lives (tag ROBOT_WHEEL), blows that throw sparks instead of blood, blasts that may
// count less for a sturdier robot, and the death into the robot ragdoll (RobotPart), pushed
// by the killing hit, with loot, streak, sound and the kill statistic.
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>
#include <vector>

class PartOf;

class BasicRobot : public BasicCreature {
public:
    static constexpr double HEAD_SHOT_HEALTH = 0.1;
    static constexpr double HEAD_SHOT_FORCE = 0.1; // of the head zone's hit force
    // The last piece of the ragdoll (the tool) gets the recorded force times this.
    static constexpr double LAST_PIECE_FACTOR = 0.001;
    static constexpr double WALK_SPEED = 10;

    BasicRobot();
    ~BasicRobot() override;

    // The wheel gets its pool tag back, then the enemy base's kill (head zone, brain, wheel,
    // joint, alias).
    void kill() override;
    // The creature's blow without blood, and three yellow or orange sparks thrown backwards.
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // The creature's blast, its damage times the robot's blast factor.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;

    bool isHeadShot() const { return _isHeadShot; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }
    double blastFactor() const { return _blastFactor; }

protected:
    bool bleeds() const override { return false; }
    // The head zone (in the group given) and the foot wheel tagged ROBOT_WHEEL, in the robot
    // group, on the joint "revoluteJoint".
    void makeHeadAndFoot(uint32_t headGroup);
    // The ragdoll of the colour: pushed by the recorded hit (the body by a twentieth, the last
    // piece by a thousandth), the head's spin stopped; then loot, streak, sound, statistic.
    std::vector<BasicObject*> fallApart(uint32_t colour, bool dropAllowed);

    double _blastFactor = 1;
    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;

private:
    void onHeadShot(PartOf* part);
};
