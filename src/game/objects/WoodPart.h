#pragma once
// A half of a broken plank, one body part of the plank model each, joined at strength 25.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class WoodPart : public BasicPart {
public:
    static constexpr double STRENGTH_OF_JOINT = 25;

    bool weak = false;

    WoodPart();

    static std::vector<WoodPart*> make(double x, double y, double angle, bool weak = false);
    static WoodPart* getPart(uint32_t variety);
    static std::string getStat();

protected:
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

private:
    static int32_t _count;
};
