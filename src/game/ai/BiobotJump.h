#pragma once
// The biobot's jump ("jump") and fall ("fall"). The jump takes off only when more than
// half the frame rate in frames has passed since the last jump (impulse (0, jumpForce), one
// more jump counted); the fall just lets go. In the air both push toward dir (10 a frame up to
// 150 px/s), show the pose frame of the vertical speed and land when the body stands still
// vertically on ground, or after just over 0.5 s of vertical standstill without it. The jump
// is interrupted by FALL, the fall by CAN_FIRE. A refused take-off leaves the brake as the
// schedule before it left it (only a jump that leaves the ground brakes the wheel).
#include "game/ai/BasicSchedule.h"

class BiobotJump : public BasicSchedule {
public:
    static constexpr double AIR_IMPULSE = 10;
    static constexpr double AIR_SPEED = 150;
    static constexpr double GIVE_UP = 0.5;

    // The fall variety when fall is true.
    BiobotJump(BasicEnemy* unit, bool fall);

    bool isFall() const { return _fall; }

protected:
    bool takeOff();
    bool drop();
    bool flight();
    bool landing();

    bool _fall;
    double _errDelay = 0;
};
