/*
 * Shows one text field through an animation and tracks whether it counts as shown. show and hide
 * flip the flag as soon as the animation starts, not when it ends, and pass the stored callback on
 * to its completion.
 */
#include "game/gui/TextLabel.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiFonts.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"

#include <utility>

TextLabel::TextLabel(int size, uint32_t colour, const std::string& font)
    : fontSize(size), fontColor(colour), _caret(std::make_unique<rt::Shape>()),
      _field(GuiFonts::makeField(size, colour, font)) {
    mouseEnabled = false;
    mouseChildren = false;
    // Added before the text field so that the caret layer lies beneath the text.
    addChild(_caret.get());
    textField = _field.get();
    addChild(textField);
    VorG::track(this, font + "," + std::to_string(colour) + "," + std::to_string(size));
}

TextLabel::~TextLabel() {
    if (_animation) _animation->free();
}

void TextLabel::show(Callback callback) {
    if (_visible) return;
    _callback = std::move(callback);
    _visible = true;
    if (!_animation) setAnimation(std::make_unique<FadeAnimation>());
    _animation->show([this] { doCallback(); });
}

void TextLabel::hide(Callback callback) {
    if (!_visible || !_animation) return;
    _callback = std::move(callback);
    _visible = false;
    _animation->hide([this] { doCallback(); });
}

void TextLabel::reset() {
    if (textField) textField->setText("");
    _visible = false;
}

void TextLabel::setGhost(bool v) {
    _ghost = v;
    apply();
}

void TextLabel::setDisable(bool v) {
    _disable = v;
    apply();
}

void TextLabel::apply() {
    // Both setters end here and rewrite opacity and colour together, so the colour given to the
    // constructor gives way to 0x82E2A5 or 0xFF18A9 at the first call of either.
    alpha = _ghost ? 0.5 : 1;
    if (textField) textField->setTextColor(_disable ? 0xFF18A9 : 0x82E2A5);
}

void TextLabel::free() {
    detach();
    if (_animation) _animation->free();
    _callback = nullptr;
    if (textField) removeChild(textField);
    // _field still owns the field until destruction; the null tells reset, apply and the owner's
    // code that the label has been freed.
    textField = nullptr;
}
