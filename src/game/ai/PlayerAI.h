#pragma once
// The hero's small brain. Every update it thinks (the hero reports his conditions; the
// current schedule ends when its last task is done or when a condition interrupts it, and
// then the next one is chosen by the state's first-match table) and runs one task of the
// current schedule. Four schedules: "stand", "walk", "jump" and "fall"; it starts standing.
// Made once with the hero and kept for the whole run.
#include "vorrel/VorCondition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BasicControl;
class Player;

class PlayerAI {
public:
    static constexpr const char* SCHEDULE_STAND = "stand";
    static constexpr const char* SCHEDULE_WALK = "walk";
    static constexpr const char* SCHEDULE_JUMP = "jump";
    static constexpr const char* SCHEDULE_FALL = "fall";

    explicit PlayerAI(Player* unit);
    ~PlayerAI();
    PlayerAI(const PlayerAI&) = delete;
    PlayerAI& operator=(const PlayerAI&) = delete;

    // Think, then one task of the current schedule.
    void update();
    // Back to the stand schedule.
    void reset();
    // The named schedule from its first task, with the state of that name. An unknown name
    // leaves the brain as it is.
    void setSchedule(const std::string& name);

    Player* unit = nullptr;
    // Cleared and filled by the hero at every think; codes added from outside between two
    // updates are dropped there.
    VorCondition conditions;
    uint32_t state = 0;
    std::map<std::string, std::unique_ptr<BasicControl>> schedules;

    BasicControl* schedule() const { return _schedule; }

private:
    void think();

    BasicControl* _schedule = nullptr;
};
