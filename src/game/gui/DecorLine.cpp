/*
 * Shows and hides one decoration line by handing the work to a FadeAnimation, with a _visible flag
 * that lets only a real change of state start a fade.
 */
#include "game/gui/DecorLine.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"

#include <utility>

DecorLine::DecorLine(int frame) : _sprite(GuiArt::make(ART, frame)) {
    mouseEnabled = false;
    mouseChildren = false;
    addChild(_sprite.get());
    setAnimation(std::make_unique<FadeAnimation>());
}

DecorLine::~DecorLine() {
    if (_animation) _animation->free();
}

void DecorLine::show(Callback callback) {
    // A repeated call ends here and its callback is dropped; the one already waiting is kept.
    if (_visible) return;
    _visible = true;
    _callback = std::move(callback);
    if (_animation) _animation->show([this] { doCallback(); });
}

void DecorLine::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _callback = std::move(callback);
    if (_animation) _animation->hide([this] { doCallback(); });
}

void DecorLine::free() {
    detach();
    _callback = nullptr;
    if (_animation) _animation->free();
}
