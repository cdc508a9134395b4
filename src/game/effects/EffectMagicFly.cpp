/*
 * Each update on screen turns the fly toward its target, moves it along its heading and then runs
 * the blink.
 */
#include "game/effects/EffectMagicFly.h"

#include "game/core/Art.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <cmath>

EffectMagicFly::EffectMagicFly() {
    tag = int32_t(EFFECT_SPARK);
    addAnimFromCache(Art::PARTICLE_MAGIC_FLY, "def", true);
}

EffectMagicFly* EffectMagicFly::make(uint32_t frame, double x, double y) {
    EffectMagicFly* e = takeOrMake<EffectMagicFly>(Universe::LAYER_EFFECTS, EFFECT_SPARK);
    // Random speed and turn rate per fly keep a swarm from moving in step.
    e->velMov = VorMath::randomRangeNumber(1, 3);
    e->velAng = VorMath::randomRangeNumber(2, 5);
    e->fade = false;
    e->fadeInterval = VorMath::randomRangeInt(0, 1);
    e->reset(x, y);
    e->gotoAndStop(frame);
    e->create();
    return e;
}

void EffectMagicFly::update() {
    if (!onScreen()) return;
    double toTarget = VorMath::getAngleDeg(x, y, targetX, targetY);
    // The difference is wrapped to take the shorter way round: heading 170 with target -170 gives
    // 340, then -20, so a turn rate of 5 leads to 175.
    double diff = _curAngle - toTarget;
    if (diff > 180)
        diff -= 360;
    else if (diff < -180)
        diff += 360;
    if (std::abs(diff) < velAng)
        _curAngle = toTarget;
    else
        _curAngle += diff > 0 ? -velAng : velAng;
    double rad = _curAngle * 3.14159265358979323846 / 180;
    x += std::cos(rad) * velMov * 0.5;
    y += std::sin(rad) * velMov * 0.5;
    if (fadeInterval <= 0) {
        fade = true;
    } else if (!fade) {
        fadeInterval -= 2 * VorG::elapsed;
        if (alpha() <= 1) setAlpha(std::min(1.0, alpha() + 0.05));
    }
    if (fade) {
        setAlpha(alpha() - 0.05);
        if (alpha() <= 0) {
            setAlpha(0);
            fade = false;
            // A draw of 0 keeps the fly dark and draws again next update; a draw of 1 gives it
            // time to brighten.
            fadeInterval = VorMath::randomRangeInt(0, 1);
        }
    }
    BasicEffect::update();
}
