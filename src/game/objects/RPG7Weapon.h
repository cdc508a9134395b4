#pragma once
// The rocket launcher: muzzle fire and flash at the back blast; the rocket sets its own blast damage.
#include "game/objects/BasicWeapon.h"

class RPG7Weapon : public BasicWeapon {
public:
    RPG7Weapon();
};
