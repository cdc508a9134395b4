/*
 * Plays the fire animation once per run: init() brakes, aims and starts it, then action() watches
 * the frames, launches the fireball and reports the end.
 */
#include "game/ai/RobobotBossFire.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "vorrel/physics/VorJoint.h"

RobobotBossFire::RobobotBossFire(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_FIRE, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
}

bool RobobotBossFire::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack) {
        // A target at exactly the boss's x counts as right. Facing and direction change together
        // here, so the boss later walks toward where it fired.
        const int32_t towards = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
        u.scale.x = towards;
        u.setDir(towards);
    }
    u.switchAnimation(BasicEnemy::ANIMATION_FIRE);
    u.play();
    return true;
}

bool RobobotBossFire::action() {
    BasicEnemy& u = *unit;
    if (u.targetToAttack && u.currentFrame == EnemyRobobotBoss::FIRE_FRAME)
        if (auto* boss = dynamic_cast<EnemyRobobotBoss*>(&u)) boss->fireball();
    return u.currentFrame == u.totalFrames;
}
