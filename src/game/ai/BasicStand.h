#pragma once
// Standing ("stand"): the wheel braked and the stand animation for a random 1.4 to 2.8
// seconds, any horizontal drift cancelled every frame (the body may still fall).
// Interrupted by SEE_ENEMY, CAN_ATTACK and CAN_BREAK.
#include "game/ai/BasicSchedule.h"

class BasicStand : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 1.4;
    static constexpr double MAX_DURATION = 2.8;

    explicit BasicStand(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
