#pragma once
// Condition codes that bodies report to their brains at every think and that interrupt
// schedules. A code may be reported more than once; only its presence counts.
#include <cstdint>

class Condition {
public:
    Condition() = delete;

    static constexpr uint32_t STAND = 0;          // nothing touched the sensor since the last think
    static constexpr uint32_t WALK = 1;           // a walking body, at every think
    static constexpr uint32_t CAN_ATTACK = 2;     // a hostile in front within its attack distance
    static constexpr uint32_t OBSTACLE = 3;       // something in front at about the body's height
    static constexpr uint32_t SEE_ENEMY = 4;      // a hostile or an alerted ally seen, or an alert remembered
    static constexpr uint32_t CAN_BREAK = 5;      // a breakable object in front within its attack distance
    static constexpr uint32_t CAN_JUMP = 6;       // an obstacle while the body may jump and stands on ground
    static constexpr uint32_t RUNAWAY = 7;        // a hostile too close for a shooter
    static constexpr uint32_t BLOCK = 8;          // a boss that blocks
    static constexpr uint32_t CAN_FIRE = 9;       // armed characters
    static constexpr uint32_t CAN_ROCKET = 10;    // a boss with rockets
    static constexpr uint32_t CANCEL_ATTACK = 11; // raised and tested by no one
    static constexpr uint32_t FALL = 12;          // airborne
    static constexpr uint32_t JUMP = 13;          // the hero's jump key; route followers
    static constexpr uint32_t SPECIAL_WALK = 14;  // route followers
    static constexpr uint32_t WORK = 15;          // the companion at a work place
};
