#pragma once
// The rules of one visit to the shop: the coins held at opening (`cash`), the basket (one
// kind per unit, in the order added) and its total, which slots may take a unit, and the
// one payment of the visit. Units can be added while their price is at most the cash less
// the total, so the total never exceeds the cash.
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <vector>

class ShopCart;
class ShopItem;

class ShopMediator {
public:
    static constexpr const char* CLOSE_SHOP = "closeShop";
    static constexpr const char* BUY_ITEMS = "buyItems";
    static constexpr const char* DO_NOT_ENOUGH_MONEY = "doNotEnoughMoney";
    static constexpr const char* SOUND_BUY = "buy_items";

    ShopMediator() = default;
    ShopMediator(const ShopMediator&) = delete;
    ShopMediator& operator=(const ShopMediator&) = delete;

    // Sent with no arguments.
    VorEvent eventCloseShop;
    VorEvent eventBuyItems;
    VorEvent eventDoNotEnoughMoney;

    uint32_t cash = 0;

    // The slot's add reports lead here (the slot must outlive the mediator's use of it).
    void registerItem(ShopItem* item);
    // The cart's close and buy buttons lead here.
    void registerCart(ShopCart* cart);
    // An empty basket, total 0, the cart unpayable with total and count 0, no deal.
    void reset();
    // Disables the slots the cash left does not cover and ghosts those without units; a
    // basket with a unit makes the cart payable.
    void updateItems();

    const std::vector<uint32_t>& basket() const { return _basket; }
    uint32_t totalPrice() const { return _totalPrice; }
    bool isDeal() const { return _isDeal; }

    // The cart's buy: once a visit, takes the total from the coins held and reports the deal.
    void buy();

private:
    void onAdd(ShopItem* item);

    std::vector<ShopItem*> _items;
    ShopCart* _cart = nullptr;
    std::vector<uint32_t> _basket;
    uint32_t _totalPrice = 0;
    bool _isDeal = false;
};
