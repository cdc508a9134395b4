#pragma once
// A bystander (the professor: the companion takes him for a target; every bullet hits him).
#include "game/objects/BasicBystander.h"

#include <cstdint>
#include <string>

class EnemyProfessor : public BasicBystander {
public:
    EnemyProfessor();

    // A figure of the pool (or a new one) facing left (1) or right (-1) at (x, y), created.
    static EnemyProfessor* make(double x, double y, int32_t facing = 1);
    static std::string getStat();
};
