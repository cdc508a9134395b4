/*
 * Keeps a number and its coin in one look. setDisable and setGhost only store a flag, and
 * applyLook turns both flags into text colour, coin frame and opacity. show and hide run the label
 * and the coin side by side, and the end of the coin's fade triggers the callback. _tm serves only
 * blink, which sets colours and frames directly.
 */
#include "game/gui/PriceLabel.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorTaskManager.h"

#include <string>
#include <utility>

PriceLabel::PriceLabel(uint32_t kind)
    : _kind(kind), _coin(GuiArt::make(COIN_ART, 1)), _coinFade(std::make_unique<FadeAnimation>()),
      _label(std::make_unique<TextLabel>(16, COLOR_NORMAL, kind == SMALL ? TextLabel::SECOND : TextLabel::DEFAULT)),
      _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    _coin->x = 7;
    _coin->y = 12;
    _coin->visible = false;
    _coinFade->init(_coin.get());
    addChild(_coin.get());
    _label->x = 16;
    _label->visible = false;
    if (kind == BIG) _label->setAnimation(std::make_unique<PrintTextAnimation>());
    addChild(_label.get());
    setValue(0);
}

PriceLabel::~PriceLabel() {
    _tm->clear();
    _coinFade->free();
}

void PriceLabel::setValue(uint32_t v) {
    _value = v;
    _label->textField->setText(std::to_string(v));
    // Measured after the text is set, so the box follows the number's length with 10 pixels to
    // spare.
    _label->textField->boxWidth = _label->textField->textWidth() + 10;
}

void PriceLabel::setDisable(bool v) {
    _disable = v;
    applyLook();
}

void PriceLabel::setGhost(bool v) {
    _ghost = v;
    applyLook();
}

void PriceLabel::applyLook() {
    _label->textField->setTextColor(_disable ? COLOR_RED : COLOR_NORMAL);
    _coin->gotoAndStop(_disable ? 2 : 1);
    // Opacity is left alone while hidden, as show sets it anyway. A running fade is changing the
    // coin's alpha, so the coin is skipped until it ends.
    if (_visible) {
        const double a = _ghost ? 0.5 : 1;
        _label->alpha = a;
        if (!_coinFade->running()) _coin->alpha = a;
    }
}

void PriceLabel::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    BasicElement::show(std::move(callback));
    applyLook();
    // Typed or faded in again from the value set now.
    _label->alpha = _ghost ? 0.5 : 1;
    _label->reset();
    // Typing empties the field and a hide may stop it halfway, so the whole number is written
    // again before the label takes it.
    setValue(_value);
    _label->show();
    _coin->alpha = _ghost ? 0.5 : 1;
    _coinFade->show([this] { doCallback(); });
}

void PriceLabel::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    BasicElement::hide(std::move(callback));
    // Ends a blink under way, which would otherwise go on recolouring the label.
    _tm->clear();
    _label->hide();
    _coinFade->hide([this] { doCallback(); });
}

// Five rounds of 0.05 s red and 0.05 s white take 0.5 s. A call during a blink starts it over.
void PriceLabel::blink() {
    _tm->clear();
    for (int i = 0; i < 5; ++i) {
        _tm->addInstantTask([this] {
            _label->textField->setTextColor(COLOR_RED);
            _coin->gotoAndStop(2);
        });
        _tm->addPause(0.05);
        _tm->addInstantTask([this] {
            _label->textField->setTextColor(COLOR_WHITE);
            _coin->gotoAndStop(3);
        });
        _tm->addPause(0.05);
    }
    _tm->addInstantTask([this] {
        _label->textField->setTextColor(COLOR_NORMAL);
        _coin->gotoAndStop(_disable ? 2 : 1);
    });
}

bool PriceLabel::blinking() const {
    return _tm->isStarted();
}

void PriceLabel::free() {
    _tm->clear();
    _coinFade->free();
    detach();
}
