#pragma once
// The Desert Eagle pistol.
#include "game/objects/BasicWeapon.h"

class DesertEagleWeapon : public BasicWeapon {
public:
    DesertEagleWeapon();
};
