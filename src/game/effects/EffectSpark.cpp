/*
 * Builds and moves small particles that fly by their own step instead of the base class's
 * velocity. make stores the caller's velocity, create copies it into the step and picks the
 * animation speed, and update moves, slows and turns the particle. Gravity and turning are
 * switched on by create, so a caller turns them off after make returns.
 */
#include "game/effects/EffectSpark.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"

namespace {
const char* const KINDS[][2] = {
    {EffectSpark::ORANGE, Art::PARTICLE_SPARK_ORANGE},
    {EffectSpark::YELLOW, Art::PARTICLE_SPARK_YELLOW},
    {EffectSpark::BLUE, Art::PARTICLE_SPARK_BLUE},
    {EffectSpark::PINK, Art::PARTICLE_SPARK_PINK},
    {EffectSpark::GREEN, Art::PARTICLE_SPARK_GREEN},
    {EffectSpark::BLOOD, Art::PARTICLE_BLOOD},
    {EffectSpark::TOXIC_BLOOD, Art::PARTICLE_TOXIC_BLOOD},
    {EffectSpark::TOXIC_BLOB, Art::PARTICLE_TOXIC_BLOB},
    {EffectSpark::HEALING, Art::PARTICLE_HEALING},
    {EffectSpark::GOLD, Art::PARTICLE_GOLD},
    {EffectSpark::ROCKET_SMOKE, Art::PARTICLE_ROCKET_SMOKE},
    {EffectSpark::FLARE_BLOB, Art::PARTICLE_FLARE_BLOB},
    {EffectSpark::FIREBALL_SMOKE, Art::EFFECT_FIREBALL_SMOKE},
    {EffectSpark::BUBBLE, Art::PARTICLE_BUBBLE_GREEN},
};
} // namespace

EffectSpark::EffectSpark() {
    tag = int32_t(EFFECT_SPARK);
    layer = Universe::LAYER_FRONT_EFFECTS;
    defAnimationSpeed = 0.5;
    smoothing = G::smoothing;
    // Each row holds the animation name first and the art second, the reverse of the argument
    // order here.
    for (const auto& k : KINDS)
        addAnimFromCache(k[1], k[0]);
    listenForEnd();
}

EffectSpark* EffectSpark::make(const std::string& kind, double x, double y, double angle, double scaleX,
                               const VorPoint* vel) {
    EffectSpark* e = takeOrMake<EffectSpark>(Universe::LAYER_FRONT_EFFECTS, EFFECT_SPARK);
    e->reset(x, y);
    e->scale.x = scaleX;
    e->switchAnimation(kind, true);
    e->angle = angle;
    if (vel) e->velocity.copyPoint(*vel);
    // Comes after the velocity and the animation are set, because create reads both.
    e->create();
    e->play();
    return e;
}

void EffectSpark::create() {
    _speed.setPoint(velocity.x, velocity.y);
    bool blood = _currentAnimationName == BLOOD || _currentAnimationName == TOXIC_BLOOD;
    animSpeed = G::getAnimSpeed(blood ? 1 : 0.5);
    _gravityEnable = true;
    _rotationEnable = true;
    BasicEffect::create();
}

void EffectSpark::update() {
    x += _speed.x;
    y += _speed.y;
    if (_gravityEnable) {
        // The fall builds up undamped while the sideways step shrinks: with elapsed at 0.02, a
        // step of (10, 0) becomes (9.5, 0.58).
        _speed.y += 29 * VorG::elapsed;
        _speed.x *= 0.95;
    } else {
        _speed.x *= 0.95;
        _speed.y *= 0.95;
    }
    if (_rotationEnable) {
        // The count runs 2, 1, 0 between turns, so the angle is set on one update and kept for the
        // next two.
        if (_delay <= 0) {
            _delay = 2;
            angle = _speed.angleDeg();
        } else {
            --_delay;
        }
    }
    BasicEffect::update();
}
