/*
 * Plays the stomp in two tasks: init prepares the body in one call, then action triggers the
 * effect and waits for the last frame.
 */
#include "game/ai/WolfBossJump.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyWolfBoss.h"
#include "vorrel/physics/VorJoint.h"

WolfBossJump::WolfBossJump(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_JUMP, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
}

bool WolfBossJump::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    // Reset as the jump begins, not at the stomp frame, so the animation's own time is part of the
    // interval.
    u.jumpInterval = 0;
    u.switchAnimation(BasicEnemy::ANIMATION_JUMP);
    u.play();
    return true;
}

bool WolfBossJump::action() {
    BasicEnemy& u = *unit;
    if (u.currentFrame == EnemyWolfBoss::JUMP_FRAME)
        if (auto* wolf = dynamic_cast<EnemyWolfBoss*>(unit)) wolf->stomp();
    return u.currentFrame == u.totalFrames;
}
