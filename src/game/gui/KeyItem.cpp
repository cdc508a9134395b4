#include "game/gui/KeyItem.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"

#include <utility>

KeyItem::KeyItem(int frame) : _sprite(GuiArt::make(ART, frame)) {
    mouseEnabled = false;
    mouseChildren = false;
    _sprite->mouseEnabled = false;
    addChild(_sprite.get());
    alpha = 0.5;
    setAnimation(std::make_unique<FadeAnimation>());
}

KeyItem::~KeyItem() {
    if (_animation) _animation->free();
}

void KeyItem::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    _callback = std::move(callback);
    if (_animation) _animation->show([this] { doCallback(); });
}

void KeyItem::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _callback = std::move(callback);
    if (_animation) _animation->hide([this] { doCallback(); });
}

void KeyItem::free() {
    _callback = nullptr;
    if (_animation) _animation->free();
    if (_sprite) removeChild(_sprite.get());
    detach();
}
