#pragma once
// A particle of the truck's soft tyre. So far only the class the object base tests a
// contact against (death from soft wheels); the tyre itself comes with the vehicles.
#include "game/objects/BasicObject.h"

class SoftWheelPart : public BasicObject {
public:
    SoftWheelPart() = default;
    ~SoftWheelPart() override = default;
};
