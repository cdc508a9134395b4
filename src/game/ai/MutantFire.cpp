/*
 * Fires a burst timed by the attack animation. init() brakes, aims and starts the animation,
 * action() shoots whenever _shotTimer runs out, and after() sets the pause before the next attack.
 */
#include "game/ai/MutantFire.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyMutant.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

namespace {
// A timer within rounding of 0 is due: seven frames of 1/35 s make the 0.2 s interval.
constexpr double DUE = 1e-9;
} // namespace

MutantFire::MutantFire(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addTask([this] { return after(); });
}

bool MutantFire::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack) u.scale.x = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
    u.switchAnimation(BasicEnemy::ANIMATION_ATTACK);
    u.play();
    return true;
}

bool MutantFire::action() {
    auto* m = dynamic_cast<EnemyMutant*>(unit);
    if (!m) return true;
    if (!m->allowAttack) return false;
    // The timer loses twice the elapsed time, so shots come at twice the rate SHOT_INTERVAL
    // suggests. It is then set, not added to, so any overshoot is dropped.
    _shotTimer -= 2 * VorG::elapsed;
    if (_shotTimer <= DUE) {
        m->fireAttack();
        _shotTimer = EnemyMutant::SHOT_INTERVAL;
    }
    // Tested after the shot, so the last frame can still fire.
    return m->currentFrame == m->totalFrames;
}

bool MutantFire::after() {
    if (auto* m = dynamic_cast<EnemyMutant*>(unit)) m->attackInterval = VorMath::randomRangeNumber(MIN_PAUSE, MAX_PAUSE);
    return true;
}
