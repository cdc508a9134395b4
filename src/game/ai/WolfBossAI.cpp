/*
 * Builds the boss's rule table once and hands it to ZombieAI::select, which takes the first row
 * that fits the current state. Every state opens with the same fighting rows, so attacking and
 * firing outrank turning, jumping and plain walking. What follows them differs by state in order
 * as well as content, so moving a row changes behaviour.
 */
#include "game/ai/WolfBossAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/ai/WolfBossFire.h"
#include "game/ai/WolfBossJump.h"

#include <memory>

namespace {

using C = Condition;
using Rule = ZombieAI::Rule;

// The four rows every state starts with.
void fight(std::vector<Rule>& r, uint32_t state) {
    r.push_back({state, {C::CAN_ATTACK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
    r.push_back({state, {C::CAN_FIRE}, {}, {}, false, BasicAI::SCHEDULE_FIRE});
    r.push_back({state, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
    // Takes up the case the row above rejects: an enemy seen behind an obstacle is reached by
    // attacking the obstacle, provided it can be broken.
    r.push_back({state, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
}

std::vector<Rule> table() {
    std::vector<Rule> r;
    fight(r, State::STAND);
    // Stands before the jump row: with OBSTACLE and CAN_JUMP both present a standing boss turns
    // instead of jumping.
    r.push_back({State::STAND, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
    r.push_back({State::STAND, {C::CAN_JUMP}, {}, {}, false, BasicAI::SCHEDULE_JUMP});
    r.push_back({State::STAND, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
    for (uint32_t s : {State::WALK, State::JUMP}) {
        fight(r, s);
        // Here jumping comes before turning, so the same two conditions make a walking boss jump.
        r.push_back({s, {C::CAN_JUMP}, {}, {}, false, BasicAI::SCHEDULE_JUMP});
        r.push_back({s, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
    }
    for (uint32_t s : {State::ATTACK, State::FIRE}) {
        fight(r, s);
        // After an attack or a fireball turning comes first again, and either OBSTACLE or the
        // STAND condition is enough for it.
        r.push_back({s, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
        r.push_back({s, {C::CAN_JUMP}, {}, {}, false, BasicAI::SCHEDULE_JUMP});
        r.push_back({s, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
    }
    return r;
}

} // namespace

WolfBossAI::WolfBossAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<BasicAttack>(body));
    addSchedule(std::make_unique<WolfBossFire>(body));
    addSchedule(std::make_unique<WolfBossJump>(body));
}

const std::vector<ZombieAI::Rule>& WolfBossAI::rules() {
    // Built on the first call and shared by every wolf boss brain, which is why the rows must hold
    // no data of a single body.
    static const std::vector<Rule> all = table();
    return all;
}

void WolfBossAI::selectNewSchedule() {
    ZombieAI::select(*this, rules());
}
