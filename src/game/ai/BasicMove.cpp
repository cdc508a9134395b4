/*
 * Rolls the body along its direction until a deadline or a patrol limit ends the walk. init()
 * draws the deadline and releases the wheel; action() then sets the wheel's spin each frame. The
 * protected constructor lets other walks reuse both steps with their own name, durations and
 * interrupts.
 */
#include "game/ai/BasicMove.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorJoint.h"

#include <utility>

BasicMove::BasicMove(BasicEnemy* body)
    : BasicMove(BasicAI::SCHEDULE_WALK, body, MIN_DURATION, MAX_DURATION,
                {Condition::OBSTACLE, Condition::CAN_ATTACK, Condition::CAN_BREAK}) {}

BasicMove::BasicMove(std::string name, BasicEnemy* body, double minDuration, double maxDuration,
                     const std::vector<uint32_t>& interrupts)
    : BasicSchedule(std::move(name), body), _minDuration(minDuration), _maxDuration(maxDuration) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts(interrupts);
}

bool BasicMove::init() {
    BasicEnemy& u = *unit;
    // A deadline on the world clock, not a countdown: at time 10 a draw of 2 ends the walk at 12.
    u.actionDelay = now() + VorMath::randomRangeNumber(_minDuration, _maxDuration);
    if (u.joint) u.joint->setEnableLimit(false);
    u.switchAnimation(BasicEnemy::ANIMATION_MOVE);
    return true;
}

bool BasicMove::action() {
    BasicEnemy& u = *unit;
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        // Only the limit on the side being walked toward is tested, so a body beyond the opposite
        // limit can still walk back in.
        if (u.enableLimit && u.x <= u.lowerLimit) {
            u.reflected = true;
            u.setDir(BasicEnemy::DIR_RIGHT);
            return true;
        }
        if (u.scale.x < 0) u.scale.x = 1;
        // Negative spin rolls left, positive right; with any other dir the spin is left alone and
        // just the deadline counts.
        if (u.wheel) u.wheel->setAngularVelocity(-u.movementSpeed);
    } else if (u.dir() == BasicEnemy::DIR_RIGHT) {
        if (u.enableLimit && u.x >= u.upperLimit) {
            u.reflected = true;
            u.setDir(BasicEnemy::DIR_LEFT);
            return true;
        }
        if (u.scale.x > 0) u.scale.x = -1;
        if (u.wheel) u.wheel->setAngularVelocity(u.movementSpeed);
    }
    return now() >= u.actionDelay;
}
