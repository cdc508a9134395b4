#pragma once
// The base of the hero's movement schedules: a schedule bound to the hero it moves and the
// world, with a scratch velocity point for its steps.
#include "vorrel/VorPoint.h"
#include "vorrel/VorSchedule.h"

#include <string>

class Player;
class Universe;

class BasicControl : public VorSchedule {
public:
    // The world is the current one (G::universe) at construction.
    BasicControl(std::string name, Player* unit);
    ~BasicControl() override = default;

    Player* unit = nullptr;
    Universe* world = nullptr;
    VorPoint velocity;
};
