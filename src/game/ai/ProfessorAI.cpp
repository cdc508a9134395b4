/*
 * Gives a body generic standing and walking plus a ranged attack, and chooses among them with a
 * rule table passed to ZombieAI::select(). The table is built on first use and shared by every
 * instance.
 */
#include "game/ai/ProfessorAI.h"

#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/ProfessorFire.h"
#include "game/ai/State.h"
#include "game/ai/ZombieAI.h"

#include <memory>
#include <vector>

namespace {

// Each rule holds a state, conditions that must all be present, conditions that must be absent,
// conditions of which one is enough, whether to turn, and the next schedule.
const std::vector<ZombieAI::Rule>& rules() {
    using C = Condition;
    static const std::vector<ZombieAI::Rule> table = [] {
        std::vector<ZombieAI::Rule> r;
        for (uint32_t s : {State::STAND, State::WALK, State::ATTACK}) {
            // Push order is priority. While attacking, SEE_ENEMY with OBSTACLE but no CAN_ATTACK
            // fails this rule, is barred from the next by the obstacle, and so turns and stands.
            r.push_back({s, {C::CAN_ATTACK, C::SEE_ENEMY}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            r.push_back({s, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
            if (s == State::STAND)
                r.push_back({s, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
            else
                r.push_back({s, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
            if (s != State::WALK) r.push_back({s, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
        }
        return r;
    }();
    return table;
}

} // namespace

ProfessorAI::ProfessorAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<ProfessorFire>(body));
}

void ProfessorAI::selectNewSchedule() {
    ZombieAI::select(*this, rules());
}
