#pragma once
// The weapon bar of the heads-up display: two slots, each an icon with a clip counter and a
// reserve counter, of which one shows the weapon in hand; a new weapon goes into the other
// slot, at once or sliding in from the right while the old one slides out to the left and
// fades (10 frames). Under them a row of pips tells the weapon slots of the hero: empty,
// owned, and the one in hand.
#include "game/gui/BasicElement.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {
class MovieClip;
}
class BasicWeapon;
class TextGui;
class VorTaskManager;

class WeaponBar : public BasicElement {
public:
    static constexpr uint32_t SUPPLY_COLOR = 0x9A9678;
    static constexpr uint32_t FLASH_COLOR = 0xB8F930;
    static constexpr int PIP_EMPTY = 9; // the pip clip's frames: 1-4 owned, 5-8 in hand, 9 empty

    struct Slot {
        std::unique_ptr<rt::MovieClip> icon; // IconsWeaponsBig_mc at the weapon's uiIconFrame
        std::unique_ptr<TextGui> charger;    // rounds in the clip
        std::unique_ptr<TextGui> supply;     // "/" and the rounds in reserve
        double labelOffset = 0;              // the counters' x from the icon's
    };

    WeaponBar();
    ~WeaponBar() override;

    // Replaces the pips by that many empty ones, 16 pixels apart.
    virtual void setMax(int32_t slots);
    // Pips 0 to count - 1 show owned (more pips are made first when there are fewer).
    virtual void setNumOfExistWeapons(int32_t count);
    // Every pip that is not empty shows owned, then the pip of the index shows in hand.
    virtual void setCurWeaponIndex(int32_t index);
    // Shows the weapon: at once, or sliding its icon in and calling onSlid when the slide
    // ends. False, changing nothing, while a slide of its own still runs (until the frame
    // after its last step), and for no weapon.
    virtual bool setWeapon(const BasicWeapon* weapon, bool instant = false, std::function<void()> onSlid = {});
    // The rounds in the clip and in reserve of the slot in hand (the outgoing one while a
    // slide runs); a highlighted reserve flashes light green for 0.1 seconds.
    virtual void setCharger(int32_t rounds);
    virtual void setSupply(int32_t rounds, bool highlight = false);

    // 1 or 2.
    int32_t currentSlot() const { return _current; }
    const Slot& slot(int32_t n) const { return _slots[n == 2 ? 1 : 0]; }
    bool sliding() const;
    int32_t pipsNum() const { return int32_t(_pips.size()); }
    // The pip at the index, or none.
    rt::MovieClip* getPip(int32_t index) const;

protected:
    // For stand-ins that replace every operation: builds no parts.
    struct NoParts {};
    explicit WeaponBar(NoParts);

private:
    Slot& slotAt(int32_t n) { return _slots[n == 2 ? 1 : 0]; }
    void attach(Slot& s);
    void detach(Slot& s);
    bool slide();

    std::array<Slot, 2> _slots;
    int32_t _current = 1;
    std::function<void()> _onSlid;
    std::unique_ptr<VorTaskManager> _slideTm, _flashTm;
    std::vector<std::unique_ptr<rt::MovieClip>> _pips;
};
