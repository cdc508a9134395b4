/*
 * Keeps one rule table for all spider shooter brains, with the same rows for the stand, walk,
 * attack and jump states, and leaves the choice to ZombieAI::select. That scan stops at the first
 * match, so the order of the pushes is the order of priority. The constructor registers the
 * schedules under which the chosen names are run.
 */
#include "game/ai/SpiderShooterAI.h"

#include "game/ai/BasicJump.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicRunaway.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderShooterAttack.h"
#include "game/ai/State.h"
#include "game/ai/ZombieAI.h"

#include <memory>
#include <vector>

namespace {

const std::vector<ZombieAI::Rule>& rules() {
    using C = Condition;
    static const std::vector<ZombieAI::Rule> table = [] {
        std::vector<ZombieAI::Rule> r;
        for (uint32_t s : {State::STAND, State::WALK, State::ATTACK, State::JUMP}) {
            // Fleeing outranks attacking; with an obstacle in the way this row fails and
            // CAN_ATTACK gets its turn.
            r.push_back({s, {C::RUNAWAY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_RUNAWAY});
            r.push_back({s, {C::CAN_ATTACK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            r.push_back({s, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
            // Seeing an enemy behind an obstacle without CAN_JUMP fails both this row and the walk
            // row, leaving the spider's rows to decide.
            r.push_back({s, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_JUMP}, {}, {}, false, BasicAI::SCHEDULE_JUMP});
            SpiderAI::addStateRows(r, s);
        }
        return r;
    }();
    return table;
}

} // namespace

SpiderShooterAI::SpiderShooterAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<SpiderShooterAttack>(body));
    addSchedule(std::make_unique<BasicJump>(body));
    addSchedule(std::make_unique<BasicRunaway>(body));
}

void SpiderShooterAI::selectNewSchedule() {
    ZombieAI::select(*this, rules());
}
