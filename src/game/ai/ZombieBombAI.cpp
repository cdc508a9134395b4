/*
 * Registers the bomb zombie's three schedules and selects with the melee table lacking ATTACK
 * rows, so in that state nothing matches and select switches no schedule.
 */
#include "game/ai/ZombieBombAI.h"

#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/ZombieAI.h"
#include "game/ai/ZombieBombAttack.h"

#include <memory>

ZombieBombAI::ZombieBombAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<ZombieBombAttack>(body));
}

void ZombieBombAI::selectNewSchedule() {
    ZombieAI::select(*this, ZombieAI::meleeRules(false));
}
