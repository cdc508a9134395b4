#pragma once
// The level's fixed collision geometry: an invisible box or circle in the static group
// (neither updated nor drawn), category "ground". The body keeps the angle 0; a box's
// rotation lives in its oriented shape.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <memory>
#include <string>

class Ground : public BasicObject {
public:
    static constexpr uint32_t RECT = 1;
    static constexpr uint32_t CIRCLE = 2;

    Ground();

    // A ground piece at (x, y): the unrotated width and height in pixels, the rotation in degrees.
    static Ground* make(uint32_t variety, double x, double y, double width, double height, double rotation = 0);
    // A new shape of the variety's kind: density 0.5, friction 1, restitution 0.
    std::shared_ptr<VorShape> getDefaultShape() const;
    static std::string getStat();

private:
    static int32_t _count;
};
