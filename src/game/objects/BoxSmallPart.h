#pragma once
// A piece of a broken small crate: the top-left corner, the bottom-right corner (each two
// model parts in one body) or the centre, joined at strength 25.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class BoxSmallPart : public BasicPart {
public:
    static constexpr uint32_t TOP_LEFT = 1;
    static constexpr uint32_t BOTTOM_RIGHT = 2;
    static constexpr uint32_t CENTER = 3;
    static constexpr double STRENGTH_OF_JOINT = 25;

    BoxSmallPart();

    // The three pieces at the crate's position and angle, joined and registered.
    static std::vector<BoxSmallPart*> make(double x, double y, double angle = 0);
    static BoxSmallPart* getPart(uint32_t variety);
    static std::string getStat();

private:
    static int32_t _count;
};
