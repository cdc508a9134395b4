#pragma once
// Running away ("runaway"): a walk of 0.4 to 0.8 seconds along dir as the brain left it,
// interrupted only by OBSTACLE. It has no state code: the brain's state stays.
#include "game/ai/BasicMove.h"

class BasicRunaway : public BasicMove {
public:
    static constexpr double MIN_DURATION = 0.4;
    static constexpr double MAX_DURATION = 0.8;

    explicit BasicRunaway(BasicEnemy* unit);
};
