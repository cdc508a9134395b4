#include "game/effects/EffectSpirit.h"

#include "game/core/G.h"
#include "game/core/Universe.h"

#include <memory>

EffectSpirit::EffectSpirit() {
    tag = TAG;
    layer = Universe::LAYER_FRONT_EFFECTS;
}

EffectSpirit* EffectSpirit::make(double x, double y, double heading) {
    Universe* world = G::universe;
    if (!world) return nullptr;
    auto* spirit = dynamic_cast<EffectSpirit*>(world->getAvailFrom(Universe::LAYER_FRONT_EFFECTS, TAG));
    if (!spirit) spirit = world->addToLayer(std::make_unique<EffectSpirit>(), Universe::LAYER_FRONT_EFFECTS);
    if (!spirit) return nullptr;
    spirit->reset(x, y);
    spirit->heading = heading;
    return spirit;
}

void EffectSpirit::setTarget(int32_t x, int32_t y) {
    target = VorPoint(x, y);
}
