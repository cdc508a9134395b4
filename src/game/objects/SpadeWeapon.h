#pragma once
// The spade: an upswing.
#include "game/objects/BasicWeapon.h"

class SpadeWeapon : public BasicWeapon {
public:
    SpadeWeapon();
};
