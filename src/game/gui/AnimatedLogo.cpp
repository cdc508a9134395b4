/*
 * Shows a logo clip with a jittering glow above it and lets it act as a button on request. The
 * mouse handlers are bound once in the constructor and check _isButton each time, so setIsButton
 * can switch clicking on and off without rebinding. Show and hide run the fade and report through
 * the pending callback, while the glow moves on a separate task queue.
 */
#include "game/gui/AnimatedLogo.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

AnimatedLogo::AnimatedLogo(const std::string& art) : _tm(std::make_unique<VorTaskManager>()) {
    mouseChildren = false;
    mouseEnabled = false;
    _sprite = GuiArt::make(art, 1);
    addChild(_sprite.get());
    _blink = GuiArt::make(art, 4);
    _blink->blend = rt::BlendMode::Overlay;
    _blink->mouseEnabled = false;
    addChild(_blink.get());
    _tm->addTask([this] {
        // The count starts at 0, so the first step already moves the glow; after that a drawn
        // delay of 2 moves it on the second step. Returning false keeps the task going.
        if (--_blinkDelay <= 0) {
            _blink->x = VorMath::randomRangeInt(-4, 4);
            _blinkDelay = VorMath::randomRangeInt(1, 3);
        }
        return false;
    });
    mouseOver.add([this](const rt::MouseEvent&) {
        if (!_isButton) return;
        _isOver = true;
        refresh();
    });
    mouseOut.add([this](const rt::MouseEvent&) {
        if (!_isButton) return;
        _isOver = _isDown = false;
        refresh();
    });
    mouseDown.add([this](const rt::MouseEvent&) {
        if (!_isButton) return;
        _isDown = true;
        refresh();
    });
    mouseUp.add([this](const rt::MouseEvent&) {
        if (!_isButton) return;
        // The press is cleared and redrawn before onClick, so the handler finds the logo released.
        bool click = _isDown;
        _isDown = false;
        refresh();
        if (click && onClick) onClick();
    });
    setAnimation(std::make_unique<FadeAnimation>());
}

AnimatedLogo::~AnimatedLogo() {
    if (_animation) _animation->free();
    _tm->clear();
}

void AnimatedLogo::setIsButton(bool v) {
    _isButton = v;
    mouseEnabled = v;
    useHandCursor = v;
    if (!v) {
        // The handlers ignore events from now on, so a hover or press left set here would never be
        // cleared by them.
        _isOver = _isDown = false;
        if (_sprite) _sprite->gotoAndStop(1);
    }
}

void AnimatedLogo::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    _callback = std::move(callback);
    if (_animation) _animation->show([this] { doCallback(); });
}

void AnimatedLogo::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _callback = std::move(callback);
    if (_animation) _animation->hide([this] { doCallback(); });
}

void AnimatedLogo::free() {
    // Done while the sprite is still a child; it also resets the flags and the frame.
    setIsButton(false);
    onClick = nullptr;
    _callback = nullptr;
    _tm->clear();
    if (_sprite) removeChild(_sprite.get());
    if (_blink) removeChild(_blink.get());
    detach();
    if (_animation) _animation->free();
}

void AnimatedLogo::refresh() {
    // The pressed frame needs both flags; a press without a hover shows frame 1.
    if (_sprite) _sprite->gotoAndStop(_isOver && _isDown ? 3 : _isOver ? 2 : 1);
}
