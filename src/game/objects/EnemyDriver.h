#pragma once
// A bystander (the driver, on the hero's side: the creatures, robots, bosses and biobots attack him; the
// hero's bullets pass through him).
#include "game/objects/BasicBystander.h"

#include <cstdint>
#include <string>

class EnemyDriver : public BasicBystander {
public:
    EnemyDriver();

    // A figure of the pool (or a new one) facing left (1) or right (-1) at (x, y), created.
    static EnemyDriver* make(double x, double y, int32_t facing = 1);
    static std::string getStat();
};
