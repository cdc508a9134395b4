#pragma once
// One slot of the shop: the good's icon, its price, its name, the units left as dots and
// the add button. Disabled (the coins left do not cover it) its texts turn red and its
// icon grey; ghosted (no units left) it turns half transparent and loses its add button.
// The add button reports "clickAdd" (a unit taken) or, while disabled, "cantAdd".
#include "game/gui/BasicElement.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class GraphicButton;
class PriceLabel;
class QuantityLabel;
class TextMemo;

class ShopItem : public BasicElement {
public:
    static constexpr const char* CLICK_ADD = "clickAdd";
    static constexpr const char* CANT_ADD = "cantAdd";
    static constexpr const char* ICONS_ART = "ShopIcons_mc";

    ShopItem();
    ~ShopItem() override;

    // Sent with no arguments.
    VorEvent eventClickAdd;
    VorEvent eventCantAdd;

    // Nothing for kind 0; otherwise the slot holds the good this visit.
    void init(uint32_t kind, uint32_t price, uint32_t quantity, const std::string& name);
    uint32_t kind() const { return _itemKind; }
    uint32_t price() const;
    uint32_t quantity() const;

    bool exists() const { return _exists; }
    void setExists(bool v) { _exists = v; }
    bool disable() const { return _disable; }
    void setDisable(bool v);
    bool ghost() const { return _ghost; }
    void setGhost(bool v);

    // Only when not shown and holding goods; the callback follows the icon's fade.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    // The add button's click.
    void onAdd();

    rt::MovieClip* icon() const { return _icon.get(); }
    PriceLabel* itemPrice() const { return _itemPrice.get(); }
    TextMemo* itemName() const { return _itemName.get(); }
    QuantityLabel* itemQuantity() const { return _itemQuantity.get(); }
    GraphicButton* btnAdd() const { return _btnAdd.get(); }

private:
    void updateLook();

    uint32_t _itemKind = 0;
    bool _exists = false, _disable = false, _ghost = false;
    std::unique_ptr<rt::MovieClip> _icon;
    std::unique_ptr<FadeAnimation> _iconFade;
    std::unique_ptr<PriceLabel> _itemPrice;
    std::unique_ptr<TextMemo> _itemName;
    std::unique_ptr<QuantityLabel> _itemQuantity;
    std::unique_ptr<GraphicButton> _btnAdd;
};
