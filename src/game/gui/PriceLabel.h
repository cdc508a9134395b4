#pragma once
// A coin and a number: the prices of the shop's slots (SMALL: font "second", the number
// fades in) and the cash and basket total (BIG: font "main", the number types in).
// Disabled it reads red with the red coin; ghosted, half transparent. blink() flashes it
// red and white five times (the cash when the coins do not cover a unit).
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class TextLabel;
class VorTaskManager;

class PriceLabel : public BasicElement {
public:
    static constexpr uint32_t SMALL = 1;
    static constexpr uint32_t BIG = 2;
    static constexpr uint32_t COLOR_NORMAL = 0x82E2A5;
    static constexpr uint32_t COLOR_RED = 0xFF18A9;
    static constexpr uint32_t COLOR_WHITE = 0xFFFFFF;
    static constexpr const char* COIN_ART = "CoinIcon_mc";

    explicit PriceLabel(uint32_t kind);
    ~PriceLabel() override;

    uint32_t value() const { return _value; }
    void setValue(uint32_t v);
    bool disable() const { return _disable; }
    void setDisable(bool v);
    bool ghost() const { return _ghost; }
    void setGhost(bool v);

    // Only when not shown: the look, then the number and the coin appear; the callback
    // follows the coin's fade.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void blink();
    void free() override;

    uint32_t kind() const { return _kind; }
    TextLabel* label() const { return _label.get(); }
    rt::MovieClip* coin() const { return _coin.get(); }
    bool blinking() const;

private:
    void applyLook();

    uint32_t _kind;
    uint32_t _value = 0;
    bool _disable = false, _ghost = false;
    std::unique_ptr<rt::MovieClip> _coin;
    std::unique_ptr<FadeAnimation> _coinFade;
    std::unique_ptr<TextLabel> _label;
    std::unique_ptr<VorTaskManager> _tm;
};
