#pragma once
// The spider boss's "stand": the stand animation for at least a random 0.6 to 1.2 s, ending
// on the first frame after that which shows the animation's last frame; every frame both
// carriage wheels turn at the boss's motorVelocity (the only schedule that drives them).
// Interrupted by CAN_ATTACK and CAN_FIRE.
#include "game/ai/BasicSchedule.h"

class SpiderBossStand : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 0.6;
    static constexpr double MAX_DURATION = 1.2;

    explicit SpiderBossStand(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
