#pragma once
// The rocket and grenade projectile.
// So far only what the explosion service reads: who launched it; the projectiles come with
// the hero's weapons.
#include "game/objects/BasicObject.h"

#include <cstdint>

class BulletRocket : public BasicObject {
public:
    // The launcher tag of the hero's rockets: no kind carries it, so their blasts spare
    // nobody, and they count as the hero's.
    static constexpr uint32_t LAUNCHED_BY_HERO = 666;

    BulletRocket() = default;
    ~BulletRocket() override = default;

    // The kind tag of the shooter, LAUNCHED_BY_HERO for the hero, 0 for none.
    uint32_t launchedBy = 0;
};
