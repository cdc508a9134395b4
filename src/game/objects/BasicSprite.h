#pragma once
// The base of the world objects that are only drawn and have no body (double doors,
// lights, fog, decorations): the same layer and re-initialisation rules as BasicObject.
#include "vorrel/VorSprite.h"

#include <cstdint>

class Universe;

class BasicSprite : public VorSprite {
public:
    BasicSprite();
    ~BasicSprite() override = default;

    uint32_t variety = 0;
    double defAnimationSpeed = 1;
    // The world layer it joins at its first creation; 0 joins none.
    uint32_t layer = 0;

    virtual void applySmoothing(bool on) { smoothing = on; }
    // Smoothing from the option, the layer once, then revived at its position.
    virtual void create();

protected:
    Universe* _universe = nullptr;
    bool _isAdded = false;
};
