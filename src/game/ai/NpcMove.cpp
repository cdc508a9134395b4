/*
 * Moves a body along its route at a fixed speed. init() lifts the brake and starts the animation;
 * action() faces the body toward dir(), spins the wheel and steps the route forward, ending the
 * walk when there is no route to follow.
 */
#include "game/ai/NpcMove.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/WayPointBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/WayPoint.h"
#include "vorrel/physics/VorJoint.h"

NpcMove::NpcMove(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_WALK, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts({Condition::OBSTACLE});
}

bool NpcMove::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(false);
    u.switchAnimation(BasicEnemy::ANIMATION_MOVE);
    u.play();
    return true;
}

bool NpcMove::action() {
    BasicEnemy& u = *unit;
    WayPointBot* way = WayPointBot::of(unit);
    if (!way) return true;
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        // The scale is written only when its sign is wrong, so a body already facing the right way
        // keeps its size.
        if (u.scale.x < 0) u.scale.x = 1;
        if (u.wheel) u.wheel->setAngularVelocity(-SPEED);
    } else {
        if (u.scale.x > 0) u.scale.x = -1;
        if (u.wheel) u.wheel->setAngularVelocity(SPEED);
    }
    if (way->isPointReached()) {
        // The route must advance before the goal is read: the hold that ends the walk is the new
        // point's, and a null goal means the route is finished.
        way->nextWayPoint();
        const WayPoint* goal = way->wayPoint();
        return !goal || goal->holdTime > 0;
    }
    return false;
}
