#pragma once
// A glowing insect of a swarm: steers toward its target with a limited turn rate, blinks,
// and stands still while off screen. Its swarm gives it targets and kills it.
#include "game/effects/BasicEffect.h"

#include <cstdint>

class EffectMagicFly : public BasicEffect {
public:
    double velAng = 0; // degrees of turn per update
    double velMov = 0; // the fly moves half of it in pixels per update
    double targetX = 0, targetY = 0;
    bool fade = false;
    double fadeInterval = 0; // whole seconds, 0 or 1

    EffectMagicFly();

    // A fly showing `frame` (1 pink, 2 any other colour) at world (x, y); its target stays.
    static EffectMagicFly* make(uint32_t frame, double x, double y);

    void update() override;

protected:
    double _curAngle = 0;
};
