#include "game/gui/BasicElement.h"

#include "game/gui/BasicAnimation.h"

#include <utility>

BasicElement::BasicElement() = default;

BasicElement::~BasicElement() {
    // The animation's queue goes before the element it animates.
    if (_animation) _animation->free();
}

void BasicElement::free() {}

void BasicElement::setAnimation(std::unique_ptr<BasicAnimation> animation) {
    if (_animation && _animation.get() != animation.get()) _animation->free();
    _animation = std::move(animation);
    if (_animation) _animation->init(this);
}

void BasicElement::show(Callback callback) {
    _callback = std::move(callback);
}

void BasicElement::hide(Callback callback) {
    _callback = std::move(callback);
}

void BasicElement::doCallback() {
    if (!_callback) return;
    // Forgotten before the call: the callback may show or hide this element again.
    Callback c = std::move(_callback);
    _callback = nullptr;
    c();
}

void BasicElement::detach() {
    if (parent()) parent()->removeChild(this);
}
