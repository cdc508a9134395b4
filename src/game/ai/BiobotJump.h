#pragma once
// The biobot's jump ("jump") and fall ("fall"): the companion's (FinaJump), except that a
// refused take-off leaves the brake as the schedule before it left it (only a jump that
// leaves the ground brakes the wheel), so a walking biobot whose jump is refused rolls on.
#include "game/ai/FinaJump.h"

class BiobotJump : public FinaJump {
public:
    BiobotJump(BasicEnemy* unit, bool fall) : FinaJump(unit, fall, Brake::ON_TAKE_OFF) {}
};
