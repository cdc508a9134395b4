/*
 * Keeps the bill of a visit. Each add report puts the slot's kind in the basket and its price on
 * the total, shows both on the cart, then weighs the slots again against the cash left. buy turns
 * that total into one payment until reset opens a new bill.
 */
#include "game/gui/ShopMediator.h"

#include "game/core/G.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/ShopCart.h"
#include "game/gui/ShopItem.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"

void ShopMediator::registerItem(ShopItem* item) {
    if (!item) return;
    _items.push_back(item);
    item->eventClickAdd.addListener([this, item](const VorEvent::Args&) { onAdd(item); });
    item->eventCantAdd.addListener([this](const VorEvent::Args&) { eventDoNotEnoughMoney.send(); });
}

void ShopMediator::registerCart(ShopCart* cart) {
    _cart = cart;
    if (!cart) return;
    cart->eventClickClose.addListener([this](const VorEvent::Args&) { eventCloseShop.send(); });
    cart->eventClickBuy.addListener([this](const VorEvent::Args&) { buy(); });
}

void ShopMediator::reset() {
    _basket.clear();
    _totalPrice = 0;
    _isDeal = false;
    if (_cart) {
        _cart->setCanPay(false);
        _cart->setPrice(0);
        _cart->setQuantity(0);
    }
}

void ShopMediator::updateItems() {
    // Signed 64-bit values keep the subtraction from wrapping. Cash 50 and total 30 leave 20: a
    // price of 20 still fits, 21 disables the slot.
    const int64_t left = int64_t(cash) - int64_t(_totalPrice);
    for (ShopItem* item : _items) {
        if (!item->exists()) continue;
        const bool none = item->quantity() == 0;
        // A slot without units is ghosted but not disabled, whatever its price.
        item->setDisable(!none && int64_t(item->price()) > left);
        item->setGhost(none);
    }
    if (_cart && !_basket.empty()) _cart->setCanPay(true);
}

void ShopMediator::onAdd(ShopItem* item) {
    _basket.push_back(item->kind());
    _totalPrice += item->price();
    if (_cart) {
        _cart->setPrice(_totalPrice);
        _cart->setQuantity(int32_t(_basket.size()));
    }
    updateItems();
}

void ShopMediator::buy() {
    if (_isDeal || _basket.empty()) return;
    // Marked first: whatever the deal's listeners do, it is paid once.
    _isDeal = true;
    G::numCoins -= int32_t(_totalPrice);
    if (G::gameGui && G::gameGui->coinsBar) G::gameGui->coinsBar->update(G::numCoins, false);
    if (VorG::sound) VorG::sound->play(SOUND_BUY);
    // Sent last, so listeners find the coins already taken and the basket still filled.
    eventBuyItems.send();
}
