#pragma once
// State codes of the brains: what a brain is doing, set from the name of the schedule it
// switches to (BasicAI::stateOf). "runaway" has no code of its own.
#include <cstdint>

class State {
public:
    State() = delete;

    static constexpr uint32_t STAND = 0;  // "stand"
    static constexpr uint32_t WALK = 1;   // "walk"
    static constexpr uint32_t ATTACK = 2; // "attack"
    static constexpr uint32_t JUMP = 3;   // "jump"
    static constexpr uint32_t FALL = 4;   // "fall"
    static constexpr uint32_t FIRE = 5;   // "fire"
    static constexpr uint32_t BLOCK = 6;  // "block"
    static constexpr uint32_t ROCKET = 7; // "rocket"
    static constexpr uint32_t AIM = 8;    // "aim"
    static constexpr uint32_t WORK = 9;   // "work"
};
