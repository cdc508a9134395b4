/*
 * Fires a burst limited by time rather than by the animation. init() brakes, aims and draws a
 * random length, action() shoots whenever _shotTimer runs out, and after() draws the pause before
 * the next attack.
 */
#include "game/ai/ProfessorFire.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

namespace {
// A timer within rounding of 0 is due: four frames of 1/35 s make the 0.1 s interval.
constexpr double DUE = 1e-9;
} // namespace

ProfessorFire::ProfessorFire(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addTask([this] { return after(); });
}

bool ProfessorFire::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack)
        u.scale.x = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
    u.switchAnimation(BasicEnemy::ANIMATION_ATTACK);
    u.play();
    // Length and start are renewed for each burst, but _shotTimer is not, so time still owed from
    // the last shot carries over.
    _burstLength = VorMath::randomRangeNumber(MIN_BURST, MAX_BURST);
    _burstStart = now();
    return true;
}

bool ProfessorFire::action() {
    auto* p = dynamic_cast<EnemyEvilProfessor*>(unit);
    if (!p) return true;
    // While fire is withheld the end test is skipped too, though the burst's clock runs on. If the
    // wait outlasts the burst length, the first permitted frame ends the burst, after at most one
    // shot.
    if (!p->allowAttack) return false;
    _shotTimer -= 2 * VorG::elapsed;
    if (_shotTimer <= DUE) {
        p->fireAttack();
        _shotTimer = SHOT_INTERVAL;
    }
    return now() - _burstStart > _burstLength;
}

bool ProfessorFire::after() {
    if (auto* p = dynamic_cast<EnemyEvilProfessor*>(unit))
        p->attackInterval = VorMath::randomRangeNumber(MIN_PAUSE, MAX_PAUSE);
    return true;
}
