#pragma once
// The health bar of the heads-up display.
// So far only what the game core calls; the bar itself comes with the display.
class HealthBar {
public:
    virtual ~HealthBar() = default;
    // Shows the health against the total health.
    virtual void update(double health, double totalHealth) = 0;
};
