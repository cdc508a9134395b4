#pragma once
// The weapon bar of the heads-up display: the weapon in hand with its icon, clip and reserve
// counters, the weapon slots, how many hold a weapon and the one in hand.
// So far only what the world and the hero call; the bar itself comes with the display.
#include <cstdint>
#include <functional>

class BasicWeapon;

class WeaponBar {
public:
    virtual ~WeaponBar() = default;
    virtual void setMax(int32_t slots) = 0;
    virtual void setNumOfExistWeapons(int32_t count) = 0;
    virtual void setCurWeaponIndex(int32_t index) = 0;
    // Shows the weapon: at once, or sliding its icon in and calling onSlid when the slide
    // ends. False, changing nothing, while a slide of its own still runs.
    virtual bool setWeapon(const BasicWeapon* weapon, bool instant = false, std::function<void()> onSlid = {}) = 0;
    // The rounds in the clip and in reserve; a highlighted reserve flashes briefly.
    virtual void setCharger(int32_t rounds) = 0;
    virtual void setSupply(int32_t rounds, bool highlight = false) = 0;
};
