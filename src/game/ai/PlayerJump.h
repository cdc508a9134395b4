#pragma once
// The hero in the air. The jump variant starts with the jump impulse (when enough updates
// have passed since the last one) and is interrupted by falling; the fall variant starts by
// releasing the brake and is interrupted by standing. Both then steer in the air towards
// the held direction up to a horizontal speed, pose the legs by the vertical speed and end
// when the foot wheel touches the ground.
#include "game/ai/BasicControl.h"

#include <cstdint>

class Player;

class PlayerJump : public BasicControl {
public:
    // The jump impulse and the air steering impulse (pixel units), the steering's speed
    // limit and the horizontal speed a jump starts with at most (pixels per second).
    static constexpr double JUMP_IMPULSE = 120;
    static constexpr double AIR_IMPULSE = 20;
    static constexpr double AIR_SPEED = 150;
    static constexpr double TAKE_OFF_SPEED = 5;
    // Frames a second assumed when no engine runs (the game's own rate).
    static constexpr uint32_t GAME_FRAMERATE = 35;

    // jump: the jump variant ("jump"), else the fall variant ("fall").
    PlayerJump(Player* hero, bool jump);

    // The leg frame (1 to 20) shown for a vertical velocity in pixels per second.
    static int32_t poseFrame(double verticalVelocity);

private:
    bool jump();
    bool fall();
    bool air();

    Player* _hero;
};
