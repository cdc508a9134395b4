#pragma once
// The grenade launcher: its damage goes into the grenade's blast.
#include "game/objects/BasicWeapon.h"

class MGLWeapon : public BasicWeapon {
public:
    MGLWeapon();
};
