/*
 * Idles the boss for a random time while driving its carriage wheels, and gives way early when it
 * can attack or fire.
 */
#include "game/ai/SpiderBossStand.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/objects/EnemySpiderBoss.h"
#include "vorrel/VorMath.h"

SpiderBossStand::SpiderBossStand(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_STAND, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    // BLOCK is not listed, so a block waits until the stand has run its course.
    addFewInterrupts({Condition::CAN_ATTACK, Condition::CAN_FIRE});
}

bool SpiderBossStand::init() {
    BasicEnemy& u = *unit;
    u.actionDelay = now() + VorMath::randomRangeNumber(MIN_DURATION, MAX_DURATION);
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    return true;
}

bool SpiderBossStand::action() {
    auto* boss = dynamic_cast<EnemySpiderBoss*>(unit);
    if (!boss) return true;
    for (VorBody* w : {boss->wheelLeft, boss->wheelRight})
        if (w) w->setAngularVelocity(boss->motorVelocity);
    // If the time runs out mid-animation, the stand continues to the last frame before ending.
    return now() >= boss->actionDelay && boss->currentFrame == boss->totalFrames;
}
