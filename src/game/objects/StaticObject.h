#pragma once
// An animated decoration without a body in the background-objects layer (the big wall fan).
#include "game/objects/BasicSprite.h"

#include <string>

class StaticObject : public BasicSprite {
public:
    static constexpr const char* WALL_FAN_BIG = "wallFanBig";

    StaticObject();

    // A running decoration of the look at (x, y), played backwards with the flag.
    static StaticObject* make(const std::string& look, double x, double y, bool reverse = false,
                              double animationSpeed = 1);
    static std::string getStat();

private:
    static int32_t _count;
};
