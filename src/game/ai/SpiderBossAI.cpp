/*
 * Picks the boss's next schedule from short priority lists, one list per kind of state. The choice
 * depends on nothing but the state and conditions passed to choose(), and selectNewSchedule()
 * applies it to the brain's own.
 */
#include "game/ai/SpiderBossAI.h"

#include "game/ai/Condition.h"
#include "game/ai/SpiderBossAttack.h"
#include "game/ai/SpiderBossBlock.h"
#include "game/ai/SpiderBossFire.h"
#include "game/ai/SpiderBossStand.h"
#include "game/ai/State.h"

#include <memory>
#include <utility>
#include <vector>

SpiderBossAI::SpiderBossAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<SpiderBossStand>(body));
    addSchedule(std::make_unique<SpiderBossAttack>(body));
    addSchedule(std::make_unique<SpiderBossFire>(body));
    addSchedule(std::make_unique<SpiderBossBlock>(body));
}

std::string SpiderBossAI::choose(uint32_t s, const VorCondition& c) {
    using Rules = std::vector<std::pair<uint32_t, const char*>>;
    static const Rules fireFirst = {
        {Condition::CAN_FIRE, SCHEDULE_FIRE}, {Condition::CAN_ATTACK, SCHEDULE_ATTACK}, {Condition::BLOCK, SCHEDULE_BLOCK}};
    // No BLOCK entry, so one block never leads straight into another; with BLOCK alone the boss
    // stands first.
    static const Rules afterBlock = {{Condition::CAN_FIRE, SCHEDULE_FIRE}, {Condition::CAN_ATTACK, SCHEDULE_ATTACK}};
    // Attack comes first here and fire first after an attack, so while both conditions hold the
    // boss alternates between the two.
    static const Rules afterFire = {
        {Condition::CAN_ATTACK, SCHEDULE_ATTACK}, {Condition::CAN_FIRE, SCHEDULE_FIRE}, {Condition::BLOCK, SCHEDULE_BLOCK}};
    const Rules& rules = s == State::BLOCK ? afterBlock : s == State::FIRE ? afterFire : fireFirst;
    for (const auto& [code, name] : rules)
        if (c.contains(code)) return name;
    return SCHEDULE_STAND;
}

void SpiderBossAI::selectNewSchedule() {
    setSchedule(choose(state, conditions));
}
