#pragma once
// The spider boss's "fire": the next shot at the earliest 3 s later; the fire animation,
// the toxic shot at its frame 11 when a target is set, and on its last frame the stand
// animation again. No interrupts.
#include "game/ai/BasicSchedule.h"

class SpiderBossFire : public BasicSchedule {
public:
    explicit SpiderBossFire(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
