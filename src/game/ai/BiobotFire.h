#pragma once
// The biobot's burst ("fire"): the companion's (FinaFire), which fires for any body that
// fires bursts (IBurstFire).
#include "game/ai/FinaFire.h"

class BiobotFire : public FinaFire {
public:
    using FinaFire::FinaFire;
};
