#pragma once
// The biobot's stand ("stand"): the companion's stand (FinaStand), held by its goal way point's
// hold time when it has one.
#include "game/ai/FinaStand.h"

class BiobotStand : public FinaStand {
public:
    using FinaStand::FinaStand;
};
