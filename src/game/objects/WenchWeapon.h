#pragma once
// The wrench: an upswing. Made for both wrench kinds (12 and 13); the record is always kind 12.
#include "game/objects/BasicWeapon.h"

class WenchWeapon : public BasicWeapon {
public:
    WenchWeapon();
};
