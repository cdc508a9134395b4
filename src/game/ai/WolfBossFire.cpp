/*
 * Plays the fire animation in two tasks: init faces the target and starts it in one call, then
 * action releases the fireball on its frame and holds the schedule until the last one.
 */
#include "game/ai/WolfBossFire.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyWolfBoss.h"
#include "vorrel/physics/VorJoint.h"

WolfBossFire::WolfBossFire(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_FIRE, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
}

bool WolfBossFire::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack) {
        // A target at exactly the boss's x counts as being to the right; without a target the
        // facing stays.
        const int32_t facing = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
        u.setDir(facing);
        u.scale.x = facing;
    }
    u.switchAnimation(BasicEnemy::ANIMATION_FIRE);
    u.play();
    return true;
}

bool WolfBossFire::action() {
    BasicEnemy& u = *unit;
    if (u.currentFrame == EnemyWolfBoss::FIRE_FRAME && u.targetToAttack)
        if (auto* wolf = dynamic_cast<EnemyWolfBoss*>(unit)) wolf->fireAttack();
    return u.currentFrame == u.totalFrames;
}
