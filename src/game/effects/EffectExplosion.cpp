#include "game/effects/EffectExplosion.h"

EffectExplosion* EffectExplosion::make(const std::string& kind, double x, double y, double angle, int32_t mirror,
                                       const VorPoint* velocity) {
    (void)kind, (void)x, (void)y, (void)angle, (void)mirror, (void)velocity;
    return nullptr;
}
