#pragma once
// The coin row of the heads-up display: the coin icon and a left-aligned count with commas
// between groups of three digits. A highlighted update turns the count light green for 0.2
// seconds (a new highlight restarts that time). While the armour bar is shown the row stands
// 16 pixels lower: moving down it blinks out and fades back in, moving up it stays opaque.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>

class IconGui;
class MoveAnimation;
class TextGui;
class VorTaskManager;

class CoinsBar : public BasicElement {
public:
    static constexpr double X = 34, Y = 113; // its place on the HUD layer
    static constexpr double Y_LOW = 129;     // its place while the armour bar is shown
    static constexpr uint32_t COLOR = 0xFFFFFF;
    static constexpr uint32_t FLASH_COLOR = 0xB8F930;

    CoinsBar();
    ~CoinsBar() override;

    // Shows the number with thousands commas; with the highlight the text flashes light
    // green for 0.2 seconds.
    virtual void update(int32_t coins, bool highlight = false);
    // Moves the row down to (X, Y_LOW), from opacity 0; the armour bar's arrival.
    void show(Callback callback = nullptr) override;
    // Moves the row back up to (X, Y) at full opacity.
    void hide(Callback callback = nullptr) override;

    TextGui* label() const { return _label.get(); }
    IconGui* icon() const { return _icon.get(); }

protected:
    // For stand-ins that replace every operation: builds no parts.
    struct NoParts {};
    explicit CoinsBar(NoParts);

private:
    MoveAnimation* move() const;

    std::unique_ptr<IconGui> _icon;
    std::unique_ptr<TextGui> _label;
    std::unique_ptr<VorTaskManager> _tm;
};
