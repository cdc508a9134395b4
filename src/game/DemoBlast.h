#pragma once
// TEMPORARY: a pooled explosion of the start-up demo; plays its effect once and
// is killed at the end, ready for reuse. Goes away with DemoState.
#include "vorrel/VorSprite.h"

#include <cstdint>

class DemoBlast : public VorSprite {
public:
    static constexpr int32_t TAG = 3;

    DemoBlast();
    void start(double x, double y);
};
