/*
 * Draws a clickable art clip with captions and turns pointer events into a click event. The four
 * pointer handlers change the hover and press flags and then call refresh, which derives the art
 * frame, caption colour and caption height from those flags alone. Showing runs as a chain: the
 * first caption's completion starts showArt, whose animation in turn runs the caller's callback.
 * An animation is optional, and a fade is made on first need when the owner has set none.
 */
#include "game/gui/TextButton.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <cmath>
#include <utility>

TextButton::TextButton(std::unique_ptr<rt::MovieClip> art, std::unique_ptr<TextLabel> label, double labelOffsetY)
    : _sprite(std::move(art)) {
    mouseChildren = false;
    if (_sprite) {
        _sprite->gotoAndStop(1);
        rt::ClipBox b = _sprite->localBounds();
        // Subtracting b.x cancels the art's own registration: with b.x = -10 and a width of 41, x
        // becomes -21 + 10 = -11, so the left edge lands at -21. Empty bounds count as size 0 at
        // the origin.
        double w = b.empty ? 0 : b.width, h = b.empty ? 0 : b.height;
        // The art's top-left corner at minus half its size, whatever its registration.
        _sprite->x = std::floor(-w / 2) - (b.empty ? 0 : b.x);
        _sprite->y = std::floor(-h / 2) - (b.empty ? 0 : b.y);
        addChild(_sprite.get());
    }
    // Comes after the art is placed, because addLabel centres the caption on the art's final box.
    addLabel(std::move(label), labelOffsetY);
    mouseOver.add([this](const rt::MouseEvent&) {
        if (!_enable) return;
        _isOver = true;
        refresh();
    });
    mouseOut.add([this](const rt::MouseEvent&) {
        if (!_enable) return;
        _isOver = false; // the press is kept
        refresh();
    });
    mouseDown.add([this](const rt::MouseEvent&) {
        if (!_enable) return;
        _isDown = true;
        refresh();
    });
    mouseUp.add([this](const rt::MouseEvent&) {
        if (!_enable) return;
        // The press is read before it is cleared, and the look is refreshed before the event goes
        // out, so listeners find the button already released.
        bool click = _isDown;
        _isDown = false;
        refresh();
        if (click) {
            eventClick.send({VorValue(static_cast<BasicElement*>(this))});
            GuiArt::playClick();
        }
    });
    // _enable starts false, so this call passes the equality check in setEnable and sets opacity,
    // pointer handling and the first look.
    setEnable(true);
}

TextButton::~TextButton() {
    if (_animation) _animation->free();
}

void TextButton::addLabel(std::unique_ptr<TextLabel> label, double offsetY) {
    if (!label) return;
    double ax = 0, ay = 0, aw = 0, ah = 0;
    if (_sprite) {
        rt::ClipBox b = _sprite->localBounds();
        if (!b.empty) ax = _sprite->x + b.x, ay = _sprite->y + b.y, aw = b.width, ah = b.height;
    }
    double tw = label->textField->textWidth(), th = label->textField->textHeight();
    label->x = ax + std::floor(aw / 2 - tw / 2);
    // The extra 6 raises the caption by 3 pixels: for art 30 high and text 14 high this is
    // floor(15 - 10) = 5 below the art's top, before offsetY.
    label->y = ay + std::floor(ah / 2 - (th + 6) / 2) + offsetY;
    addChild(label.get());
    // Read before the move below, which leaves label null.
    double rest = label->y;
    _labels.push_back({std::move(label), rest});
}

TextLabel* TextButton::getLabel(size_t index) const {
    return index < _labels.size() ? _labels[index].label.get() : nullptr;
}

void TextButton::setAnimation(std::unique_ptr<BasicAnimation> animation) {
    // The old animation is freed before its owner pointer is overwritten; the new one is bound to
    // the art, which is null for a button made without any.
    if (_animation && _animation.get() != animation.get()) _animation->free();
    _animation = std::move(animation);
    if (_animation) _animation->init(_sprite.get());
}

void TextButton::ensureFade() {
    if (!_animation) setAnimation(std::make_unique<FadeAnimation>());
}

void TextButton::show(Callback callback) {
    if (_visible) return;
    _callback = std::move(callback);
    visible = true;
    if (_sprite) _sprite->alpha = 0;
    // Without captions nothing would report completion, so the art is started directly.
    if (_labels.empty()) {
        showArt();
        return;
    }
    for (size_t i = 0; i < _labels.size(); ++i) {
        if (i == 0)
            _labels[i].label->show([this] { showArt(); });
        else
            _labels[i].label->show();
    }
}

void TextButton::showArt() {
    ensureFade();
    if (_sprite) _sprite->alpha = 1;
    _animation->show([this] { doCallback(); });
    _visible = true;
}

void TextButton::hide(Callback callback) {
    _callback = std::move(callback);
    ensureFade();
    if (!_visible) return;
    _animation->hide([this] {
        visible = false;
        doCallback();
    });
    for (auto& c : _labels)
        c.label->hide();
    _visible = false;
}

void TextButton::setEnable(bool v) {
    if (v == _enable) return;
    _enable = v;
    alpha = v ? 1 : 0.5;
    mouseEnabled = v;
    useHandCursor = v;
    // The handlers ignore events while disabled, so a leave or release in that time would be
    // missed; clearing both flags keeps a stale hover or press from surviving until the button is
    // enabled again.
    if (!v) _isOver = _isDown = false;
    refresh();
}

void TextButton::free() {
    // Done first, while the captions still have their text fields, so that refresh can return them
    // to the resting look.
    setEnable(false);
    for (auto& c : _labels)
        c.label->free();
    if (_sprite) removeChild(_sprite.get());
    if (_animation) _animation->free();
    _callback = nullptr;
    detach();
    eventClick.clear();
}

void TextButton::refresh() {
    // A press held outside the button shows frame 1, since frame 3 needs both flags.
    if (_sprite) _sprite->gotoAndStop(_isOver && _isDown ? 3 : _isOver ? 2 : 1);
    for (auto& c : _labels) {
        if (c.label->textField) c.label->textField->setTextColor(_isOver ? COLOR_OVER : COLOR_REST);
        // Set from restY rather than from the current y, so repeated refreshes while pressed do
        // not push the caption down further.
        c.label->y = c.restY + (_isOver && _isDown ? 2 : 0);
    }
}
