/*
 * Walks a body along its route by spinning its wheel. init() releases the brake and sets gait and
 * speed through apply(). action() then runs frame after frame until it returns true: it follows
 * changes of walkMode, drives toward dir() and advances the route. _oldMode links the two, holding
 * the mode last applied.
 */
#include "game/ai/FinaMove.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/WayPointBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/WayPoint.h"
#include "vorrel/physics/VorJoint.h"

FinaMove::FinaMove(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_WALK, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts(
        {Condition::OBSTACLE, Condition::JUMP, Condition::FALL, Condition::CAN_FIRE, Condition::CAN_ATTACK});
}

// Animation, speed and _oldMode change together here, so action() can compare modes and leave the
// animation alone while nothing has changed.
void FinaMove::apply(bool walkMode) {
    _oldMode = walkMode;
    unit->switchAnimation(walkMode ? BasicEnemy::ANIMATION_MOVE : BasicEnemy::ANIMATION_RUN);
    unit->movementSpeed = walkMode ? WALK_SPEED : RUN_SPEED;
}

bool FinaMove::init() {
    BasicEnemy& u = *unit;
    // FinaStand and FinaWork leave this limit on; unless it is lifted, the wheel stays braked.
    if (u.joint) u.joint->setEnableLimit(false);
    const WayPointBot* way = WayPointBot::of(unit);
    apply(way && way->walkMode);
    u.play();
    return true;
}

bool FinaMove::action() {
    BasicEnemy& u = *unit;
    WayPointBot* way = WayPointBot::of(unit);
    if (!way) return true;
    if (way->walkMode != _oldMode) apply(way->walkMode);
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        if (u.scale.x < 0) u.scale.x = 1;
        if (u.wheel) u.wheel->setAngularVelocity(-u.movementSpeed);
    } else {
        if (u.scale.x > 0) u.scale.x = -1;
        if (u.wheel) u.wheel->setAngularVelocity(u.movementSpeed);
    }
    if (way->isPointReached()) {
        way->nextWayPoint();
        // Read after nextWayPoint(), so the hold time tested belongs to the new goal, the one
        // FinaStand::init() will look up.
        const WayPoint* goal = way->wayPoint();
        return !goal || goal->holdTime > 0;
    }
    return false;
}
