/*
 * Gives the boss its five schedules and, each time a new one is needed, hands one fixed rule table
 * to the shared selector ZombieAI::select. A rule lists, in order, the state it applies to, the
 * conditions that must all hold, those that must be absent, those of which one is enough, whether
 * to turn first, and the schedule to start. The table holds no per-boss data; state and conditions
 * come from the brain itself.
 */
#include "game/ai/RobobotBossAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/RobobotBossFire.h"
#include "game/ai/RobobotBossRocket.h"
#include "game/ai/State.h"
#include "game/ai/ZombieAI.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugger.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<ZombieAI::Rule>& rules() {
    using C = Condition;
    // Built on the first call and then shared by every boss, so the rows must stay free of
    // anything specific to one unit.
    static const std::vector<ZombieAI::Rule> table = [] {
        std::vector<ZombieAI::Rule> r;
        for (uint32_t s : {State::STAND, State::WALK, State::ATTACK, State::FIRE, State::ROCKET}) {
            // Row order is priority: with CAN_ATTACK and CAN_FIRE both set, the sweep wins.
            r.push_back({s, {C::CAN_ATTACK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            r.push_back({s, {C::CAN_ROCKET}, {}, {}, false, BasicAI::SCHEDULE_ROCKET});
            r.push_back({s, {C::CAN_FIRE}, {}, {}, false, BasicAI::SCHEDULE_FIRE});
            r.push_back({s, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
            // Must stay above the plain OBSTACLE row, which would otherwise turn the boss away
            // from something it can break.
            r.push_back({s, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            r.push_back({s, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
            if (s == State::STAND)
                r.push_back({s, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
            else
                r.push_back({s, {C::STAND}, {}, {}, true, BasicAI::SCHEDULE_STAND});
        }
        return r;
    }();
    return table;
}

} // namespace

RobobotBossAI::RobobotBossAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<BasicAttack>(body));
    addSchedule(std::make_unique<RobobotBossFire>(body));
    addSchedule(std::make_unique<RobobotBossRocket>(body));
}

void RobobotBossAI::selectNewSchedule() {
    if (VorDebugger* d = VorG::debugger) {
        std::string codes;
        // Codes 3 and 7, for example, are shown as "3,7"; with no conditions the watch shows an
        // empty text.
        for (int64_t c : conditions.list) {
            if (!codes.empty()) codes += ',';
            codes.append(std::to_string(c));
        }
        d->watchValue("conditions", VorValue(codes));
        d->watchValue("state", double(state));
    }
    ZombieAI::select(*this, rules());
}
