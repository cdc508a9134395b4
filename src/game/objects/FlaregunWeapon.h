#pragma once
// The flare gun: one flare that sticks and bursts; the flare sets its own blast damage.
#include "game/objects/BasicWeapon.h"

class FlaregunWeapon : public BasicWeapon {
public:
    FlaregunWeapon();
};
