#pragma once
// The jump ("jump"): the jump animation facing dir; once the animation is at frame 3 or
// later and more than half a second's worth of frames has passed since the last jump, the
// impulse (0, jumpForce) with the wheel braked; then, airborne, steering along dir and the
// pose frame of the vertical speed (12 + whole metres per second, frames 4 to 17; frame 1
// beyond), until it stands still vertically on ground, or for more than 0.5 s without
// ground; then the landing frames from 18 to the end. No interrupts.
#include "game/ai/BasicSchedule.h"

#include <cstdint>

class BasicJump : public BasicSchedule {
public:
    // Air control: the impulse per frame, and the horizontal speed it does not push beyond.
    static constexpr double AIR_IMPULSE = 10;
    static constexpr double AIR_SPEED = 150;
    // Seconds of vertical standstill without ground after which the jump counts as landed.
    static constexpr double GIVE_UP = 0.5;
    static constexpr int32_t LANDING_FRAME = 18;
    // The frame rate counted with when no engine runs (headless tools and tests).
    static constexpr uint32_t GAME_FRAMERATE = 35;

    explicit BasicJump(BasicEnemy* unit);

    // The pose frame of a vertical speed in whole metres per second (negative upwards).
    static int32_t poseFrame(int32_t v);

protected:
    bool init();
    bool beforeAction();
    bool action();
    bool afterAction();

    double _giveUp = 0;
};
