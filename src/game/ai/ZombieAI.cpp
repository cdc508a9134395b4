/*
 * Holds the rule engine that several brains share, along with the melee table and schedules. A
 * brain passes its table to select, which compares each row with the brain's state and conditions,
 * turns the body if the row asks for it and switches the schedule. The rows of a state are tried
 * in table order, so an earlier row hides a later one that would also match.
 */
#include "game/ai/ZombieAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicSchedule.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/objects/BasicEnemy.h"

#include <memory>

namespace {

std::vector<ZombieAI::Rule> rulesFor(uint32_t state, bool standTurns) {
    using C = Condition;
    std::vector<ZombieAI::Rule> r = {
        {state, {C::CAN_ATTACK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK},
        {state, {C::SEE_ENEMY}, {C::OBSTACLE}, {}, false, BasicAI::SCHEDULE_WALK},
        {state, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK}, {}, {}, false, BasicAI::SCHEDULE_ATTACK},
    };
    // A standing creature turns for an obstacle alone; in the other states the STAND condition
    // turns it as well.
    if (standTurns)
        r.push_back({state, {}, {}, {C::OBSTACLE, C::STAND}, true, BasicAI::SCHEDULE_STAND});
    else
        r.push_back({state, {C::OBSTACLE}, {}, {}, true, BasicAI::SCHEDULE_STAND});
    return r;
}

std::vector<ZombieAI::Rule> table(bool withAttack) {
    std::vector<ZombieAI::Rule> all;
    for (auto& r : rulesFor(State::STAND, false))
        all.push_back(r);
    // Last of the STAND rows, so a creature facing an obstacle turns before it walks.
    all.push_back({State::STAND, {Condition::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
    for (auto& r : rulesFor(State::WALK, true))
        all.push_back(r);
    if (withAttack) {
        for (auto& r : rulesFor(State::ATTACK, true))
            all.push_back(r);
        all.push_back({State::ATTACK, {Condition::WALK}, {}, {}, false, BasicAI::SCHEDULE_WALK});
    }
    return all;
}

} // namespace

const std::vector<ZombieAI::Rule>& ZombieAI::meleeRules(bool withAttackState) {
    // Both tables are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const std::vector<Rule> full = table(true);
    static const std::vector<Rule> noAttack = table(false);
    return withAttackState ? full : noAttack;
}

// Example: in WALK with SEE_ENEMY and OBSTACLE but no CAN_BREAK, the attack row lacks CAN_ATTACK,
// the walk row is barred by OBSTACLE and the break row lacks its third code; the fourth row
// matches through OBSTACLE, so the body turns and stands.
bool ZombieAI::select(BasicAI& ai, const std::vector<Rule>& rules) {
    const VorCondition& c = ai.conditions;
    bool matched = false;
    for (const Rule& r : rules) {
        if (r.state != ai.state) continue;
        bool ok = true;
        for (uint32_t code : r.all)
            ok = ok && c.contains(code);
        for (uint32_t code : r.none)
            ok = ok && !c.contains(code);
        // An empty list sets no demand; without this test a row with no `any` codes could never
        // match.
        if (ok && !r.any.empty()) {
            bool one = false;
            for (uint32_t code : r.any)
                one = one || c.contains(code);
            ok = one;
        }
        if (!ok) continue;
        // A walk that has just turned at its limit must not be turned again here, or the body
        // would head back past that limit.
        if (r.turn && ai.unit && !ai.unit->reflected) ai.unit->setDir(-ai.unit->dir());
        ai.setSchedule(r.schedule);
        matched = true;
        break;
    }
    // Without a match the schedule that ended (reset by the brain's think) runs again.
    if (ai.unit) ai.unit->reflected = false;
    return matched;
}

void ZombieAI::addMeleeSchedules(BasicAI& ai) {
    // Uses the brain's unit, so the BasicAI constructor must have run first, as it has in
    // ZombieAI's constructor.
    ai.addSchedule(std::make_unique<BasicStand>(ai.unit));
    ai.addSchedule(std::make_unique<BasicMove>(ai.unit));
    ai.addSchedule(std::make_unique<BasicAttack>(ai.unit));
}

ZombieAI::ZombieAI(BasicEnemy* body) : BasicAI(body) {
    addMeleeSchedules(*this);
}

void ZombieAI::selectNewSchedule() {
    select(*this, meleeRules());
}
