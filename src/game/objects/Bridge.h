#pragma once
// A plank of a rope bridge: 50 by 12 pixels in the foreground objects. It never breaks
// itself; the level's joints that hold it may tear.
#include "game/objects/BasicObject.h"

#include <string>

class Bridge : public BasicObject {
public:
    Bridge();

    static Bridge* make(uint32_t look, double x, double y, double angle = 0);
    static std::string getStat();

    void create() override;

private:
    static int32_t _count;
};
