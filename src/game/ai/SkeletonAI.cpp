/*
 * Takes both its schedules and its selection rules from the shared melee set.
 */
#include "game/ai/SkeletonAI.h"

#include "game/ai/ZombieAI.h"

SkeletonAI::SkeletonAI(BasicEnemy* body) : BasicAI(body) {
    ZombieAI::addMeleeSchedules(*this);
}

void SkeletonAI::selectNewSchedule() {
    ZombieAI::select(*this, ZombieAI::meleeRules());
}
