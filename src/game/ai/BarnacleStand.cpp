/*
 * Rests until a deadline on the world clock, which init draws at random and stores in the body's
 * actionDelay for action to test.
 */
#include "game/ai/BarnacleStand.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorMath.h"

BarnacleStand::BarnacleStand(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_STAND, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
    addFewInterrupts({Condition::SEE_ENEMY, Condition::CAN_ATTACK});
}

bool BarnacleStand::init() {
    BasicEnemy& u = *unit;
    // At clock 10 with 2.1 drawn, the deadline is 12.1; a new one is drawn each time init runs.
    u.actionDelay = now() + VorMath::randomRangeNumber(MIN_DURATION, MAX_DURATION);
    u.repeat = true;
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    u.play();
    return true;
}

bool BarnacleStand::action() {
    return now() >= unit->actionDelay;
}
