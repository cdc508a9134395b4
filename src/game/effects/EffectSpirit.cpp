/*
 * Flies a light to a target point and puts the player there. make takes a spirit from the pool or
 * adds a new one, but sets no target, so setTarget has to follow before the first update. Each
 * update turns the heading toward the target, moves one step, drops flashes and blobs on two
 * separate timers, and tests for arrival.
 */
#include "game/effects/EffectSpirit.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <cmath>
#include <memory>

EffectSpirit::EffectSpirit() {
    tag = TAG;
    layer = Universe::LAYER_FRONT_EFFECTS;
    smoothing = true;
    if (VorG::animationCache) addAnimFromCache(Art::THING_HIGHLIGHT, "def", true);
}

EffectSpirit* EffectSpirit::make(double x, double y, double heading) {
    Universe* world = G::universe;
    if (!world) return nullptr;
    // The pool is searched by tag alone, so the cast confirms the type; a failed cast leads to a
    // new spirit.
    auto* spirit = dynamic_cast<EffectSpirit*>(world->getAvailFrom(Universe::LAYER_FRONT_EFFECTS, TAG));
    if (!spirit) spirit = world->addToLayer(std::make_unique<EffectSpirit>(), Universe::LAYER_FRONT_EFFECTS);
    if (!spirit) return nullptr;
    spirit->reset(x, y);
    spirit->create();
    spirit->heading = heading;
    return spirit;
}

void EffectSpirit::create() {
    BasicEffect::create();
    play();
}

void EffectSpirit::setTarget(int32_t x, int32_t y) {
    target = VorPoint(x, y);
}

void EffectSpirit::update() {
    if (!exists) return;
    const double direction = VorMath::getAngleDeg(x, y, target.x, target.y);
    // Wrapping the difference makes the turn take the short way round: heading 170 and direction
    // -170 give 340, then -20, so the heading rises to 177.5 instead of swinging back through
    // zero.
    double diff = heading - direction;
    if (diff > 180)
        diff -= 360;
    else if (diff < -180)
        diff += 360;
    if (std::fabs(diff) < ROTATION_SPEED)
        heading = direction;
    else
        heading += diff > 0 ? -ROTATION_SPEED : ROTATION_SPEED;
    const double rad = heading * M_PI / 180;
    velocity.setPoint(SPEED * std::cos(rad), SPEED * std::sin(rad));
    x += velocity.x;
    y += velocity.y;

    // The timer loses twice the elapsed time: with elapsed at 0.02, an interval of 0.1 runs out on
    // the third update.
    _flashInterval -= 2 * VorG::elapsed;
    if (_flashInterval <= 0) {
        if (EffectFlash* flash = EffectFlash::make(EffectFlash::GREEN, x, y)) flash->scale.setPoint(0.5, 0.5);
        _flashInterval = 0.1;
    }
    _sparkInterval -= 2 * VorG::elapsed;
    if (_sparkInterval <= 0) {
        // Blobs drift after the spirit at a fifth of its velocity with some scatter: flying right
        // at 10 gives a sideways step of 2, changed by up to 2 either way.
        VorPoint step(0.2 * velocity.x + VorMath::randomRangeInt(-2, 2),
                      0.2 * velocity.y + VorMath::randomRangeInt(-2, 2));
        EffectSpark::make(EffectSpark::TOXIC_BLOB, x + VorMath::randomRangeInt(-10, 10),
                          y + VorMath::randomRangeInt(-10, 10), 0, 1, &step);
        _sparkInterval = VorMath::randomRangeNumber(0.04, 0.06);
    }

    // The radius exceeds one 10-pixel step, so a spirit heading straight at the target cannot jump
    // over it.
    if (std::hypot(x - target.x, y - target.y) < ARRIVAL) {
        if (Universe* world = G::universe) {
            world->createPlayer(int32_t(target.x), int32_t(target.y));
            if (auto* hero = dynamic_cast<Player*>(world->player)) {
                hero->makeHealingEffect();
                hero->setGhostMode(true);
            }
        }
        kill();
        return;
    }
    BasicEffect::update();
}
