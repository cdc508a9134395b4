/*
 * Picks the next schedule from the conditions the body reported. The constructor registers the
 * schedules, and selectNewSchedule() works out all eight rule matches, then takes the
 * lowest-numbered one that tests() allows for the current state. The order of the rules is
 * therefore the priority, and tests() only takes rules away from it.
 */
#include "game/ai/FinaAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/Condition.h"
#include "game/ai/FinaFire.h"
#include "game/ai/FinaJump.h"
#include "game/ai/FinaMove.h"
#include "game/ai/FinaStand.h"
#include "game/ai/FinaWork.h"
#include "game/ai/State.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugger.h"

#include <memory>
#include <string>

FinaAI::FinaAI(BasicEnemy* body) : FinaAI(body, true) {}

FinaAI::FinaAI(BasicEnemy* body, bool works) : BasicAI(body), _works(works) {
    addSchedule(std::make_unique<FinaStand>(body));
    addSchedule(std::make_unique<FinaMove>(body));
    addSchedule(std::make_unique<BasicAttack>(body));
    addSchedule(std::make_unique<FinaJump>(body, false));
    addSchedule(std::make_unique<FinaJump>(body, true));
    addSchedule(std::make_unique<FinaFire>(body));
    if (works) addSchedule(std::make_unique<FinaWork>(body));
}

bool FinaAI::tests(uint32_t state, int32_t rule) {
    switch (state) {
    case State::ATTACK:
    case State::JUMP:
        // An attack can still follow an attack through rule 1, when the enemy is seen and within
        // reach; only the obstacle rule is closed.
        return rule != 3;
    case State::FIRE:
        return rule != 2;
    case State::STAND:
    case State::WORK:
        return rule != 8;
    case State::WALK:
        return rule != 6;
    default: // FALL, and any other: every rule
        return true;
    }
}

void FinaAI::selectNewSchedule() {
    using C = Condition;
    const VorCondition& c = conditions;
    const bool see = c.contains(C::SEE_ENEMY);
    // Slot 0 is a placeholder so that rule numbers index this table and names directly; the two
    // must stay in the same order.
    const bool match[9] = {false,
                           see && c.contains(C::CAN_ATTACK),
                           see && c.contains(C::CAN_FIRE),
                           (c.contains(C::CAN_BREAK) || c.contains(C::CAN_ATTACK)) && c.contains(C::OBSTACLE),
                           c.contains(C::JUMP),
                           c.contains(C::FALL),
                           c.contains(C::WALK),
                           _works && c.contains(C::WORK),
                           c.contains(C::STAND)};
    static const char* const names[9] = {"",          SCHEDULE_ATTACK, SCHEDULE_FIRE, SCHEDULE_ATTACK, SCHEDULE_JUMP,
                                         SCHEDULE_FALL, SCHEDULE_WALK,  SCHEDULE_WORK, SCHEDULE_STAND};
    // With SEE_ENEMY, CAN_FIRE and WALK reported, a walking body matches rule 2 and fires. After
    // that burst rule 2 is closed to the FIRE state, so the same conditions fall through to rule 6
    // and it walks.
    for (int32_t rule = 1; rule <= 8; ++rule)
        if (match[rule] && tests(state, rule)) {
            setSchedule(names[rule]);
            break;
        }
    // Cleared after every selection, whichever rule won, so a turn at a patrol limit marks one
    // selection at most.
    if (unit) unit->reflected = false;
    if (VorDebugger* d = VorG::debugger) {
        std::string codes;
        for (int64_t code : c.list) {
            if (!codes.empty()) codes += ',';
            codes.append(std::to_string(code));
        }
        d->watchValue("conditions", VorValue(codes));
        d->watchValue("state", double(state));
    }
}
