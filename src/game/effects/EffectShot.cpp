/*
 * Plays one of seven shot animations as a short effect. The constructor sets what all shots share
 * and loads the animations. make takes an effect from the layer's pool or builds one, then gives
 * it a place, scale, animation, angle and optional velocity before starting it.
 */
#include "game/effects/EffectShot.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"

EffectShot::EffectShot() {
    tag = int32_t(EFFECT_SHOT);
    layer = Universe::LAYER_EFFECTS;
    animSpeed = G::getAnimSpeed(1);
    smoothing = G::smoothing;
    drag.setPoint(150, 150);
    addAnimFromCache(Art::EFFECT_SHOT_PISTOL, SHOT_PISTOL);
    addAnimFromCache(Art::EFFECT_SHOT_SHOTGUN, SHOT_SHOTGUN);
    addAnimFromCache(Art::EFFECT_SHOT_TOXIC, SHOT_TOXIC);
    addAnimFromCache(Art::EFFECT_SHOT_ROBOT, SHOT_ROBOT);
    addAnimFromCache(Art::EFFECT_SHOT_AK47, SHOT_AK47);
    addAnimFromCache(Art::EFFECT_SHOT_MAGNUM_357, SHOT_MAGNUM_357);
    addAnimFromCache(Art::EFFECT_SHOT_MGL, SHOT_MGL);
    listenForEnd();
}

EffectShot* EffectShot::make(const std::string& kind, double x, double y, double angle, double scaleX,
                             VorPoint* vel) {
    EffectShot* e = takeOrMake<EffectShot>(Universe::LAYER_EFFECTS, EFFECT_SHOT);
    e->reset(x, y);
    e->scale.x = scaleX;
    e->switchAnimation(kind, true);
    e->angle = angle;
    if (vel) {
        // The caller's own point changes: (100, -40) comes back as (50, -20), so passing it again
        // would start the next shot at a quarter of the first velocity.
        vel->x /= 2;
        vel->y /= 2;
        e->velocity.copyPoint(*vel);
    }
    e->create();
    e->play();
    return e;
}
