/*
 * Holds a body still until a deadline. init() stores the end time in actionDelay and brakes;
 * action() cancels sideways motion and compares the clock with that time.
 */
#include "game/ai/FinaStand.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/WayPointBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/WayPoint.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

FinaStand::FinaStand(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_STAND, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts({Condition::FALL, Condition::JUMP, Condition::CAN_FIRE, Condition::CAN_ATTACK});
}

bool FinaStand::init() {
    BasicEnemy& u = *unit;
    const WayPointBot* way = WayPointBot::of(unit);
    const WayPoint* goal = way ? way->wayPoint() : nullptr;
    // actionDelay is a point in time, not a length: at time 10 a hold of 3 gives 13. Without a
    // route, a goal or a positive hold, a random length is used.
    if (goal && goal->holdTime > 0)
        u.actionDelay = now() + goal->holdTime;
    else
        u.actionDelay = now() + VorMath::randomRangeNumber(MIN_DURATION, MAX_DURATION);
    if (u.joint) u.joint->setEnableLimit(true);
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    u.play();
    return true;
}

bool FinaStand::action() {
    BasicEnemy& u = *unit;
    VorPoint v = u.getVelocity();
    // Only x is cleared, so vertical motion goes on; a body already still is left untouched.
    if (v.x != 0) {
        v.x = 0;
        u.setVelocity(v);
        if (u.wheel) u.wheel->setAngularVelocity(0);
    }
    return now() >= u.actionDelay;
}
