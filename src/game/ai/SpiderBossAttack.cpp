/*
 * Carries out a melee attack in four tasks: start the animation, let the spring lower the body,
 * strike point by point as frames pass, then restore the spring. The tasks share _lowering, _delay
 * and _lastFrame, which last across frames and must be fresh for each attack.
 */
#include "game/ai/SpiderBossAttack.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemySpiderBoss.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>

SpiderBossAttack::SpiderBossAttack(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return init(); });
    addTask([this] { return beforeAction(); });
    addTask([this] { return action(); });
    addTask([this] { return afterAction(); });
}

bool SpiderBossAttack::init() {
    auto* boss = dynamic_cast<EnemySpiderBoss*>(unit);
    if (boss) boss->idleInterval = 0;
    unit->switchAnimation(BasicEnemy::ANIMATION_ATTACK);
    unit->play();
    // The schedule object is reused, so leftovers from the previous attack would skip the lowering
    // or suppress a strike.
    _lastFrame = -1;
    _lowering = false;
    return true;
}

bool SpiderBossAttack::beforeAction() {
    auto* boss = dynamic_cast<EnemySpiderBoss*>(unit);
    // Runs on the first call only; later calls just wait for _delay. A spring already at zero or
    // negative speed, or no spring at all, skips the wait.
    if (!_lowering) {
        _lowering = true;
        if (!boss || !boss->spring || boss->spring->motorSpeed() <= 0) return true;
        boss->spring->setMotorSpeed(EnemySpiderBoss::SPRING_ATTACK_SPEED);
        _delay = now() + LOWER_TIME;
    }
    return now() >= _delay;
}

bool SpiderBossAttack::action() {
    BasicEnemy& u = *unit;
    const auto frame = int32_t(std::trunc(u.currentFrame));
    // A frame can stay on screen for several updates; remembering it gives one strike per frame.
    // With a start frame of 19 and eleven points, frame 19 strikes point 0, frame 29 point 10, and
    // frame 30 none.
    if (frame >= u.meleeAttackStartFrame && frame != _lastFrame) {
        _lastFrame = frame;
        const int32_t i = frame - u.meleeAttackStartFrame;
        if (i < int32_t(u.meleeAttackPoints.size()))
            if (auto* boss = dynamic_cast<EnemySpiderBoss*>(&u)) boss->strike(size_t(i));
    }
    if (u.currentFrame != u.totalFrames) return false;
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    return true;
}

bool SpiderBossAttack::afterAction() {
    if (auto* boss = dynamic_cast<EnemySpiderBoss*>(unit)) {
        // Done whether or not beforeAction() lowered the body, so the spring ends every attack at
        // its rest speed.
        if (boss->spring) boss->spring->setMotorSpeed(EnemySpiderBoss::SPRING_REST_SPEED);
        boss->clearStruck();
    }
    return true;
}
