#pragma once
// The mini spider's leap ("jump"): the jump animation facing dir; once the animation is at
// frame 3 or later and more than half a second's worth of frames has passed since the last
// leap, the impulse (0, jumpForce) with the wheel braked; then, airborne, steering along
// dir and the pose frame of the vertical speed (10 + whole metres per second, frames 4 to
// 15; frame 1 beyond), until it stands still vertically on ground (no give-up: a mini spider
// that cannot land stays in its leap); then the landing frames from 15 to the end. No
// interrupts.
#include "game/ai/BasicSchedule.h"

#include <cstdint>

class SpiderMiniJump : public BasicSchedule {
public:
    static constexpr double AIR_IMPULSE = 8;
    static constexpr double AIR_SPEED = 150;
    static constexpr int32_t LANDING_FRAME = 15;

    explicit SpiderMiniJump(BasicEnemy* unit);

    // The pose frame of a vertical speed in whole metres per second (negative upwards).
    static int32_t poseFrame(int32_t v);

protected:
    bool start();
    bool takeOff();
    bool flight();
    bool finish();
};
