#pragma once
// The pick: a downswing.
#include "game/objects/BasicWeapon.h"

class PickWeapon : public BasicWeapon {
public:
    PickWeapon();
};
