#pragma once
// The base of the movement schedules: a schedule bound to the object it moves, with a
// scratch velocity point for its tasks.
#include "vorrel/VorPoint.h"
#include "vorrel/VorSchedule.h"

#include <string>

class BasicObject;

class BasicControl : public VorSchedule {
public:
    BasicControl(std::string name, BasicObject* unit) : VorSchedule(std::move(name)), unit(unit) {}
    ~BasicControl() override = default;

    BasicObject* unit = nullptr;
    VorPoint velocity;
};
