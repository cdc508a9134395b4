/*
 * Keeps one main text field as the source of the text and, on demand, two coloured copies that
 * take its place while hovered. Setters store a flag and call refresh, which alone decides which
 * fields are visible. The fade is made at the first show unless an animation was set before, and a
 * label without one ignores hide.
 */
#include "game/gui/AnimatedLabel.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiFonts.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <utility>

// The caret layer is added first and so lies beneath the text. Mouse input is off, so the label
// does not take events from what lies under it.
AnimatedLabel::AnimatedLabel(int size, uint32_t colour, const std::string& font)
    : _fontSize(size), _fontColor(colour), _fontName(font), _caret(std::make_unique<rt::Shape>()),
      _mainLabel(GuiFonts::makeField(size, colour, font)) {
    mouseEnabled = false;
    mouseChildren = false;
    addChild(_caret.get());
    addChild(_mainLabel.get());
}

AnimatedLabel::~AnimatedLabel() {
    if (_animation) _animation->free();
}

void AnimatedLabel::show(Callback callback) {
    if (_visible) return;
    _callback = std::move(callback);
    _visible = true;
    if (!_animation) setAnimation(std::make_unique<FadeAnimation>());
    _animation->show([this] { doCallback(); });
}

void AnimatedLabel::hide(Callback callback) {
    if (!_visible || !_animation) return;
    _callback = std::move(callback);
    _visible = false;
    _animation->hide([this] { doCallback(); });
}

void AnimatedLabel::free() {
    detach();
    if (_animation) _animation->free();
    _callback = nullptr;
    // Drops the hover copies too; the main field stays, so text() still works after free.
    setCanChangeState(false);
}

std::string AnimatedLabel::text() const {
    return _mainLabel->text();
}

void AnimatedLabel::setText(const std::string& text) {
    _mainLabel->setText(text);
    if (_firstLabel) _firstLabel->setText(text);
    if (_secondLabel) _secondLabel->setText(text);
}

double AnimatedLabel::textWidth() const {
    return _mainLabel->textWidth();
}

void AnimatedLabel::setTextWidth(double w) {
    // The copies get the same box width, or their text would be laid out differently from the main
    // field's.
    _mainLabel->boxWidth = w;
    if (_firstLabel) _firstLabel->boxWidth = w;
    if (_secondLabel) _secondLabel->boxWidth = w;
}

double AnimatedLabel::textHeight() const {
    return _mainLabel->textHeight();
}

void AnimatedLabel::setCanChangeState(bool v) {
    // Without this check a second call with true would replace copies that are still children.
    if (v == _canChangeState) return;
    _canChangeState = v;
    if (v) {
        _secondLabel = GuiFonts::makeField(_fontSize, HOVER_RIGHT, _fontName);
        _secondLabel->x = _mainLabel->x + 1;
        _firstLabel = GuiFonts::makeField(_fontSize, HOVER_LEFT, _fontName);
        _firstLabel->x = _mainLabel->x - 1;
        for (auto* f : {_secondLabel.get(), _firstLabel.get()}) {
            f->y = _mainLabel->y;
            f->boxWidth = _mainLabel->boxWidth;
            f->setText(_mainLabel->text());
            addChild(f); // the 0xFFE886 copy ends above the other
        }
    } else {
        // The copies leave the display list before they are destroyed; the refresh below then
        // makes the main field visible again, even if it was hidden by a hover.
        for (auto* f : {_firstLabel.get(), _secondLabel.get()})
            if (f && f->parent() == this) removeChild(f);
        _firstLabel.reset();
        _secondLabel.reset();
    }
    refresh();
}

void AnimatedLabel::setIsOver(bool v) {
    // Stored even without copies, so that a later setCanChangeState(true) shows the hover at once.
    _isOver = v;
    refresh();
}

void AnimatedLabel::setDisable(bool v) {
    _disable = v;
    refresh();
}

void AnimatedLabel::refresh() {
    // Set before the early return, so a disabled label is dimmed with or without copies.
    alpha = _disable ? 0.5 : 1;
    if (!_firstLabel) {
        _mainLabel->visible = true;
        return;
    }
    // The copies show what the main field shows now (it may be typing).
    _firstLabel->setText(_mainLabel->text());
    _secondLabel->setText(_mainLabel->text());
    _mainLabel->visible = !_isOver;
    _firstLabel->visible = _secondLabel->visible = _isOver;
}
