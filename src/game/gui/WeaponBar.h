#pragma once
// The weapon bar of the heads-up display: the weapon slots, how many hold a weapon and
// the one in hand.
// So far only what the game core calls; the bar itself comes with the display.
#include <cstdint>

class WeaponBar {
public:
    virtual ~WeaponBar() = default;
    virtual void setMax(int32_t slots) = 0;
    virtual void setNumOfExistWeapons(int32_t count) = 0;
    virtual void setCurWeaponIndex(int32_t index) = 0;
};
