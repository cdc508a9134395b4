#pragma once
// The companion's stand ("stand"): braked, the stand animation, horizontal drift stopped
// every frame, for the hold time of her goal way point when it has one above 0, otherwise
// for a random 1.4 to 2.8 seconds. Interrupted by FALL, JUMP, CAN_FIRE and CAN_ATTACK.
// Works for any body that keeps a route (IBot::route), the companion's and the biobots'.
#include "game/ai/BasicSchedule.h"

class FinaStand : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 1.4;
    static constexpr double MAX_DURATION = 2.8;

    explicit FinaStand(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
