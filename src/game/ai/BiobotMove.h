#pragma once
// The biobot's walk ("walk"): the companion's route walk (FinaMove), which follows the route
// of any body that keeps one.
#include "game/ai/FinaMove.h"

class BiobotMove : public FinaMove {
public:
    using FinaMove::FinaMove;
};
