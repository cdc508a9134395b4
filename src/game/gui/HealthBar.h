#pragma once
// The hero's health bar on the heads-up display: a red bar over an orange one on a dark
// background, a right-aligned label and the health icon. A loss shows at once in front while
// the orange trail glides after it; the label reads the value times 100, the fraction cut
// off, 0 when negative (100 at full health).
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}
class IconGui;
class StatusBar;
class TextGui;

class HealthBar : public BasicElement {
public:
    HealthBar();
    ~HealthBar() override;

    // Shows the health against the total health.
    virtual void update(double health, double totalHealth);

    StatusBar* front() const { return _front.get(); }
    StatusBar* back() const { return _back.get(); }
    TextGui* label() const { return _label.get(); }

    // The label's text for a value: int(value x 100), 0 when negative.
    static int32_t percent(double value);

protected:
    // For stand-ins that replace every operation: builds no parts.
    struct NoParts {};
    explicit HealthBar(NoParts);
    // The bar with another front bar and icon (the armour bar).
    HealthBar(uint32_t frontKind, uint32_t iconFrame);

private:
    std::unique_ptr<rt::MovieClip> _background;
    std::unique_ptr<StatusBar> _back, _front;
    std::unique_ptr<TextGui> _label;
    std::unique_ptr<IconGui> _icon;
};
