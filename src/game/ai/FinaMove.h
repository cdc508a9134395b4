#pragma once
// The companion's walk ("walk"): the brake off; running ("run" at 14) or, while the route asks
// for it (walkMode), walking ("move" at 6), switching whenever the mode changes; the wheel
// spun toward dir and the body facing it. Every frame it asks whether the goal is reached and
// then takes the next route point; it ends when there is no goal left or the new goal holds.
// No time limit. Interrupted by OBSTACLE, JUMP, FALL, CAN_FIRE and CAN_ATTACK.
// Works for any body that keeps a route (IBot::route), the companion's and the biobots'.
#include "game/ai/BasicSchedule.h"

class FinaMove : public BasicSchedule {
public:
    static constexpr double RUN_SPEED = 14;
    static constexpr double WALK_SPEED = 6;

    explicit FinaMove(BasicEnemy* unit);

protected:
    bool init();
    bool action();
    void apply(bool walkMode);

    bool _oldMode = false;
};
