#pragma once
// The truck's soft tyre hub. So far only the class the object base tests a contact against
// (death from soft wheels); the tyre itself comes with the vehicles.
#include "game/objects/BasicObject.h"

class SoftWheel : public BasicObject {
public:
    SoftWheel() = default;
    ~SoftWheel() override = default;
};
