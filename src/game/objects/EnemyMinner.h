#pragma once
// A bystander (the miner: nobody is hostile to him; every bullet hits him).
#include "game/objects/BasicBystander.h"

#include <cstdint>
#include <string>

class EnemyMinner : public BasicBystander {
public:
    EnemyMinner();

    // A figure of the pool (or a new one) facing left (1) or right (-1) at (x, y), created.
    static EnemyMinner* make(double x, double y, int32_t facing = 1);
    static std::string getStat();
};
