#pragma once
// The MP5 submachine gun.
#include "game/objects/BasicWeapon.h"

class Mp5Weapon : public BasicWeapon {
public:
    Mp5Weapon();
};
