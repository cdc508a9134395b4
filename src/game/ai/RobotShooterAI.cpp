/*
 * Equips the gun robot with four schedules and chooses between them from one static rule table,
 * read from top to bottom by ZombieAI::select. For each state the combat rows come first and the
 * turning and walking rows last, so patrol goes on only when no combat row applies.
 */
#include "game/ai/RobotShooterAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/RobotShooterAttack.h"
#include "game/ai/State.h"
#include "game/ai/ZombieAI.h"

#include <memory>
#include <vector>

namespace {

const std::vector<ZombieAI::Rule>& rules() {
    using C = Condition;
    static const std::vector<ZombieAI::Rule> table = [] {
        std::vector<ZombieAI::Rule> r;
        for (uint32_t s : {State::STAND, State::WALK, State::ATTACK, State::FIRE}) {
            // An obstacle rules out firing even when CAN_FIRE holds; the robot then falls through
            // to the melee row if it can break the obstacle, or else turns.
            r.push_back({s, {C::CAN_FIRE}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_FIRE});
            r.push_back({s, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK});
            r.push_back(
                {s, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK});
            // A finished walk turns on either condition, while the other states turn only at an
            // obstacle and treat a clear way as a reason to walk on.
            if (s == State::WALK)
                r.push_back({s, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
            else
                r.push_back({s, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
            if (s != State::WALK) r.push_back({s, {C::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
        }
        return r;
    }();
    return table;
}

} // namespace

RobotShooterAI::RobotShooterAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BasicStand>(body));
    addSchedule(std::make_unique<BasicAttack>(body));
    addSchedule(std::make_unique<BasicMove>(body));
    addSchedule(std::make_unique<RobotShooterAttack>(body));
}

void RobotShooterAI::selectNewSchedule() {
    ZombieAI::select(*this, rules());
}
