/*
 * Passes false to the companion's brain, which leaves out work and its rule, then adds the
 * biobot's variants after the schedules registered by the base constructor.
 */
#include "game/ai/BiobotAI.h"

#include "game/ai/BiobotFire.h"
#include "game/ai/BiobotJump.h"
#include "game/ai/BiobotMove.h"
#include "game/ai/BiobotStand.h"

#include <memory>

BiobotAI::BiobotAI(BasicEnemy* body) : FinaAI(body, false) {
    addSchedule(std::make_unique<BiobotStand>(body));
    addSchedule(std::make_unique<BiobotMove>(body));
    addSchedule(std::make_unique<BiobotJump>(body, false));
    addSchedule(std::make_unique<BiobotJump>(body, true));
    addSchedule(std::make_unique<BiobotFire>(body));
}
