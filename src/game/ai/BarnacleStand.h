#pragma once
// The barnacle at rest ("stand"): the looping stand animation for a random 1.4 to 2.8
// seconds. Interrupted by SEE_ENEMY and CAN_ATTACK.
#include "game/ai/BasicSchedule.h"

class BarnacleStand : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 1.4;
    static constexpr double MAX_DURATION = 2.8;

    explicit BarnacleStand(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
