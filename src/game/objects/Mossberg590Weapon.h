#pragma once
// The Mossberg 590 pump shotgun: four pellets a shot.
#include "game/objects/BasicWeapon.h"

class Mossberg590Weapon : public BasicWeapon {
public:
    Mossberg590Weapon();
};
