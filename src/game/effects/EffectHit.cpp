/*
 * Shows a pooled bullet splash whose look is chosen by name from the animations loaded in the
 * constructor.
 */
#include "game/effects/EffectHit.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorMath.h"

EffectHit::EffectHit() {
    tag = int32_t(EFFECT_HIT);
    layer = Universe::LAYER_EFFECTS;
    animSpeed = G::getAnimSpeed(1);
    smoothing = G::smoothing;
    addAnimFromCache(Art::EFFECT_HIT_TO_GROUND, BASIC);
    addAnimFromCache(Art::EFFECT_HIT_TO_WOOD, WOOD);
    addAnimFromCache(Art::EFFECT_HIT_TO_ENEMY, ENEMY);
    addAnimFromCache(Art::EFFECT_HIT_TO_TOXIC_ENEMY, TOXIC_ENEMY);
    addAnimFromCache(Art::EFFECT_HIT_TO_MEAT, MEAT);
    addAnimFromCache(Art::EFFECT_HIT_TO_METAL, METAL);
    addAnimFromCache(Art::EFFECT_HIT_TO_TOXIC, TOXIC);
    listenForEnd();
}

EffectHit* EffectHit::make(const std::string& kind, double x, double y, double angle, double scaleX) {
    EffectHit* e = takeOrMake<EffectHit>(Universe::LAYER_EFFECTS, EFFECT_HIT);
    e->reset(x, y);
    e->scale.x = scaleX;
    // The random flip varies repeated hits at the same angle. Both scales are written on each use,
    // so nothing is left of an earlier splash's mirroring; angle is likewise set anew.
    e->scale.y = VorMath::randomRangeInt(0, 1) == 0 ? -1 : 1;
    e->switchAnimation(kind, true);
    e->angle = angle;
    e->create();
    e->play();
    return e;
}
