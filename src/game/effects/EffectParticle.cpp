/*
 * Throws one piece that falls under its own gravity, ages by the world's clock and kills itself
 * once faded out.
 */
#include "game/effects/EffectParticle.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"

EffectParticle::EffectParticle() {
    tag = int32_t(EFFECT_PARTICLE);
    layer = Universe::LAYER_FRONT_EFFECTS;
    drag.setPoint(300, 0);
    addAnimFromCache(Art::ZOMBIE_PARTICLE, ZOMBIE_PARTS);
    addAnimFromCache(Art::ROBOT_PARTICLE, ROBOT_PARTS);
}

EffectParticle* EffectParticle::make(const std::string& kind, uint32_t frame, double x, double y,
                                     const VorPoint* vel, double spin) {
    EffectParticle* e = takeOrMake<EffectParticle>(Universe::LAYER_FRONT_EFFECTS, EFFECT_PARTICLE);
    if (vel) {
        e->moves = true;
        e->velocity.copyPoint(*vel);
        e->angularVelocity = spin;
    } else {
        e->moves = false;
    }
    e->switchAnimation(kind, true);
    e->gotoAndStop(frame);
    e->setPosition(x, y);
    e->create();
    return e;
}

void EffectParticle::create() {
    // Weight, drag and opacity are restored here because a reused piece ends its last life fully
    // faded.
    weight = 3000;
    drag.setPoint(300, 0);
    setAlpha(1);
    Universe* u = _universe ? _universe : G::universe;
    _birthTime = u ? u->elapsedTime : 0;
    BasicEffect::create();
    reset(x, y);
}

void EffectParticle::update() {
    // Gravity grows with elapsed time: 0.02 adds 60 to the downward speed.
    if (moves) velocity.y += weight * VorG::elapsed;
    Universe* u = _universe ? _universe : G::universe;
    double now = u ? u->elapsedTime : 0;
    // Without a world both times are 0, so the piece never starts to fade.
    if (now - _birthTime > _lifeTime) {
        // From full opacity the fade takes 0.1 of elapsed time.
        setAlpha(alpha() - 10 * VorG::elapsed);
        if (alpha() <= 0) {
            kill();
            return;
        }
    }
    BasicEffect::update();
}
