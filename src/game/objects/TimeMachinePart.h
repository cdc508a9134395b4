#pragma once
// A piece of a burst capsule: its bottom, left wall, top-left corner, top or door (the
// variety, also the frame shown), joined to its neighbours by registered joints that tear
// at 25. Always built unmirrored.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class TimeMachinePart : public BasicPart {
public:
    static constexpr uint32_t BOTTOM = 1;
    static constexpr uint32_t LEFT = 2;
    static constexpr uint32_t TOP_LEFT = 3;
    static constexpr uint32_t TOP = 4;
    static constexpr uint32_t DOOR = 5;
    static constexpr double STRENGTH_OF_JOINT = 25;

    TimeMachinePart();

    // The five pieces at (x, y) turned by angle, joined, in the objects group and the body
    // registry: bottom, left, top left, top, door.
    static std::vector<TimeMachinePart*> make(double x, double y, double angle = 0);
    // A free piece of the objects group (taken out of it), or a new one, of the variety.
    static TimeMachinePart* getPart(uint32_t variety);
    static std::string getStat();

protected:
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;
};
