#pragma once
// A board of a broken big crate: top, right, bottom, left or centre (the variety, also the
// frame), each one body part of the crate's model, joined at strength 15.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class BoxBigPart : public BasicPart {
public:
    static constexpr uint32_t TOP = 1;
    static constexpr uint32_t RIGHT = 2;
    static constexpr uint32_t BOTTOM = 3;
    static constexpr uint32_t LEFT = 4;
    static constexpr uint32_t CENTER = 5;
    static constexpr double STRENGTH_OF_JOINT = 15;

    BoxBigPart();

    // The five boards at the crate's position and angle, joined and registered, in the
    // order top, right, bottom, left, centre.
    static std::vector<BoxBigPart*> make(double x, double y, double angle = 0);
    // A free board from the objects group, or a new one, of the variety.
    static BoxBigPart* getPart(uint32_t variety);
    static std::string getStat();

protected:
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

private:
    static int32_t _count;
};
