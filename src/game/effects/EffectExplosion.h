#pragma once
// The pooled explosion effects of every kind.
// So far only the factory the joint registry calls; the effect itself comes with the
// world objects, and until then make shows nothing and returns nullptr.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class EffectExplosion : public BasicEffect {
public:
    // Shows a pooled explosion of the kind at world (x, y), turned by angle degrees; mirror
    // 0 mirrors it horizontally. The effect dies when its animation ends.
    static EffectExplosion* make(const std::string& kind, double x, double y, double angle = 0,
                                 int32_t mirror = 1, const VorPoint* velocity = nullptr);
};
