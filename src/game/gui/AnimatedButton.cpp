/*
 * Turns mouse events into two flags, _isOver and _isDown, from which refresh derives the art frame
 * and the state of the captions; a change of either flag is therefore followed by a refresh.
 * Events count only while _pointer is set, which is how disabling and freeing stop clicks. The
 * glow jitters on the button's own task queue, apart from the fade that show and hide start.
 */
#include "game/gui/AnimatedButton.h"

#include "game/gui/AnimatedLabel.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>
#include <utility>

namespace {
// The values index _ids and are what onMouse switches on, so they have to stay within 0 to 3.
enum Kind { OVER, OUT, DOWN, UP };
}

AnimatedButton::AnimatedButton(const std::string& art) : _tm(std::make_unique<VorTaskManager>()) {
    mouseChildren = false;
    recreate(art);
    _ids[OVER] = mouseOver.add([this](const rt::MouseEvent&) { onMouse(OVER); });
    _ids[OUT] = mouseOut.add([this](const rt::MouseEvent&) { onMouse(OUT); });
    _ids[DOWN] = mouseDown.add([this](const rt::MouseEvent&) { onMouse(DOWN); });
    _ids[UP] = mouseUp.add([this](const rt::MouseEvent&) { onMouse(UP); });
    setPointer(true);
    setAnimation(std::make_unique<FadeAnimation>());
}

AnimatedButton::~AnimatedButton() {
    if (_animation) _animation->free();
    _tm->clear();
}

void AnimatedButton::recreate(const std::string& art) {
    // The old clips leave the display list before their owners let go of them.
    if (_sprite) removeChild(_sprite.get());
    if (_blink) removeChild(_blink.get());
    _blink.reset();
    _sprite = GuiArt::make(art, 1);
    _art = art;
    if (_sprite->totalFrames() == 4) {
        _blink = GuiArt::make(art, 4);
        _blink->blend = rt::BlendMode::Overlay;
        _blink->alpha = 0.8;
        _blink->mouseEnabled = false;
        // The fixed indices 0 and 1 keep new art beneath captions added earlier, which remain
        // children when the art changes.
        addChildAt(_blink.get(), 0);
        addChildAt(_sprite.get(), 1);
    } else {
        addChildAt(_sprite.get(), 0);
    }
    _tm->clear();
    if (_blink)
        _tm->addTask([this] {
            // A delay of 3 counts down 2, 1, 0 and moves the glow on the third step; returning
            // false keeps the task queued.
            if (--_blinkDelay <= 0) {
                _blink->x = VorMath::randomRangeInt(-1, 1);
                _blinkDelay = VorMath::randomRangeInt(1, 3);
            }
            return false;
        });
    // The new clip knows nothing of a present hover or press, so its frame is set again.
    refresh();
}

void AnimatedButton::show(Callback callback) {
    // A repeated show returns before storing its callback, so the pending one stays in place.
    if (_visible) return;
    _visible = true;
    _callback = std::move(callback);
    if (_animation) _animation->show([this] { doCallback(); });
    for (auto& c : _labels)
        c.label->show();
}

void AnimatedButton::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _callback = std::move(callback);
    if (_animation) _animation->hide([this] { doCallback(); });
    for (auto& c : _labels)
        c.label->hide();
}

void AnimatedButton::free() {
    setPointer(false);
    onClick = nullptr;
    _callback = nullptr;
    _tm->clear();
    if (_sprite) removeChild(_sprite.get());
    if (_blink) removeChild(_blink.get());
    detach();
    if (_animation) _animation->free();
}

void AnimatedButton::addLabel(std::unique_ptr<AnimatedLabel> label, double offsetY, double offsetX) {
    if (!label) return;
    // Centres the caption on the button's origin: a text 41 wide gives x = -20, and a height of 10
    // gives y = -floor(16 / 2) = -8, before the offsets.
    label->x = -std::floor(label->textWidth() / 2) + offsetX;
    label->y = -std::floor((label->textHeight() + 6) / 2) + offsetY;
    addChild(label.get());
    _labels.push_back({std::move(label), 0});
    _labels.back().restY = _labels.back().label->y;
    refresh();
}

AnimatedLabel* AnimatedButton::getLabel(int index) const {
    if (_labels.empty()) return nullptr;
    if (index < 0) index = 0;
    return size_t(index) < _labels.size() ? _labels[size_t(index)].label.get() : nullptr;
}

void AnimatedButton::setEnable(bool v) {
    _enable = v;
    setPointer(v);
    // With the pointer off, onMouse ignores the later OUT and UP, so the flags must be cleared
    // here or the button would come back hovered or pressed.
    if (!v) _isOver = _isDown = false;
    alpha = v ? 1 : 0.5;
    refresh();
}

void AnimatedButton::setPointer(bool on) {
    _pointer = on;
    mouseEnabled = on;
    useHandCursor = on;
}

void AnimatedButton::onMouse(int kind) {
    if (!_pointer) return;
    switch (kind) {
    case OVER:
        _isOver = true;
        refresh();
        if (onOver) onOver(this);
        return;
    case OUT:
        _isOver = false;
        _isDown = false;
        refresh();
        if (onOut) onOut(this);
        return;
    case DOWN:
        _isDown = true;
        refresh();
        return;
    case UP: {
        // Kept before the flag is cleared, so that the button is already drawn as released when
        // onClick runs.
        bool click = _isDown;
        _isDown = false;
        refresh();
        if (click) {
            if (onClick) onClick(this);
            GuiArt::playClick();
        }
        return;
    }
    }
}

void AnimatedButton::refresh() {
    if (_sprite) _sprite->gotoAndStop(_isOver && _isDown ? 3 : _isOver ? 2 : 1);
    for (auto& c : _labels) {
        c.label->setIsOver(_isOver);
        // Counted from restY and not from the present y, so repeated refreshes do not add up.
        c.label->y = c.restY + (_isDown ? 2 : 0);
    }
}
