#pragma once
// The double-barrelled shotgun: five pellets a shot.
#include "game/objects/BasicWeapon.h"

class ShotgunWeapon : public BasicWeapon {
public:
    ShotgunWeapon();
};
