#pragma once
// The base of the pooled short-lived sprite effects.
// So far only what the world state uses (applySmoothing and the layer number); the effects
// themselves come with the world objects.
#include "vorrel/VorSprite.h"

#include <cstdint>

class BasicEffect : public VorSprite {
public:
    BasicEffect() = default;
    ~BasicEffect() override = default;

    // The world layer the effect adds itself to on its first create (the effects layer).
    uint32_t layer = 6;

    // Bitmap smoothing of the effect's sprites.
    virtual void applySmoothing(bool on) { smoothing = on; }
};
