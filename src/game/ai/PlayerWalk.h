#pragma once
// The hero walking: the brake off and the run pose, then, for as long as it runs, the wheel
// spun towards the held direction (the legs facing it) and the rig placed from the
// walk-cycle tables by the body's frame. Interrupted by falling, standing and jumping.
#include "game/ai/BasicControl.h"

class Player;

class PlayerWalk : public BasicControl {
public:
    // Angular velocity of the foot wheel while a direction is held (radians per second,
    // clockwise on screen for the right).
    static constexpr double WHEEL_SPEED = 20;

    explicit PlayerWalk(Player* hero);

private:
    bool releaseAndPose();
    bool run();

    Player* _hero;
};
