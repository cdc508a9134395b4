/*
 * Chooses the spider's next schedule from a static table made of shared combat rows followed by
 * the patrol rows of addStateRows(). ZombieAI::select reads the rows in order, so the combat rows
 * always take precedence within a state.
 */
#include "game/ai/SpiderAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/BasicJump.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"

#include <memory>

// Appends to the end of the given list, so call it after the rows that should win over turning and
// walking.
void SpiderAI::addStateRows(std::vector<ZombieAI::Rule>& r, uint32_t s) {
    using C = Condition;
    // A standing spider does not react to STAND, which would only turn it and make it stand again.
    if (s == State::STAND)
        r.push_back({s, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
    else
        r.push_back({s, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
    if (s == State::STAND || s == State::ATTACK) r.push_back({s, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
}

namespace {

const std::vector<ZombieAI::Rule>& rules() {
    using C = Condition;
    static const std::vector<ZombieAI::Rule> table = [] {
        std::vector<ZombieAI::Rule> r;
        for (uint32_t s : {State::STAND, State::WALK, State::ATTACK, State::JUMP}) {
            r.push_back({s, {C::CAN_ATTACK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            r.push_back({s, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
            // Placed before the breaking row: when an obstacle can be both jumped and broken, the
            // spider jumps.
            r.push_back({s, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_JUMP}, {}, {}, false, BasicAI::SCHEDULE_JUMP});
            r.push_back({s, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            SpiderAI::addStateRows(r, s);
        }
        return r;
    }();
    return table;
}

} // namespace

SpiderAI::SpiderAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<BasicAttack>(body));
    addSchedule(std::make_unique<BasicJump>(body));
}

void SpiderAI::selectNewSchedule() {
    ZombieAI::select(*this, rules());
}
