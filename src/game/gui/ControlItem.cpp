/*
 * Builds a callout from a line sprite and two labels and reveals it in two stages: the item's own
 * fade runs first, and its callback then makes both labels opaque and starts their typing. The
 * caption and value are set through init before the show, because the labels' places are worked
 * out from the text.
 */
#include "game/gui/ControlItem.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace {
constexpr double VALUE_Y = -12; // the value line's top; the caption lies ten pixels above
}

ControlItem::ControlItem(int frame) : _frame(frame), _sprite(GuiArt::make(ART, frame)) {
    mouseEnabled = false;
    mouseChildren = false;
    addChild(_sprite.get());
    _titleText = std::make_unique<TextLabel>(8);
    _valueText = std::make_unique<TextLabel>(8);
    _titleText->y = VALUE_Y - 10;
    _valueText->y = VALUE_Y;
    for (auto* l : {_titleText.get(), _valueText.get()}) {
        l->setAnimation(std::make_unique<PrintTextAnimation>());
        l->alpha = 0;
        addChild(l);
    }
    setAnimation(std::make_unique<FadeAnimation>());
}

ControlItem::~ControlItem() {
    if (_animation) _animation->free();
}

void ControlItem::init(const std::string& caption, const std::string& value) {
    _titleText->textField->setText(caption);
    _valueText->textField->setText(value);
    // The text must be set first, since its width decides x. At frame 3 a text 30 pixels wide gets
    // x = -31 and ends just left of the origin, while at frame 6 it starts at -2.
    for (auto* l : {_titleText.get(), _valueText.get()})
        l->x = _frame <= 4 ? -(l->textField->textWidth() + 1) : -2;
}

void ControlItem::show(Callback) {
    if (_visible) return;
    _visible = true;
    if (_animation)
        _animation->show([this] {
            for (auto* l : {_titleText.get(), _valueText.get()}) {
                l->alpha = 1;
                l->show();
            }
        });
}

void ControlItem::hide(Callback) {
    if (!_visible) return;
    _visible = false;
    if (_animation) _animation->hide();
}

void ControlItem::free() {
    if (_sprite) removeChild(_sprite.get());
    _titleText->free();
    _valueText->free();
    if (_animation) _animation->free();
    detach();
}
