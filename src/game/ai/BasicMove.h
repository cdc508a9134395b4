#pragma once
// Walking ("walk"): the wheel released and the move animation for a random 1.4 to 2.8
// seconds, the wheel turned along the body's dir at movementSpeed with the body facing that
// way. With enableLimit on, a walk that has reached its side's patrol limit sets
// `reflected`, reverses dir and ends at once. Interrupted by OBSTACLE, CAN_ATTACK and
// CAN_BREAK.
#include "game/ai/BasicSchedule.h"

#include <cstdint>
#include <string>
#include <vector>

class BasicMove : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 1.4;
    static constexpr double MAX_DURATION = 2.8;

    explicit BasicMove(BasicEnemy* unit);

protected:
    // A walk of another name, duration range and interrupts (running away).
    BasicMove(std::string name, BasicEnemy* unit, double minDuration, double maxDuration,
              const std::vector<uint32_t>& interrupts);

    bool init();
    bool action();

    double _minDuration, _maxDuration;
};
