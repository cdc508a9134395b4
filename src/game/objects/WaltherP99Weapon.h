#pragma once
// The Walther P99 pistol.
#include "game/objects/BasicWeapon.h"

class WaltherP99Weapon : public BasicWeapon {
public:
    WaltherP99Weapon();
};
