/*
 * Walks a body for a random time, turning it at the ends of its range. init() fixes the deadline
 * in actionDelay and picks the animation; action() spins the wheel toward dir() until that time or
 * a limit is reached.
 */
#include "game/ai/MutantMove.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

MutantMove::MutantMove(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_WALK, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts({Condition::OBSTACLE, Condition::CAN_ATTACK, Condition::CAN_BREAK});
}

bool MutantMove::init() {
    BasicEnemy& u = *unit;
    u.actionDelay = now() + VorMath::randomRangeNumber(MIN_DURATION, MAX_DURATION);
    if (u.joint) u.joint->setEnableLimit(false);
    u.switchAnimation(u.isAlert() ? BasicEnemy::ANIMATION_RUN : BasicEnemy::ANIMATION_MOVE);
    return true;
}

bool MutantMove::action() {
    BasicEnemy& u = *unit;
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        // Only the limit ahead is tested. With lowerLimit 100 and x 98, a body going left is
        // turned right and the walk ends; the next walk tests upperLimit alone, so it can leave
        // the edge without being turned again.
        if (u.enableLimit && u.x <= u.lowerLimit) {
            u.reflected = true;
            u.setDir(BasicEnemy::DIR_RIGHT);
            return true;
        }
        // A scale of 1 faces left and -1 faces right, so the art is drawn facing left.
        u.scale.x = 1;
        if (u.wheel) u.wheel->setAngularVelocity(-u.movementSpeed);
    } else {
        if (u.enableLimit && u.x >= u.upperLimit) {
            u.reflected = true;
            u.setDir(BasicEnemy::DIR_LEFT);
            return true;
        }
        u.scale.x = -1;
        if (u.wheel) u.wheel->setAngularVelocity(u.movementSpeed);
    }
    return now() >= u.actionDelay;
}
