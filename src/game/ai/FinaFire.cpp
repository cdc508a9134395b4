/*
 * Fires a timed burst in three steps: aim() sets the deadline, burst() shoots until it passes or
 * the target is lost, and rest() hands the body its pause without waiting itself.
 */
#include "game/ai/FinaFire.h"

#include "game/ai/BasicAI.h"
#include "game/interfaces/IBurstFire.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

FinaFire::FinaFire(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_FIRE, body) {
    addTask([this] { return aim(); });
    addTask([this] { return burst(); });
    addTask([this] { return rest(); });
}

bool FinaFire::aim() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack) u.scale.x = u.targetToAttack->x < u.x ? 1 : -1;
    u.switchAnimation(BasicEnemy::ANIMATION_FIRE);
    u.play();
    u.actionDelay = now() + VorMath::randomRangeNumber(MIN_BURST, MAX_BURST);
    return true;
}

bool FinaFire::burst() {
    BasicEnemy& u = *unit;
    if (!u.liveTarget()) return true; // it died or left: the burst ends
    // aim() does not reset this, so a new burst first waits out what the last one left. With
    // elapsed 0.02 each step takes off 0.04, and a shot falls on every fourth step.
    _shotInterval -= 2 * VorG::elapsed;
    if (_shotInterval <= 0) {
        if (auto* gun = dynamic_cast<IBurstFire*>(unit)) gun->fireAttack();
        _shotInterval = SHOT_INTERVAL;
    }
    return now() >= u.actionDelay;
}

bool FinaFire::rest() {
    if (auto* gun = dynamic_cast<IBurstFire*>(unit)) gun->restAfterBurst(VorMath::randomRangeNumber(MIN_REST, MAX_REST));
    return true;
}
