#pragma once
// State codes of the brains: what a brain is doing, set with its schedule.
// So far the codes of the hero's movement.
#include <cstdint>

class State {
public:
    State() = delete;

    static constexpr uint32_t STAND = 0;
    static constexpr uint32_t WALK = 1;
    static constexpr uint32_t JUMP = 3;
    static constexpr uint32_t FALL = 4;
};
