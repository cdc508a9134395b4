/*
 * Ties one rocket to one pass of the fire animation: init() brakes, faces the target and starts
 * it, and action() fires and detects the last frame.
 */
#include "game/ai/RobotShooterAttack.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyRobotShooter.h"
#include "vorrel/physics/VorJoint.h"

RobotShooterAttack::RobotShooterAttack(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_FIRE, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
}

bool RobotShooterAttack::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    // Only the facing changes; the walking direction is kept, so the robot resumes its patrol the
    // way it was going.
    if (u.targetToAttack)
        u.scale.x = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
    u.switchAnimation(BasicEnemy::ANIMATION_FIRE);
    u.play();
    return true;
}

bool RobotShooterAttack::action() {
    BasicEnemy& u = *unit;
    if (u.targetToAttack && u.currentFrame == EnemyRobotShooter::FIRE_FRAME)
        if (auto* s = dynamic_cast<EnemyRobotShooter*>(&u)) s->fireRocket();
    return u.currentFrame == u.totalFrames;
}
