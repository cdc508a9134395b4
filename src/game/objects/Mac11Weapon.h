#pragma once
// The MAC-11 machine pistol.
#include "game/objects/BasicWeapon.h"

class Mac11Weapon : public BasicWeapon {
public:
    Mac11Weapon();
};
