/*
 * Gives the base brain its two schedules and the rule that alternates them; the base class calls
 * the rule from think once the current schedule is complete.
 */
#include "game/ai/BarnacleAI.h"

#include "game/ai/BarnacleAttack.h"
#include "game/ai/BarnacleStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugger.h"

#include <memory>
#include <string>

BarnacleAI::BarnacleAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BarnacleStand>(body));
    addSchedule(std::make_unique<BarnacleAttack>(body));
}

void BarnacleAI::selectNewSchedule() {
    if (VorDebugger* d = VorG::debugger) {
        // The overlay's watch list: the conditions joined by commas, and the state.
        std::string codes;
        for (int64_t c : conditions.list) {
            if (!codes.empty()) codes += ',';
            codes.append(std::to_string(c));
        }
        d->watchValue("conditions", VorValue(codes));
        d->watchValue("state", double(state));
    }
    if (state == State::STAND) {
        // With no enemy seen, state and schedule stay as they are.
        if (conditions.contains(Condition::SEE_ENEMY)) setSchedule(SCHEDULE_ATTACK);
    } else if (state == State::ATTACK) {
        // An enemy still in view does not chain attacks: the next one has to be selected from
        // STAND.
        setSchedule(SCHEDULE_STAND);
    }
}
