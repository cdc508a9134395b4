#pragma once
// The sword: an upswing.
#include "game/objects/BasicWeapon.h"

class SwordWeapon : public BasicWeapon {
public:
    SwordWeapon();
};
