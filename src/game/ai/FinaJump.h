#pragma once
// The companion's jump ("jump") and fall ("fall"). The jump takes off only when more than
// half the frame rate in frames has passed since the last jump (impulse (0, jumpForce), one
// more jump counted); the fall just lets go. In the air both push toward dir (10 a frame up to
// 150 px/s), show the pose frame of the vertical speed and land when the body stands still
// vertically on ground, or after just over 0.5 s of vertical standstill without it. The jump
// is interrupted by FALL, the fall by CAN_FIRE. The take-off brakes the wheel whether or not
// it is refused (the companion's), or only when the jump leaves the ground (the biobots').
// Works for any body that keeps a route (IBot::route), the companion's and the biobots'.
#include "game/ai/BasicSchedule.h"

class FinaJump : public BasicSchedule {
public:
    static constexpr double AIR_IMPULSE = 10;
    static constexpr double AIR_SPEED = 150;
    static constexpr double GIVE_UP = 0.5;

    // When the take-off brakes the wheel.
    enum class Brake { ALWAYS, ON_TAKE_OFF };

    // The fall variety when fall is true.
    FinaJump(BasicEnemy* unit, bool fall, Brake brake = Brake::ALWAYS);

    bool isFall() const { return _fall; }

protected:
    bool takeOff();
    bool drop();
    bool flight();
    bool landing();

    bool _fall;
    Brake _brake;
    double _errDelay = 0;
};
