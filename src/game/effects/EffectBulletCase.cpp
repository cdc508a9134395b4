/*
 * A case gets a random throw in create() and then flies by fixed steps per update, with its own
 * gravity and slowing.
 */
#include "game/effects/EffectBulletCase.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorMath.h"

#include <string>

EffectBulletCase::EffectBulletCase() {
    tag = int32_t(EFFECT_BULLET_CASE);
    layer = Universe::LAYER_EFFECTS;
    animSpeed = G::getAnimSpeed(1);
    smoothing = false;
    addAnimFromCache(Art::BULLET_CASE_BASIC, "1");
    addAnimFromCache(Art::BULLET_CASE_SHOTGUN, "2");
    addAnimFromCache(Art::BULLET_CASE_AK47, "3");
    listenForEnd();
}

EffectBulletCase* EffectBulletCase::make(uint32_t kind, double x, double y, double scaleX) {
    EffectBulletCase* e = takeOrMake<EffectBulletCase>(Universe::LAYER_EFFECTS, EFFECT_BULLET_CASE);
    e->reset(x, y);
    e->scale.x = scaleX;
    // The number becomes the animation name, so kind 2 shows "2". scale.x has to be set before
    // create(), which reads its sign to choose the throw's direction.
    e->switchAnimation(std::to_string(kind), true);
    e->create();
    e->play();
    return e;
}

void EffectBulletCase::create() {
    // Backwards: away from the direction the gun faces.
    _speed.x = scale.x < 0 ? VorMath::randomRangeNumber(2, 4) : VorMath::randomRangeNumber(-2, -4);
    _speed.y = VorMath::randomRangeNumber(-4, -8);
    _rotation = VorMath::randomRangeNumber(-5, 5);
    BasicEffect::create();
}

// Moves first, then changes the speed for the next step. A vertical start of -4 gives steps of -4,
// -3.2, -2.4, -1.6 and -0.8, a rise of 12 pixels before it falls.
void EffectBulletCase::update() {
    x += _speed.x;
    y += _speed.y;
    angle += _rotation;
    _speed.y += 0.8;
    _speed.x *= 0.95;
    BasicEffect::update();
}
