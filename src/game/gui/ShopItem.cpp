/*
 * Builds one slot of goods from an icon, price, name, unit dots and add button, and keeps their
 * look in step with the disable and ghost flags. init fills the slot and marks it as existing,
 * which show requires. setDisable and setGhost store their flag and run updateLook, which passes
 * the flags on to the children. A click on the add button takes one unit off the dots and reports
 * it; the listener then decides the flags anew.
 */
#include "game/gui/ShopItem.h"

#include "game/core/G.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GraphicButton.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PriceLabel.h"
#include "game/gui/QuantityLabel.h"
#include "game/gui/TextMemo.h"
#include "game/helpers/ShopData.h"
#include "runtime/MovieClip.h"

#include <algorithm>
#include <utility>

namespace {
constexpr double NAME_X = 60, NAME_Y = 26, LINE_STEP = 10;
}

ShopItem::ShopItem()
    : _icon(GuiArt::make(ICONS_ART, 1)), _iconFade(std::make_unique<FadeAnimation>()),
      _itemPrice(std::make_unique<PriceLabel>(PriceLabel::SMALL)), _itemName(std::make_unique<TextMemo>(3, 16, 0x82E2A5, 5)),
      _itemQuantity(std::make_unique<QuantityLabel>()), _btnAdd(std::make_unique<GraphicButton>(GraphicButton::ADD)) {
    _icon->x = 26;
    _icon->y = 34;
    _icon->visible = false;
    _icon->mouseEnabled = false;
    _iconFade->init(_icon.get());
    addChild(_icon.get());
    _itemPrice->x = NAME_X;
    _itemPrice->y = 0;
    addChild(_itemPrice.get());
    _itemName->x = NAME_X;
    _itemName->y = NAME_Y;
    addChild(_itemName.get());
    _itemQuantity->x = NAME_X + 2;
    addChild(_itemQuantity.get());
    _btnAdd->x = 236;
    _btnAdd->y = 34;
    _btnAdd->onClick = [this] { onAdd(); };
    addChild(_btnAdd.get());
}

ShopItem::~ShopItem() {
    _iconFade->free();
}

uint32_t ShopItem::price() const {
    return _itemPrice->value();
}

uint32_t ShopItem::quantity() const {
    return _itemQuantity->value();
}

void ShopItem::init(uint32_t kind, uint32_t price, uint32_t quantity, const std::string& name) {
    if (kind == ShopData::NONE) return;
    _itemKind = kind;
    _itemPrice->setValue(price);
    _itemName->setValue(G::getText ? G::getText(name) : name);
    // The name is set before its lines are counted below: one line puts the dots at 26 + 10 + 4 =
    // 40, two lines at 50. An empty name still counts as one line.
    _itemQuantity->setValue(quantity);
    // The dots stand under the name, lower when it takes two lines or more.
    _itemQuantity->y = NAME_Y + LINE_STEP * std::max(1, _itemName->numLines()) + 4;
    _exists = true;
    updateLook();
}

void ShopItem::setDisable(bool v) {
    _disable = v;
    updateLook();
}

void ShopItem::setGhost(bool v) {
    _ghost = v;
    updateLook();
}

void ShopItem::updateLook() {
    _itemPrice->setDisable(_disable);
    _btnAdd->setDisable(_disable);
    _itemName->setDisable(_disable);
    _itemQuantity->setDisable(_disable);
    _itemPrice->setGhost(_ghost);
    _itemName->setGhost(_ghost);
    _icon->gotoAndStop(ShopData::getItemFrame(_itemKind, _disable));
    // While the icon's fade runs, the alpha is left to it.
    if (!_iconFade->running()) _icon->alpha = _ghost ? 0.5 : 1;
    if (_ghost) {
        _btnAdd->onClick = nullptr;
        _btnAdd->hide();
    } else if (!_btnAdd->onClick) {
        // Leaving the ghost state brings back only the click handler; the button itself appears
        // with the next show.
        _btnAdd->onClick = [this] { onAdd(); };
    }
}

void ShopItem::onAdd() {
    // Tested before the units, so a click on a disabled slot reports the refusal and takes
    // nothing.
    if (_disable) {
        eventCantAdd.send();
        return;
    }
    if (quantity() == 0) return;
    // The unit goes before the report, so a listener reading quantity() sees the new count: with 1
    // left it finds 0 and can ghost the slot.
    _itemQuantity->setValue(quantity() - 1);
    eventClickAdd.send();
}

void ShopItem::show(Callback callback) {
    if (_visible || !_exists) return;
    _visible = true;
    BasicElement::show(std::move(callback));
    _icon->alpha = _ghost ? 0.5 : 1;
    _iconFade->show([this] { doCallback(); });
    _itemPrice->show();
    _itemName->show();
    _itemQuantity->show();
    if (!_ghost) _btnAdd->show();
}

void ShopItem::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    BasicElement::hide(std::move(callback));
    _iconFade->hide([this] { doCallback(); });
    _itemPrice->hide();
    _itemName->hide();
    _itemQuantity->hide();
    _btnAdd->hide();
}

void ShopItem::free() {
    _iconFade->free();
    _btnAdd->free();
    detach();
}
