/*
 * Holds the body in place until a deadline drawn in init(), with action() checking for drift and
 * for the deadline each frame.
 */
#include "game/ai/BasicStand.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

BasicStand::BasicStand(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_STAND, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts({Condition::SEE_ENEMY, Condition::CAN_ATTACK, Condition::CAN_BREAK});
}

bool BasicStand::init() {
    BasicEnemy& u = *unit;
    u.actionDelay = now() + VorMath::randomRangeNumber(MIN_DURATION, MAX_DURATION);
    if (u.joint) u.joint->setEnableLimit(true);
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    return true;
}

bool BasicStand::action() {
    BasicEnemy& u = *unit;
    VorPoint v = u.getVelocity();
    // Only x is cleared, and the y speed just read is written back, so gravity keeps its effect.
    // The wheel's spin is stopped too, but only on frames where drift was found.
    if (v.x != 0) {
        v.x = 0;
        u.setVelocity(v);
        if (u.wheel) u.wheel->setAngularVelocity(0);
    }
    return now() >= u.actionDelay;
}
