/*
 * Moves and fades a display object by covering a fixed share of the remaining distance in each
 * step. show and hide differ in that share and in show first making the target visible at zero
 * opacity; both hand step to the base class's runner.
 */
#include "game/gui/MoveAnimation.h"

#include "runtime/DisplayObject.h"
#include "vorrel/VorMath.h"

#include <cmath>
#include <utility>

MoveAnimation::MoveAnimation(double x, double y, double alpha) : targetX(x), targetY(y), targetAlpha(alpha) {}

void MoveAnimation::show(Callback callback) {
    if (!initialized()) return;
    rt::DisplayObject* t = target();
    t->alpha = 0;
    t->visible = true;
    runStep([this] { return step(0.7); });
    _callback = std::move(callback);
}

void MoveAnimation::hide(Callback callback) {
    if (!initialized()) return;
    runStep([this] { return step(0.3); });
    _callback = std::move(callback);
}

bool MoveAnimation::step(double coef) {
    rt::DisplayObject* t = target();
    if (!t) return true;
    t->alpha = VorMath::lerp(t->alpha, targetAlpha, alphaCoef);
    t->x = VorMath::lerp(t->x, targetX, coef);
    t->y = VorMath::lerp(t->y, targetY, coef);
    // All three must be close before the exact values are set: at 0.7 a distance of 100 goes 30,
    // 9, 2.7, 0.81, while opacity from 0 to 1 at 0.5 needs five steps.
    if (std::abs(t->alpha - targetAlpha) > 0.05 || std::abs(t->x - targetX) > 2 || std::abs(t->y - targetY) > 2)
        return false;
    t->alpha = targetAlpha;
    t->x = targetX;
    t->y = targetY;
    return finishStep();
}
