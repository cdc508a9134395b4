#pragma once
// The armour bar of the heads-up display: the health bar's look with a blue bar and the
// armour icon (150 at full armour). It lies on the HUD layer only while shown: showing fades
// it in from 10 pixels above its place while the coin row blinks out and comes back 16 pixels
// lower; hiding slides it up and out, moves the coin row back and takes the bar off the layer
// when its movement ends. A show while a hide still moves keeps the bar on the layer.
#include "game/gui/HealthBar.h"

class CoinsBar;
class MoveAnimation;

class ArmorBar : public HealthBar {
public:
    static constexpr double Y = 113;        // its place on the HUD layer
    static constexpr double Y_HIDDEN = 103; // where it fades in from and out to

    // coinRow moves down while the bar is shown; hudLayer is where the bar is attached while
    // shown (either may be none).
    explicit ArmorBar(CoinsBar* coinRow = nullptr, rt::DisplayObject* hudLayer = nullptr);
    ~ArmorBar() override;

    // Unless shown; the callback runs when the bar has arrived.
    void show(Callback callback = nullptr) override;
    // Unless hidden; the callback runs when the bar has left the layer.
    void hide(Callback callback = nullptr) override;

    CoinsBar* coinRow = nullptr;
    rt::DisplayObject* hudLayer = nullptr;

protected:
    explicit ArmorBar(NoParts);

private:
    MoveAnimation* move() const;
};
