/*
 * Has no rules or schedules of its own: changing ZombieAI's melee helpers changes this brain too.
 */
#include "game/ai/HulkAI.h"

#include "game/ai/ZombieAI.h"

HulkAI::HulkAI(BasicEnemy* body) : BasicAI(body) {
    ZombieAI::addMeleeSchedules(*this);
}

void HulkAI::selectNewSchedule() {
    ZombieAI::select(*this, ZombieAI::meleeRules());
}
