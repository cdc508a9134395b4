/*
 * Runs one rocket salvo along an animation: init() prepares the boss, then action() compares the
 * current frame with the launch frames until the animation ends.
 */
#include "game/ai/RobobotBossRocket.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "vorrel/physics/VorJoint.h"

RobobotBossRocket::RobobotBossRocket(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ROCKET, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addTask([this] { return after(); });
}

bool RobobotBossRocket::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack) u.scale.x = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
    // Reset at the start of the salvo, so the time spent in the animation already counts toward
    // the next one.
    if (auto* boss = dynamic_cast<EnemyRobobotBoss*>(&u)) boss->rocketInterval = 0;
    u.switchAnimation(BasicEnemy::ANIMATION_JUMP);
    u.play();
    return true;
}

bool RobobotBossRocket::action() {
    BasicEnemy& u = *unit;
    // The index of the matching frame is also the tube number, so the first listed frame fires
    // tube 0. Without a target the animation still runs to its end.
    if (u.targetToAttack)
        for (int32_t i = 0; i < EnemyRobobotBoss::ROCKETS; ++i)
            if (u.currentFrame == EnemyRobobotBoss::ROCKET_FRAMES[i])
                if (auto* boss = dynamic_cast<EnemyRobobotBoss*>(&u)) boss->rocket(i);
    return u.currentFrame == u.totalFrames;
}

bool RobobotBossRocket::after() {
    return true;
}
