#pragma once
// The respawn spirit: a flying light that carries the dead hero's return to a respawn
// point, where it makes the hero anew.
// So far only how it is made and aimed; its flight comes with the effects.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

class EffectSpirit : public BasicEffect {
public:
    // Its pool key in the front-effects layer.
    static constexpr int32_t TAG = 12;

    EffectSpirit();
    ~EffectSpirit() override = default;

    // The heading in degrees.
    double heading = 0;
    // Where it flies, in whole world pixels.
    VorPoint target;

    // Taken from the front-effects layer's pool or made new, placed at (x, y) (world pixels)
    // with the starting heading in degrees.
    static EffectSpirit* make(double x, double y, double heading = 0);
    // The point it flies to; on arrival it makes the hero there.
    void setTarget(int32_t x, int32_t y);
};
