#pragma once
// The world of one scene of a picture tool: made, and the game's current world, for as long as
// it lives.
#include "game/core/Universe.h"

class ShotWorld {
public:
    ShotWorld();
    ~ShotWorld();
    ShotWorld(const ShotWorld&) = delete;
    ShotWorld& operator=(const ShotWorld&) = delete;

    Universe world;
};
