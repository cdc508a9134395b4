#pragma once
// A schedule that moves one brain-driven body. Each concrete schedule registers its steps
// (its own methods, taking nothing and returning true when done) and its interrupt codes in
// its constructor; its name is the key under which brains register it.
#include "vorrel/VorSchedule.h"

#include <string>

class BasicEnemy;
class Universe;

class BasicSchedule : public VorSchedule {
public:
    // The world is the current one (G::universe) at construction.
    BasicSchedule(std::string name, BasicEnemy* unit);
    ~BasicSchedule() override = default;

    BasicEnemy* unit = nullptr;
    Universe* world = nullptr;

protected:
    // The world clock in seconds (0 without a world).
    double now() const;
};
