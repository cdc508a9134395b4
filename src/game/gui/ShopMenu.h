#pragma once
// The shop overlay: one instance for the run, opened by a shop terminal of the level over
// the stopped world. Four slots of goods and the basket; the player adds units while the
// coins held at opening cover them, then pays once or closes. Paying takes the coins at
// once; the terminal's delivery function runs once the overlay has closed.
//
// One delivery per deal, whatever the timing: the deal keeps the delivery function it was
// paid under, and it runs exactly once, at the end of the closing or, should the shop be
// opened again while its closing art still plays, at that opening's reset (before the
// terminal reads its goods again).
#include "game/gui/BasicMenu.h"
#include "game/interfaces/IShopOverlay.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class PriceLabel;
class ShopCart;
class ShopItem;
class ShopMediator;
class TextLabel;

class ShopMenu : public BasicMenu, public IShopOverlay {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x82E2A5;
    static constexpr int32_t SLOTS = 4;
    static constexpr int OPENED_FRAME = 20; // the terminal art stops here; the closing follows
    static constexpr const char* SOUND_TERMINAL = "terminal_sound";

    enum class State { CLOSED, OPENING, BUILDING, OPEN, CLOSING };

    // Throws "ShopMenu is a Singleton class. For initialize ShopMenu use getInstance()
    // method." when the overlay exists.
    ShopMenu();
    ~ShopMenu() override;

    // The one overlay, made on the first call (and set as IShopOverlay::instance()).
    static ShopMenu* getInstance();
    // Destroys the overlay getInstance made (at the end of the run, and in tests).
    static void destroyInstance();

    bool isVisible() const override;
    void reset() override;
    void addItem(int32_t slot, uint32_t kind, uint32_t price, uint32_t quantity, const std::string& name) override;
    void show(Callback callback = nullptr) override;
    // Closes the open overlay; the callback runs once the closing art has ended.
    void hide(Callback callback = nullptr) override;
    std::vector<uint32_t> basketContents() const override;
    // The overlay is never freed: it lives for the run.
    void free() override {}

    State state() const { return _state; }
    ShopItem* item(int32_t slot) const;
    ShopCart* cart() const { return _cart.get(); }
    ShopMediator* mediator() const { return _mediator.get(); }
    PriceLabel* cashLabel() const { return _cashLabel.get(); }
    rt::MovieClip* terminalArt() const { return _bg.get(); }
    rt::MovieClip* closeButton() const { return _btnOff.get(); }
    TextLabel* caption() const { return _caption.get(); }
    // Whether a paid deal still waits for its delivery.
    bool deliveryPending() const { return static_cast<bool>(_pendingDelivery); }

    // The close button's click (ButtonShopOff_mc).
    void onClickOff();

private:
    void build();
    void onBuy();
    void closeWithoutPaying();
    void closed();
    void deliver();
    void attachCloseButton(bool on);
    bool advanceArt(int lastFrame);

    State _state = State::CLOSED;
    Callback _keptCallback;
    std::function<void()> _pendingDelivery;
    std::vector<uint32_t> _dealBasket;

    std::unique_ptr<rt::MovieClip> _fade, _bg, _borders, _btnOff;
    std::unique_ptr<FadeAnimation> _fadeAnim, _bordersAnim;
    std::unique_ptr<TextLabel> _caption, _cashCaption;
    std::unique_ptr<PriceLabel> _cashLabel;
    std::array<std::unique_ptr<ShopItem>, SLOTS> _slots;
    std::unique_ptr<ShopCart> _cart;
    std::vector<BasicElement*> _items; // the four slots, then the cart
    std::unique_ptr<ShopMediator> _mediator;
    int _offIds[3] = {0, 0, 0};
    bool _offDown = false;

    static bool _made;
};
