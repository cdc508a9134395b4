/*
 * Puts the basket's icon, caption, total and two buttons in a row and brings them in one after
 * another through _tm. Quantity, price and ability to pay can be set while hidden: they are stored
 * and take effect when the cart is shown. The quantity picks the icon's frame and the ghosted
 * look, while the ability to pay governs the buy button alone. Clicks leave as eventClickBuy and
 * eventClickClose.
 */
#include "game/gui/ShopCart.h"

#include "game/core/G.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GraphicButton.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PriceLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

ShopCart::ShopCart()
    : _icon(GuiArt::make(ICON_ART, 1)), _iconFade(std::make_unique<FadeAnimation>()),
      _caption(std::make_unique<TextMemo>(2, 10, 0x82E2A5, 5)), _price(std::make_unique<PriceLabel>(PriceLabel::BIG)),
      _btnClose(std::make_unique<GraphicButton>(GraphicButton::CLOSE)),
      _btnBuy(std::make_unique<GraphicButton>(GraphicButton::BUY)), _tm(std::make_unique<VorTaskManager>()) {
    _icon->x = 22;
    _icon->y = 18;
    _icon->visible = false;
    _icon->mouseEnabled = false;
    _iconFade->init(_icon.get());
    addChild(_icon.get());
    _caption->x = 50;
    _caption->y = 6;
    addChild(_caption.get());
    _price->x = 122;
    _price->y = 4;
    addChild(_price.get());
    _btnClose->x = 400;
    _btnClose->y = 18;
    addChild(_btnClose.get());
    _btnBuy->x = 440;
    _btnBuy->y = 18;
    addChild(_btnBuy.get());
    applyGhost();
}

ShopCart::~ShopCart() {
    // The queued tasks capture this and must not outlive it.
    _tm->clear();
    _iconFade->free();
}

// Handler, disabled state and ghosted look change together, so a disabled button sends no event.
void ShopCart::activateBuy(bool on) {
    if (on)
        _btnBuy->onClick = [this] { eventClickBuy.send(); };
    else
        _btnBuy->onClick = nullptr;
    _btnBuy->setDisable(!on);
    _btnBuy->setGhost(!on);
}

void ShopCart::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    BasicElement::show(std::move(callback));
    // setCanPay only stores its flag while the cart is hidden, so the button is brought up to date
    // here.
    activateBuy(_canPay);
    _tm->clear();
    _tm->addInstantTask([this] {
        // Read when the task runs, so a setGhost made after show still counts.
        _icon->alpha = _ghost ? 0.5 : 1;
        _iconFade->show();
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        // In the language of the moment.
        _caption->setValue(G::getText ? G::getText("txt_goods_for_pay") : "txt_goods_for_pay");
        _caption->show();
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] { _price->show(); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        // The handler is attached once the button has come in; clicks before that send nothing.
        _btnClose->show([this] { _btnClose->onClick = [this] { eventClickClose.send(); }; });
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        _btnBuy->show();
        // Runs as the buy button starts to appear, after four pauses of 0.1 s.
        doCallback();
    });
}

void ShopCart::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    BasicElement::hide(std::move(callback));
    // Removed at once, not in the queue, so no click is sent while the cart closes.
    _btnClose->onClick = nullptr;
    _btnBuy->onClick = nullptr;
    // Drops what is left of an unfinished entrance, which would bring parts in again after the
    // hide.
    _tm->clear();
    _tm->addInstantTask([this] { _iconFade->hide(); });
    _tm->addInstantTask([this] { _caption->hide(); });
    _tm->addInstantTask([this] { _price->hide(); });
    _tm->addInstantTask([this] { _btnClose->hide(); });
    _tm->addInstantTask([this] {
        _btnBuy->hide();
        doCallback();
    });
}

void ShopCart::free() {
    _tm->clear();
    _iconFade->free();
    _btnClose->free();
    _btnBuy->free();
    detach();
}

void ShopCart::setGhost(bool v) {
    _ghost = v;
    applyGhost();
}

void ShopCart::applyGhost() {
    const double a = _ghost ? 0.5 : 1;
    // A fade under way or a hidden icon keeps its alpha; show sets it before the icon appears.
    if (!_iconFade->running()) _icon->alpha = _icon->visible ? a : _icon->alpha;
    _caption->setGhost(_ghost);
    _price->setGhost(_ghost);
}

void ShopCart::setQuantity(int32_t units) {
    _quantity = units;
    // Frame 1 is for an empty basket and frame 4 for three units. A count outside the clip's
    // frames leaves the frame as it was.
    if (units + 1 >= 1 && units + 1 <= _icon->totalFrames()) _icon->gotoAndStop(units + 1);
    setGhost(units <= 0);
}

uint32_t ShopCart::price() const {
    return _price->value();
}

void ShopCart::setPrice(uint32_t total) {
    _price->setValue(total);
    if (_visible) {
        // PriceLabel ignores a show while it is shown, so it is hidden first to make the new total
        // type in.
        _price->hide();
        _price->show();
    }
}

void ShopCart::setCanPay(bool v) {
    if (v == _canPay) return;
    _canPay = v;
    if (!_visible) return;
    // The button is touched only when its state differs from the new flag.
    if (v && _btnBuy->disable()) activateBuy(true);
    if (!v && !_btnBuy->disable()) activateBuy(false);
}
