/*
 * Decides between standing, walking and leaping with a static rule table passed to
 * ZombieAI::select. Every state shares two pursuit rows, and its own patrol rows follow them.
 * Touch damage needs no schedule, so there is no attack row.
 */
#include "game/ai/SpiderMiniAI.h"

#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/SpiderMiniJump.h"
#include "game/ai/State.h"
#include "game/ai/ZombieAI.h"

#include <memory>
#include <vector>

namespace {

const std::vector<ZombieAI::Rule>& rules() {
    using C = Condition;
    static const std::vector<ZombieAI::Rule> table = [] {
        std::vector<ZombieAI::Rule> r;
        for (uint32_t s : {State::STAND, State::WALK, State::JUMP}) {
            r.push_back({s, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
            // Needs all three conditions; without CAN_JUMP an obstacle falls through to the rows
            // below and turns the spider, even with an enemy in sight.
            r.push_back({s, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_JUMP}, {}, {}, false, BasicAI::SCHEDULE_JUMP});
            if (s == State::STAND) {
                r.push_back({s, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
                r.push_back({s, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
            } else {
                // Either condition is enough, so after a walk or a leap the spider turns and rests
                // before it walks again.
                r.push_back({s, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
            }
        }
        return r;
    }();
    return table;
}

} // namespace

SpiderMiniAI::SpiderMiniAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<SpiderMiniJump>(body));
}

void SpiderMiniAI::selectNewSchedule() {
    ZombieAI::select(*this, rules());
}
