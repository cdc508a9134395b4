#pragma once
// The hero standing: the brake on and the stand pose, then, for as long as it runs, no
// sliding while controlled and the rig bobbing with the body's breathing frames.
// Interrupted by falling, walking and jumping.
#include "game/ai/BasicControl.h"

class Player;

class PlayerStand : public BasicControl {
public:
    explicit PlayerStand(Player* hero);

private:
    bool brakeAndPose();
    bool hold();

    Player* _hero;
};
