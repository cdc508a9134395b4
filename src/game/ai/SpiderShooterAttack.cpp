/*
 * Runs the attack in two tasks: aim sets up the body and finishes in a single call, then fire
 * watches the animation, launches the rocket and reports the end.
 */
#include "game/ai/SpiderShooterAttack.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemySpiderShooter.h"
#include "vorrel/physics/VorJoint.h"

SpiderShooterAttack::SpiderShooterAttack(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return aim(); });
    addTask([this] { return fire(); });
}

bool SpiderShooterAttack::aim() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack) u.scale.x = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
    u.switchAnimation(BasicEnemy::ANIMATION_ATTACK);
    u.play();
    return true;
}

bool SpiderShooterAttack::fire() {
    BasicEnemy& u = *unit;
    // The target is tested again here because it may have gone since aim; the animation then plays
    // out without a rocket.
    if (u.targetToAttack && u.currentFrame == EnemySpiderShooter::FIRE_FRAME)
        if (auto* s = dynamic_cast<EnemySpiderShooter*>(&u)) s->fireRocket();
    return u.currentFrame == u.totalFrames;
}
