/*
 * One table drives the whole effect: getFree() uses a kind's row to choose the pool, and create()
 * uses it for the layer and animation speed. make() joins the two by placing the object and
 * selecting the animation in between, an order create() depends on because it looks up the current
 * animation's name.
 */
#include "game/effects/EffectExplosion.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"

// The bound must match the rows, as info() compares each name and a spare row's would be null.
const EffectExplosion::KindInfo EffectExplosion::KINDS[19] = {
    {BASIC, Art::EFFECT_EXPLOSION_BASIC, false, 0.5},
    {BIG, Art::EFFECT_EXPLOSION, true, 0.5},
    {BLOW, Art::EFFECT_BLOW, false, 1},
    {ELECTRO_SHOCK, Art::EFFECT_ELECTRO_SHOCK, false, 1},
    {FALLING_DUST, Art::EFFECT_FALLING_DUST, true, 0.5},
    {ROCK, Art::EFFECT_EXPLOSION_ROCK, true, 0.5},
    {BOMB, Art::EFFECT_EXPLOSION_BOMB, true, 0.5},
    {HEADSHOT1, Art::EFFECT_EXPLOSION_HEADSHOT1, true, 1},
    {HEADSHOT1_GREEN, Art::EFFECT_EXPLOSION_HEADSHOT1_GREEN, true, 1},
    {HEADSHOT2, Art::EFFECT_EXPLOSION_HEADSHOT2, true, 1},
    {JOINT, Art::EFFECT_EXPLOSION_JOINT, false, 0.5},
    {TOXIC, Art::EFFECT_EXPLOSION_TOXIC, false, 0.5},
    {TOXIC_SMALL, Art::EFFECT_EXPLOSION_TOXIC_SMALL, false, 0.5},
    {BLOOD_SMALL, Art::EFFECT_EXPLOSION_BLOOD_SMALL, false, 0.5},
    {FLARE, Art::EFFECT_EXPLOSION_FLARE, false, 0.5},
    {MINI, Art::EFFECT_EXPLOSION_MINI, false, 0.5},
    {HEALING, Art::EFFECT_HEALING, false, 0.5},
    {TRUCK_SMOKE, Art::EFFECT_TRUCK_SMOKE, false, 1},
    {TROLLEY_SMOKE, Art::EFFECT_TROLLEY_SMOKE, false, 1},
};

const EffectExplosion::KindInfo* EffectExplosion::info(const std::string& kind) {
    for (const KindInfo& k : KINDS)
        if (kind == k.kind) return &k;
    return nullptr;
}

EffectExplosion::EffectExplosion() {
    tag = int32_t(EFFECT_EXPLOSION);
    // Each instance holds the animations of all kinds, so a free one can be shown as another kind
    // later.
    for (const KindInfo& k : KINDS)
        addAnimFromCache(k.art, k.kind);
    smoothing = true;
    listenForEnd();
}

EffectExplosion* EffectExplosion::getFree(const std::string& kind) {
    const KindInfo* k = info(kind);
    // A kind without a row falls back to the plain effects layer instead of reading through null.
    uint32_t l = k && k->front ? Universe::LAYER_FRONT_EFFECTS : Universe::LAYER_EFFECTS;
    return takeOrMake<EffectExplosion>(l, EFFECT_EXPLOSION);
}

EffectExplosion* EffectExplosion::make(const std::string& kind, double x, double y, double angle, int32_t mirror,
                                       VorPoint* vel) {
    EffectExplosion* e = getFree(kind);
    e->reset(x, y);
    e->scale.x = mirror == 0 ? -1 : 1;
    e->switchAnimation(kind, true);
    e->moves = false;
    if (vel) {
        // The caller's own point changes: (100, -40) becomes (50, -20), and passing it again gives
        // (25, -10). Callers that share one point between effects must copy it first.
        vel->x /= 2;
        vel->y /= 2;
        e->velocity.copyPoint(*vel);
    } else {
        e->velocity.setPoint(0, 0);
    }
    e->angle = angle;
    e->create();
    e->play();
    return e;
}

void EffectExplosion::create() {
    if (const KindInfo* k = info(_currentAnimationName)) {
        layer = k->front ? Universe::LAYER_FRONT_EFFECTS : Universe::LAYER_EFFECTS;
        // Set on every use, since the previous kind may have run at another speed.
        animSpeed = G::getAnimSpeed(k->speed);
    }
    BasicEffect::create();
}
