#pragma once
// The companion's burst ("fire"): braked, turned to her target, the fire animation (which
// puts her in aim mode); while the target lives a shot every 0.15 s of a countdown kept across
// bursts, for a random 0.4 to 0.8 s; then a rest of a random 0.5 to 1 s before the next burst
// may start. A burst without a live target ends at once. No interrupts. Fires for any body
// that fires bursts (IBurstFire), the companion's and the biobots'.
#include "game/ai/BasicSchedule.h"

class FinaFire : public BasicSchedule {
public:
    static constexpr double SHOT_INTERVAL = 0.15;
    static constexpr double MIN_BURST = 0.4;
    static constexpr double MAX_BURST = 0.8;
    static constexpr double MIN_REST = 0.5;
    static constexpr double MAX_REST = 1;

    explicit FinaFire(BasicEnemy* unit);

    double shotInterval() const { return _shotInterval; }

protected:
    bool aim();
    bool burst();
    bool rest();

    double _shotInterval = 0;
};
