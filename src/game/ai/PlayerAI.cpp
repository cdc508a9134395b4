/*
 * Runs the hero through schedules, one at a time. Each update gathers fresh conditions, asks the
 * current schedule whether it is complete, and if so looks up the next one in TABLE by state.
 * setSchedule() changes state and _schedule together, so the row searched fits the schedule that
 * ended. Thinking comes before the task, so a newly chosen schedule runs its first task in the
 * same update.
 */
#include "game/ai/PlayerAI.h"

#include "game/ai/Condition.h"
#include "game/ai/PlayerJump.h"
#include "game/ai/PlayerStand.h"
#include "game/ai/PlayerWalk.h"
#include "game/ai/State.h"
#include "game/objects/Player.h"

#include <utility>

namespace {

// What a state turns into when its schedule ends: the first condition present wins.
struct Choice {
    uint32_t condition;
    const char* schedule;
};

// count tells how many choices are filled; the rest are zeroed and must not be read.
struct Row {
    uint32_t state;
    Choice choices[3];
    int count;
};

// Order within a row is priority: with JUMP and FALL both present, standing turns into a jump but
// walking turns into a fall. FALL offers no jump, so the hero must stand or walk first.
const Row TABLE[] = {
    {State::STAND,
     {{Condition::JUMP, PlayerAI::SCHEDULE_JUMP},
      {Condition::FALL, PlayerAI::SCHEDULE_FALL},
      {Condition::WALK, PlayerAI::SCHEDULE_WALK}},
     3},
    {State::WALK,
     {{Condition::STAND, PlayerAI::SCHEDULE_STAND},
      {Condition::FALL, PlayerAI::SCHEDULE_FALL},
      {Condition::JUMP, PlayerAI::SCHEDULE_JUMP}},
     3},
    {State::FALL,
     {{Condition::STAND, PlayerAI::SCHEDULE_STAND}, {Condition::WALK, PlayerAI::SCHEDULE_WALK}},
     2},
    {State::JUMP,
     {{Condition::STAND, PlayerAI::SCHEDULE_STAND},
      {Condition::WALK, PlayerAI::SCHEDULE_WALK},
      {Condition::FALL, PlayerAI::SCHEDULE_FALL}},
     3},
};

// Any name other than these three maps to STAND, so a new schedule needs its own line here and its
// own row in TABLE.
uint32_t stateOf(const std::string& schedule) {
    if (schedule == PlayerAI::SCHEDULE_WALK) return State::WALK;
    if (schedule == PlayerAI::SCHEDULE_JUMP) return State::JUMP;
    if (schedule == PlayerAI::SCHEDULE_FALL) return State::FALL;
    return State::STAND;
}

} // namespace

PlayerAI::PlayerAI(Player* hero) : unit(hero) {
    schedules[SCHEDULE_STAND] = std::make_unique<PlayerStand>(hero);
    schedules[SCHEDULE_WALK] = std::make_unique<PlayerWalk>(hero);
    schedules[SCHEDULE_JUMP] = std::make_unique<PlayerJump>(hero, true);
    schedules[SCHEDULE_FALL] = std::make_unique<PlayerJump>(hero, false);
    // Must come last: setSchedule() ignores names not yet in the map, which would leave _schedule
    // null.
    reset();
}

// Defined here because the header only forward-declares BasicControl, and unique_ptr needs the
// full type to delete it.
PlayerAI::~PlayerAI() = default;

void PlayerAI::reset() {
    setSchedule(SCHEDULE_STAND);
}

void PlayerAI::setSchedule(const std::string& name) {
    auto it = schedules.find(name);
    if (it == schedules.end()) return;
    state = stateOf(name);
    // A borrowed pointer; the map owns the schedule, so an entry must not be removed while it is
    // current.
    _schedule = it->second.get();
    _schedule->reset();
}

void PlayerAI::think() {
    conditions.clear();
    if (unit) unit->getConditions();
    if (!_schedule || !_schedule->isComplete(conditions)) return;
    for (const Row& row : TABLE) {
        if (row.state != state) continue;
        for (int i = 0; i < row.count; ++i)
            if (conditions.contains(row.choices[i].condition)) {
                setSchedule(row.choices[i].schedule);
                return;
            }
        return; // nothing matched: the schedule starts again
    }
}

void PlayerAI::update() {
    think();
    if (_schedule) _schedule->update();
}
