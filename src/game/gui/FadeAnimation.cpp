/*
 * Moves the target's opacity by a small amount each step: show() and hide() hand fadeIn() or
 * fadeOut() to runStep(), and the step returns false until its limit is passed. In blink mode each
 * of the two starts the other instead of finishing.
 */
#include "game/gui/FadeAnimation.h"

#include "runtime/DisplayObject.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

FadeAnimation::FadeAnimation(double speed) : _fadeSpeed(speed) {}

void FadeAnimation::show(Callback callback) {
    if (!initialized()) return;
    rt::DisplayObject* t = target();
    // Read before the opacity is zeroed: this is where fadeIn() stops, and what fadeOut() restores
    // once the target is hidden.
    _maxAlpha = t->alpha;
    t->alpha = 0;
    t->visible = true;
    runStep([this] { return fadeIn(); });
    _callback = std::move(callback);
}

void FadeAnimation::hide(Callback callback) {
    if (!initialized()) return;
    runStep([this] { return fadeOut(); });
    _callback = std::move(callback);
}

bool FadeAnimation::fadeIn() {
    rt::DisplayObject* t = target();
    if (!t) return true;
    t->alpha += _fadeSpeed * VorG::elapsed;
    if (t->alpha < _maxAlpha) return false;
    t->alpha = _maxAlpha;
    if (blink) {
        runStep([this] { return fadeOut(); });
        return false;
    }
    return finishStep();
}

bool FadeAnimation::fadeOut() {
    rt::DisplayObject* t = target();
    if (!t) return true;
    t->alpha -= _fadeSpeed * VorG::elapsed;
    if (t->alpha > 0) return false;
    if (blink) {
        t->alpha = 0;
        runStep([this] { return fadeIn(); });
        return false;
    }
    t->alpha = _maxAlpha;
    t->visible = false;
    return finishStep();
}
