#pragma once
// The .357 Magnum revolver (no case flies out).
#include "game/objects/BasicWeapon.h"

class Magnum357Weapon : public BasicWeapon {
public:
    Magnum357Weapon();
};
