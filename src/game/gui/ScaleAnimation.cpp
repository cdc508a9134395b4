/*
 * Changes scale and opacity by the same amount each step, with the horizontal scale alone deciding
 * when the end is reached. hide goes back to the look stored by the last show, or to 1 if there
 * was none.
 */
#include "game/gui/ScaleAnimation.h"

#include "runtime/DisplayObject.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <utility>

ScaleAnimation::ScaleAnimation(double speed) : _scaleSpeed(speed) {}

void ScaleAnimation::show(Callback callback) {
    if (!initialized()) return;
    rt::DisplayObject* t = target();
    // Read before being zeroed, so the target must have its full look when show is called.
    _maxAlpha = t->alpha;
    _maxScale = t->scaleX;
    t->alpha = 0;
    t->scaleX = t->scaleY = 0;
    t->visible = true;
    runStep([this] { return scaleIn(); });
    _callback = std::move(callback);
}

void ScaleAnimation::hide(Callback callback) {
    if (!initialized()) return;
    runStep([this] { return scaleOut(); });
    _callback = std::move(callback);
}

bool ScaleAnimation::scaleIn() {
    rt::DisplayObject* t = target();
    if (!t) return true;
    double d = _scaleSpeed * VorG::elapsed;
    t->alpha = std::min(t->alpha + d, _maxAlpha);
    t->scaleX += d;
    t->scaleY = t->scaleX;
    if (t->scaleX < _maxScale) return false;
    // Removes the overshoot: steps of 0.08 towards 1 end at 1.04 after 13.
    t->scaleX = t->scaleY = _maxScale;
    return finishStep();
}

bool ScaleAnimation::scaleOut() {
    rt::DisplayObject* t = target();
    if (!t) return true;
    double d = _scaleSpeed * VorG::elapsed;
    t->alpha = std::max(t->alpha - d, 0.0);
    t->scaleX -= d;
    t->scaleY -= d;
    if (t->scaleX > 0) return false;
    // Restored as the target is hidden, ready for the next show to read.
    t->scaleX = t->scaleY = _maxScale;
    t->alpha = _maxAlpha;
    t->visible = false;
    return finishStep();
}
