#pragma once
// The gun robot's volley ("fire"): the wheel braked, the body turned to its target and the
// fire animation (an animation already shown runs on, so back-to-back volleys loop it); at
// frame EnemyRobotShooter::FIRE_FRAME, with a target, one robot rocket; done on the
// animation's last frame, so each pass of the animation fires once, whatever its speed.
// No interrupts.
#include "game/ai/BasicSchedule.h"

class RobotShooterAttack : public BasicSchedule {
public:
    explicit RobotShooterAttack(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
