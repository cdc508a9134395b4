#pragma once
// The shop's basket: a cart icon that counts the units, the caption "goods for the pay =",
// the total and the close and buy buttons. Half transparent while empty; the buy button
// answers only while the basket can be paid.
#include "game/gui/BasicElement.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class GraphicButton;
class PriceLabel;
class TextMemo;
class VorTaskManager;

class ShopCart : public BasicElement {
public:
    static constexpr const char* CLICK_CLOSE = "clickClose";
    static constexpr const char* CLICK_BUY = "clickBuy";
    static constexpr const char* ICON_ART = "CartIcon_mc";

    ShopCart();
    ~ShopCart() override;

    // Sent with no arguments.
    VorEvent eventClickClose;
    VorEvent eventClickBuy;

    // Only when not shown: the buy button made active or inactive by canPay, then icon,
    // caption, total, close and buy button one after the other.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool ghost() const { return _ghost; }
    void setGhost(bool v);
    int32_t quantity() const { return _quantity; }
    void setQuantity(int32_t units);
    uint32_t price() const;
    void setPrice(uint32_t total);
    bool canPay() const { return _canPay; }
    void setCanPay(bool v);

    rt::MovieClip* icon() const { return _icon.get(); }
    TextMemo* caption() const { return _caption.get(); }
    PriceLabel* total() const { return _price.get(); }
    GraphicButton* btnClose() const { return _btnClose.get(); }
    GraphicButton* btnBuy() const { return _btnBuy.get(); }

private:
    void activateBuy(bool on);
    void applyGhost();

    std::unique_ptr<rt::MovieClip> _icon;
    std::unique_ptr<FadeAnimation> _iconFade;
    std::unique_ptr<TextMemo> _caption;
    std::unique_ptr<PriceLabel> _price;
    std::unique_ptr<GraphicButton> _btnClose, _btnBuy;
    std::unique_ptr<VorTaskManager> _tm;
    int32_t _quantity = 0;
    bool _ghost = true, _canPay = false;
};
