#pragma once
// The machine gun, held at the hip.
#include "game/objects/BasicWeapon.h"

class MachineGunWeapon : public BasicWeapon {
public:
    MachineGunWeapon();
};
