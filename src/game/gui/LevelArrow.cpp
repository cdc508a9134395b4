/*
 * Fades an arrow in and out around a stored enable flag. show() and hide() act only on a change of
 * visibility, create the fade on first use and share one callback slot, so a later call replaces
 * the callback of an earlier one.
 */
#include "game/gui/LevelArrow.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"

#include <utility>

LevelArrow::LevelArrow(int frame) : _sprite(GuiArt::make(ART, frame)) {
    mouseEnabled = false;
    mouseChildren = false;
    _sprite->mouseEnabled = false;
    addChild(_sprite.get());
    alpha = 0.5;
}

LevelArrow::~LevelArrow() {
    if (_animation) _animation->free();
}

void LevelArrow::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    _callback = std::move(callback);
    alpha = _enable ? 1 : 0.5;
    if (!_animation) setAnimation(std::make_unique<FadeAnimation>());
    _animation->show([this] { doCallback(); });
}

void LevelArrow::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _callback = std::move(callback);
    if (!_animation) setAnimation(std::make_unique<FadeAnimation>());
    _animation->hide([this] { doCallback(); });
}

void LevelArrow::setEnable(bool v) {
    _enable = v;
    alpha = v ? 1 : 0.5;
}

void LevelArrow::free() {
    // The callback is dropped before the fade is freed, so ending a fade here has nothing left to
    // report to.
    _callback = nullptr;
    if (_animation) _animation->free();
    if (_sprite) removeChild(_sprite.get());
    detach();
}
