#pragma once
// The companion's work ("work"): braked, the work animation, until her working mode is
// cleared. No interrupts: enemies never break it off.
#include "game/ai/BasicSchedule.h"

class FinaWork : public BasicSchedule {
public:
    explicit FinaWork(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
