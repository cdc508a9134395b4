#pragma once
// The walker's stand ("stand"): braked, the stand animation, horizontal drift stopped every
// frame, for the hold time of its goal when above 0, else a random 1.4 to 2.8 seconds. No
// interrupts.
#include "game/ai/BasicSchedule.h"

class NpcStand : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 1.4;
    static constexpr double MAX_DURATION = 2.8;

    explicit NpcStand(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
