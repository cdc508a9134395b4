#pragma once
// The brain of a character that moves by itself. It owns one schedule per name, asks its
// body for the conditions at each think (at most one think every THINK_INTERVAL seconds of
// the world clock, strictly more) and, when the running schedule has finished or is
// interrupted, lets selectNewSchedule pick the next one; then every frame it runs one step
// of the current schedule.
//
// A brain lives as long as its body (bodies are pooled, so one brain serves every life of
// its body). Until its first reset it neither thinks nor runs a schedule.
#include "vorrel/VorCondition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BasicEnemy;
class BasicSchedule;
class Universe;

class BasicAI {
public:
    static constexpr double THINK_INTERVAL = 0.05; // seconds of world time
    static constexpr int32_t DIR_LEFT = 1;
    static constexpr int32_t DIR_RIGHT = -1;

    static constexpr const char* SCHEDULE_STAND = "stand";
    static constexpr const char* SCHEDULE_WALK = "walk";
    static constexpr const char* SCHEDULE_ATTACK = "attack";
    static constexpr const char* SCHEDULE_JUMP = "jump";
    static constexpr const char* SCHEDULE_FALL = "fall";
    static constexpr const char* SCHEDULE_RUNAWAY = "runaway";
    static constexpr const char* SCHEDULE_BLOCK = "block";
    static constexpr const char* SCHEDULE_FIRE = "fire";
    static constexpr const char* SCHEDULE_ROCKET = "rocket";
    static constexpr const char* SCHEDULE_AIM = "aim";
    static constexpr const char* SCHEDULE_WORK = "work";

    // The world is the current one (G::universe) at construction.
    explicit BasicAI(BasicEnemy* unit);
    virtual ~BasicAI();
    BasicAI(const BasicAI&) = delete;
    BasicAI& operator=(const BasicAI&) = delete;

    // Every frame while the body exists: a think when more than the think interval has
    // passed since the last one, then one step of the current schedule.
    virtual void update();
    // Switches to "stand" and restarts the think clock (the first think follows about
    // 0.05 s later).
    virtual void reset();
    // Switches to the named schedule from its first step; the state follows the name
    // ("runaway" and names outside the state table keep it). An unregistered name is a
    // fault of the program: throws "BasicAI::setSchedule() - Missing schedule "NAME"."
    virtual void setSchedule(const std::string& name);

    // The state code of a schedule name, or none for "runaway" and unknown names.
    static bool stateOf(const std::string& name, uint32_t& state);

    // Registers a schedule under its name (replacing one of that name).
    void addSchedule(std::unique_ptr<BasicSchedule> schedule);

    BasicEnemy* unit = nullptr;
    std::map<std::string, std::unique_ptr<BasicSchedule>> schedules;
    // Emptied and filled by the body at every think.
    VorCondition conditions;
    uint32_t state = 0;
    double thinkInterval = THINK_INTERVAL;

    BasicSchedule* schedule() const { return _schedule; }
    // The world time of the last think; not a number until the first reset.
    double lastThink() const { return _lastThink; }

protected:
    // Refreshes the conditions and, when the schedule is over, selects the next one.
    virtual void think();
    // The brain's first-match rule table over `state` and `conditions`. Empty here: the
    // schedule that ended starts again.
    virtual void selectNewSchedule() {}
    // The world clock in seconds (0 without a world).
    double now() const;

    Universe* _world = nullptr;
    BasicSchedule* _schedule = nullptr;
    double _lastThink;
};
