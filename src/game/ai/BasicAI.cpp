/*
 * Drives a body by two rhythms: think refreshes the conditions and may change the schedule at
 * intervals, while the current schedule advances on every update. setSchedule is the one place
 * here that changes the schedule, and it keeps state in step with it. The map owns the schedules
 * and _schedule only points into it.
 */
#include "game/ai/BasicAI.h"

#include "game/ai/BasicSchedule.h"
#include "game/ai/State.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/objects/BasicEnemy.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace {

struct StateName {
    const char* name;
    uint32_t state;
};

constexpr StateName STATES[] = {
    {BasicAI::SCHEDULE_STAND, State::STAND}, {BasicAI::SCHEDULE_WALK, State::WALK},
    {BasicAI::SCHEDULE_ATTACK, State::ATTACK}, {BasicAI::SCHEDULE_JUMP, State::JUMP},
    {BasicAI::SCHEDULE_FALL, State::FALL},     {BasicAI::SCHEDULE_FIRE, State::FIRE},
    {BasicAI::SCHEDULE_BLOCK, State::BLOCK},   {BasicAI::SCHEDULE_ROCKET, State::ROCKET},
    {BasicAI::SCHEDULE_AIM, State::AIM},       {BasicAI::SCHEDULE_WORK, State::WORK},
};

} // namespace

BasicAI::BasicAI(BasicEnemy* body)
    : unit(body), _world(G::universe), _lastThink(std::numeric_limits<double>::quiet_NaN()) {}

BasicAI::~BasicAI() = default;

bool BasicAI::stateOf(const std::string& name, uint32_t& out) {
    for (const StateName& s : STATES)
        if (name == s.name) {
            out = s.state;
            return true;
        }
    return false;
}

void BasicAI::addSchedule(std::unique_ptr<BasicSchedule> s) {
    if (!s) return;
    // The name is read before the move empties the pointer. The running schedule must not be
    // replaced, because _schedule would still point to the old one.
    const std::string key = s->name();
    schedules[key] = std::move(s);
}

double BasicAI::now() const {
    return _world ? _world->elapsedTime : 0;
}

void BasicAI::update() {
    // A NaN last think (never reset) fails the comparison.
    const double t = now();
    // With the default interval, a gap of 0.04 s skips the think and 0.06 s runs it.
    if (t - _lastThink > thinkInterval) {
        think();
        _lastThink = t;
    }
    // Comes after the think, so a newly chosen schedule takes its first step in the same update.
    if (_schedule) _schedule->update();
}

void BasicAI::reset() {
    setSchedule(SCHEDULE_STAND);
    _lastThink = now();
}

void BasicAI::setSchedule(const std::string& name) {
    auto it = schedules.find(name);
    // Checked before anything changes, so a throw leaves the state and the current schedule as
    // they were.
    if (it == schedules.end() || !it->second)
        throw std::runtime_error("BasicAI::setSchedule() - Missing schedule \"" + name + "\".");
    uint32_t s = state;
    if (stateOf(name, s)) state = s;
    _schedule = it->second.get();
    _schedule->reset();
}

void BasicAI::think() {
    // Cleared first so that nothing seen at an earlier think lingers into this decision.
    conditions.clear();
    if (unit) unit->getConditions();
    if (_schedule && _schedule->isComplete(conditions)) selectNewSchedule();
}
