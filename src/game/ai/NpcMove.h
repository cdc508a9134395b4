#pragma once
// The walker's walk ("walk"): the brake off, the walk animation, the wheel spun at 6 toward
// dir with the body facing it; every frame it asks whether the goal is reached and then takes
// the next route point, ending when there is no goal left or the new goal holds. No time
// limit. Interrupted by OBSTACLE (and chosen again at once: walkers push on).
#include "game/ai/BasicSchedule.h"

class NpcMove : public BasicSchedule {
public:
    static constexpr double SPEED = 6;

    explicit NpcMove(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
