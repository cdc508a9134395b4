/*
 * Switches a body between standing and walking as its conditions ask, with one schedule for each.
 */
#include "game/ai/NpcAI.h"

#include "game/ai/Condition.h"
#include "game/ai/NpcMove.h"
#include "game/ai/NpcStand.h"
#include "game/ai/State.h"
#include "game/objects/BasicEnemy.h"

#include <memory>

NpcAI::NpcAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<NpcStand>(body));
    addSchedule(std::make_unique<NpcMove>(body));
}

void NpcAI::selectNewSchedule() {
    if (state == State::STAND && conditions.contains(Condition::WALK))
        setSchedule(SCHEDULE_WALK);
    else if (state == State::WALK && conditions.contains(Condition::STAND))
        setSchedule(SCHEDULE_STAND);
    // Cleared at every choice, even when neither branch matched, so a reflection does not outlast
    // the selection that follows it.
    if (unit) unit->reflected = false;
}
