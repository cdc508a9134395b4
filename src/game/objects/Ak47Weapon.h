#pragma once
// The AK-47 assault rifle.
#include "game/objects/BasicWeapon.h"

class Ak47Weapon : public BasicWeapon {
public:
    Ak47Weapon();
};
