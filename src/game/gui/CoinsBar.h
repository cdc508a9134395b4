#pragma once
// The coin counter of the heads-up display.
// So far only what the game registry calls; the bar itself comes with the display.
#include <cstdint>

class CoinsBar {
public:
    virtual ~CoinsBar() = default;
    // Shows the number with thousands commas; with the highlight the text flashes light
    // green for 0.2 seconds.
    virtual void update(int32_t coins, bool highlight = false) = 0;
};
