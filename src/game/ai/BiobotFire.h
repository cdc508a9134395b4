#pragma once
// The biobot's burst ("fire"): braked, turned to its target, the fire animation (which
// puts it in aim mode); while the target lives an enemy bullet every 0.15 s of a countdown kept across
// bursts, for a random 0.4 to 0.8 s; then a rest of a random 0.5 to 1 s before the next burst
// may start. A burst without a live target ends at once. No interrupts.
#include "game/ai/BasicSchedule.h"

class BiobotFire : public BasicSchedule {
public:
    static constexpr double SHOT_INTERVAL = 0.15;
    static constexpr double MIN_BURST = 0.4;
    static constexpr double MAX_BURST = 0.8;
    static constexpr double MIN_REST = 0.5;
    static constexpr double MAX_REST = 1;

    explicit BiobotFire(BasicEnemy* unit);

    double shotInterval() const { return _shotInterval; }

protected:
    bool aim();
    bool burst();
    bool rest();

    double _shotInterval = 0;
};
