/*
 * Registers the shared melee schedules and picks among them by the shared melee rules.
 */
#include "game/ai/RobotAI.h"

#include "game/ai/ZombieAI.h"

RobotAI::RobotAI(BasicEnemy* body) : BasicAI(body) {
    ZombieAI::addMeleeSchedules(*this);
}

void RobotAI::selectNewSchedule() {
    ZombieAI::select(*this, ZombieAI::meleeRules());
}
