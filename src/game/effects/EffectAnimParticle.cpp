/*
 * Turns one pooled object type into many particle looks: each instance carries the animations of
 * the whole table, and make() picks one by name. The same row decides which layer's pool is
 * searched and, in create(), which layer the particle is given. make() must therefore select the
 * animation before it calls create().
 */
#include "game/effects/EffectAnimParticle.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"

int32_t EffectAnimParticle::_count = 0;

// The bound and the number of rows must agree: spare rows would hold null names, which the
// comparison in info() cannot take. The names also serve as animation names, so they must stay
// distinct.
const EffectAnimParticle::KindInfo EffectAnimParticle::KINDS[20] = {
    {SMOKE_BIG_WHITE, Art::EFFECT_SMOKE_BIG_WHITE, Universe::LAYER_FG_OBJECTS},
    {SMOKE_BIG_GRAY, Art::EFFECT_SMOKE_BIG_GRAY, Universe::LAYER_FG_OBJECTS},
    {SMOKE_WHITE, Art::EFFECT_SMOKE_WHITE, Universe::LAYER_FG_OBJECTS},
    {SMOKE_GRAY, Art::EFFECT_SMOKE_GRAY, Universe::LAYER_FG_OBJECTS},
    {SMALL_FIRE, Art::EFFECT_SMALL_FIRE, Universe::LAYER_SORTED},
    {SMALL_SMOKE, Art::EFFECT_SMALL_SMOKE, Universe::LAYER_SORTED},
    {SMALL_DUST, Art::EFFECT_SMALL_DUST, Universe::LAYER_SORTED},
    {BIG_FIRE, Art::EFFECT_BIG_FIRE, Universe::LAYER_SORTED},
    {BIG_SMOKE, Art::EFFECT_BIG_SMOKE, Universe::LAYER_SORTED},
    {BIG_DUST, Art::EFFECT_BIG_DUST, Universe::LAYER_SORTED},
    {TINY_FIRE, Art::EFFECT_TINY_FIRE, Universe::LAYER_SORTED},
    {TINY_DUST, Art::EFFECT_TINY_DUST, Universe::LAYER_SORTED},
    {ROCK_DUST, Art::EFFECT_DUST_ROCK, Universe::LAYER_SORTED},
    {DUST1, Art::EFFECT_DUST1, Universe::LAYER_SORTED},
    {DUST2, Art::EFFECT_DUST2, Universe::LAYER_SORTED},
    {DUST_SMALL1, Art::EFFECT_DUST_SMALL1, Universe::LAYER_SORTED},
    {DUST_SMALL2, Art::EFFECT_DUST_SMALL2, Universe::LAYER_SORTED},
    {DUST_SMALL3, Art::EFFECT_DUST_SMALL3, Universe::LAYER_SORTED},
    {BACK_SMOKE, Art::EFFECT_BACK_SMOKE, Universe::LAYER_BG_EFFECTS},
    {LEAF, Art::PARTICLE_LEAF, Universe::LAYER_SORTED},
};

// Compares text, not pointers, so a name built at run time matches too. An unknown name gives
// null, which the callers here check.
const EffectAnimParticle::KindInfo* EffectAnimParticle::info(const std::string& kind) {
    for (const KindInfo& k : KINDS)
        if (kind == k.kind) return &k;
    return nullptr;
}

EffectAnimParticle::EffectAnimParticle() {
    ++_count;
    tag = int32_t(EFFECT_ANIM_PARTICLE);
    // Loading the animations of every row lets a pooled particle return as a different kind, say a
    // leaf after a flame.
    for (const KindInfo& k : KINDS)
        addAnimFromCache(k.art, k.kind);
    defAnimationSpeed = 0.5;
    animSpeed = G::getAnimSpeed(0.5);
    smoothing = G::smoothing;
    layer = Universe::LAYER_SORTED;
    listenForEnd();
}

std::string EffectAnimParticle::getStat() {
    return std::to_string(_count) + " - EffectAnimParticle";
}

EffectAnimParticle* EffectAnimParticle::make(const std::string& kind, double x, double y, double scaleX,
                                             const VorPoint* vel) {
    const KindInfo* k = info(kind);
    // An unknown kind is looked for in the sorted layer's pool.
    EffectAnimParticle* e =
        takeOrMake<EffectAnimParticle>(k ? k->layer : Universe::LAYER_SORTED, EFFECT_ANIM_PARTICLE);
    // Whatever the previous use changed.
    e->blend.reset();
    e->setAlpha(1);
    e->scale.setPoint(1, 1);
    e->angle = 0;
    e->sortIndex = 0;
    e->drag.setPoint(0, 0);
    e->angularVelocity = 0;
    e->angularDrag = 0;
    e->reset(x, y);
    // Comes after the scale is set to (1, 1), so only the horizontal scale differs and -1 mirrors
    // the particle.
    e->scale.x = scaleX;
    e->switchAnimation(kind, true);
    // Written on each use, because a particle that was back smoke before would otherwise keep
    // culling off.
    e->culling = kind != BACK_SMOKE;
    if (vel) {
        e->moves = true;
        e->velocity.copyPoint(*vel);
    } else {
        // Stops a reused particle from drifting on with the velocity of its earlier use.
        e->moves = false;
        e->velocity.setPoint(0, 0);
    }
    if (VorG::sound) VorG::sound->resetFor(e);
    e->create();
    e->play();
    return e;
}

void EffectAnimParticle::create() {
    // Reads the animation now selected; if it has no row, the layer stays as it was.
    if (const KindInfo* k = info(_currentAnimationName)) layer = k->layer;
    BasicEffect::create();
}
