#pragma once
// Condition codes that brains report each think and that interrupt their schedules.
// So far the codes the hero's brain and its neighbours name.
#include <cstdint>

class Condition {
public:
    Condition() = delete;

    static constexpr uint32_t STAND = 0;
    static constexpr uint32_t WALK = 1;
    static constexpr uint32_t CAN_BREAK = 5;
    static constexpr uint32_t FALL = 12;
    static constexpr uint32_t JUMP = 13;
    static constexpr uint32_t SPECIAL_WALK = 14;
    static constexpr uint32_t WORK = 15;
};
