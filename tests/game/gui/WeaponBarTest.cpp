/*
 * Drives a WeaponBar from outside and reads back what it displays: two weapon slots that take
 * turns, and a row of pips for the weapons owned. setWeapon fills the slot that is not current,
 * then either swaps the two at once or slides them past each other while frame() steps the time.
 * Until a slide has ended, the outgoing slot stays current and other weapons are refused, so calls
 * must be spaced by frames. The weapons are locals of each test and are destroyed before TearDown
 * releases the bar.
 */
#include "HudFixture.h"

#include "game/gui/TextGui.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "runtime/MovieClip.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class WeaponBarTest : public HudFixture {
protected:
    // The base set-up runs first so that the bar is built in a ready fixture; TearDown goes the
    // opposite way and drops the bar before the base cleans up.
    void SetUp() override {
        HudFixture::SetUp();
        bar = std::make_unique<WeaponBar>();
    }
    void TearDown() override {
        bar.reset();
        HudFixture::TearDown();
    }
    // Both counts are written over whatever make() gave, so a weapon made with the kind alone has
    // 0 in each.
    std::unique_ptr<BasicWeapon> weapon(uint32_t kind, int32_t charger = 0, int32_t supply = 0) {
        auto w = BasicWeapon::make(kind);
        w->charger = charger;
        w->supply = supply;
        return w;
    }
    // The slot is looked up at the call. A reference kept from before a swap goes on naming the
    // old slot, so call this again after each setWeapon that succeeds.
    const WeaponBar::Slot& shown() { return bar->slot(bar->currentSlot()); }
    // Looks at the icon and the charger only; where the supply matters, the tests check its parent
    // themselves.
    bool attached(const WeaponBar::Slot& s) { return s.icon->parent() == bar.get() && s.charger->parent() == bar.get(); }
    // Frames come in pip order, so comparing the whole vector checks the length of the row as
    // well.
    std::vector<int> pipFrames() {
        std::vector<int> f;
        for (int32_t i = 0; i < bar->pipsNum(); ++i)
            f.push_back(bar->getPip(i)->currentFrame());
        return f;
    }
    std::unique_ptr<WeaponBar> bar;
};

TEST_F(WeaponBarTest, StartsWithTheFirstSlotShowingFrameOne) {
    EXPECT_EQ(bar->currentSlot(), 1);
    EXPECT_TRUE(attached(bar->slot(1)));
    EXPECT_EQ(bar->slot(1).icon->currentFrame(), 1);
    EXPECT_EQ(bar->slot(2).icon->parent(), nullptr);
    EXPECT_EQ(bar->slot(2).supply->parent(), nullptr);
    EXPECT_EQ(bar->pipsNum(), 0);
}

// Slot 1 is current at the start, so the first weapon goes into slot 2.
TEST_F(WeaponBarTest, InstantSetFillsTheOtherSlotAndSwapsAtOnce) {
    auto ak = weapon(ShopData::WEAPON_AK47, 30, 90);
    EXPECT_TRUE(bar->setWeapon(ak.get(), true));
    EXPECT_EQ(bar->currentSlot(), 2);
    EXPECT_FALSE(bar->sliding());
    const WeaponBar::Slot& s = shown();
    EXPECT_TRUE(attached(s));
    EXPECT_EQ(bar->slot(1).icon->parent(), nullptr);
    EXPECT_EQ(s.icon->currentFrame(), ak->uiIconFrame);
    EXPECT_EQ(s.icon->x, 0);
    EXPECT_EQ(s.icon->alpha, 1);
    EXPECT_EQ(s.charger->text(), "30");
    EXPECT_EQ(s.supply->text(), "/90");
    EXPECT_EQ(s.supply->color(), WeaponBar::SUPPLY_COLOR);
    EXPECT_EQ(s.charger->x, ak->chargerX);
    EXPECT_EQ(s.charger->y, ak->chargerY);
    // Both counters share chargerX as their horizontal place.
    EXPECT_EQ(s.supply->x, ak->chargerX);
    EXPECT_TRUE(s.charger->visible);
    bar->setCharger(12);
    bar->setSupply(40);
    EXPECT_EQ(s.charger->text(), "12");
    EXPECT_EQ(s.supply->text(), "/40");
}

TEST_F(WeaponBarTest, SlideRefusesNewWeaponsUntilTheFrameAfterItEndsInTenFrames) {
    auto pistol = weapon(ShopData::WEAPON_WALTHER_P99, 8, 16);
    auto ak = weapon(ShopData::WEAPON_AK47, 30, 90);
    auto mp5 = weapon(ShopData::WEAPON_MP5, 25, 50);
    // This puts the pistol in slot 2, which leaves slot 1 to receive the AK-47 in the slide.
    ASSERT_TRUE(bar->setWeapon(pistol.get(), true));
    int slid = 0;
    ASSERT_TRUE(bar->setWeapon(ak.get(), false, [&] { ++slid; }));
    EXPECT_TRUE(bar->sliding());
    EXPECT_EQ(bar->currentSlot(), 2) << "the outgoing slot stays current until the slide ends";
    const WeaponBar::Slot& incoming = bar->slot(1);
    EXPECT_EQ(incoming.icon->x, 80);
    EXPECT_EQ(incoming.icon->alpha, 0);
    EXPECT_TRUE(attached(incoming));

    // The refusal is tried before each step, so it covers the state after 0 to 9 frames. The
    // refused call brings a callback that adds 100, which would show in slid if it ever ran. As
    // slid is still 0 on entering the tenth round and 1 after it, the accepted callback belongs to
    // exactly the tenth frame.
    for (int f = 1; f <= 10; ++f) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(bar->setWeapon(mp5.get(), false, [&] { slid += 100; }));
        EXPECT_EQ(incoming.icon->currentFrame(), ak->uiIconFrame) << "a refused weapon changes nothing";
        EXPECT_EQ(slid, 0);
        frame();
    }
    EXPECT_EQ(slid, 1) << "called back in the tenth frame";
    EXPECT_EQ(bar->currentSlot(), 1);
    EXPECT_EQ(incoming.icon->x, 0);
    EXPECT_EQ(incoming.icon->alpha, 1);
    EXPECT_EQ(incoming.charger->x, ak->chargerX);
    EXPECT_EQ(bar->slot(2).icon->parent(), nullptr);
    EXPECT_EQ(bar->slot(2).supply->parent(), nullptr);
    EXPECT_FALSE(bar->setWeapon(mp5.get())) << "still refused in the frame of the last step";
    // One more frame is needed: the tenth has already switched the current slot, but sliding()
    // turns false only here.
    frame();
    EXPECT_FALSE(bar->sliding());
    EXPECT_TRUE(bar->setWeapon(mp5.get(), true));
    EXPECT_EQ(slid, 1);
    // Further frames must not repeat the callback of the finished slide.
    frame(20);
    EXPECT_EQ(slid, 1);
}

TEST_F(WeaponBarTest, DuringASlideEachSlotsCountersFollowItsIconAtTheOffsetOfItsOwnWeapon) {
    auto ak = weapon(ShopData::WEAPON_AK47, 30, 90);       // chargerX 91
    auto pistol = weapon(ShopData::WEAPON_WALTHER_P99, 8); // chargerX 47
    // With equal offsets the checks below could not tell whose weapon a counter follows.
    ASSERT_NE(ak->chargerX, pistol->chargerX);
    ASSERT_TRUE(bar->setWeapon(ak.get(), true));
    ASSERT_TRUE(bar->setWeapon(pistol.get()));
    const WeaponBar::Slot& out = bar->slot(2);
    const WeaponBar::Slot& in = bar->slot(1);
    double outX = 0, inX = 80, outAlpha = 1;
    // Nine frames only, because the tenth puts the icon straight on its final place: easing alone
    // would leave it at 80 * 0.7^10, about 2.26, and not at 0.
    for (int f = 1; f <= 9; ++f) {
        SCOPED_TRACE(f);
        frame();
        // Each frame keeps 0.7 of the distance left. The outgoing icon heads for -80, so it goes
        // 0, -24, -40.8; the incoming one heads for 0, so it goes 80, 56, 39.2.
        outX = -80 + 0.7 * (outX + 80);
        inX *= 0.7;
        // Opacity is cut down to whole 256ths at every step: 1 becomes 153/256 (from 153.6), then
        // 91/256 (from 91.8). Without the floor the values would drift from the bar's.
        outAlpha = std::floor(outAlpha * 0.6 * 256) / 256;
        EXPECT_NEAR(out.icon->x, outX, 1e-9);
        EXPECT_NEAR(in.icon->x, inX, 1e-9);
        EXPECT_DOUBLE_EQ(out.icon->alpha, outAlpha);
        for (TextGui* l : {out.charger.get(), out.supply.get()}) {
            EXPECT_NEAR(l->x, out.icon->x + ak->chargerX, 1e-9);
            EXPECT_EQ(l->alpha, out.icon->alpha);
        }
        for (TextGui* l : {in.charger.get(), in.supply.get()}) {
            EXPECT_NEAR(l->x, in.icon->x + pistol->chargerX, 1e-9);
            EXPECT_EQ(l->alpha, in.icon->alpha);
        }
    }
    // Counters set during the slide go to the outgoing slot.
    bar->setCharger(29);
    // Slot 2 is still current after nine frames; the incoming slot keeps the 8 it was filled with.
    EXPECT_EQ(out.charger->text(), "29");
    EXPECT_EQ(in.charger->text(), "8");
}

TEST_F(WeaponBarTest, MeleeWeaponsShowNoCounters) {
    auto sword = weapon(ShopData::WEAPON_SWORD);
    auto pistol = weapon(ShopData::WEAPON_WALTHER_P99, 8, 16);
    ASSERT_TRUE(sword->melee);
    ASSERT_TRUE(bar->setWeapon(sword.get(), true));
    EXPECT_FALSE(shown().charger->visible);
    EXPECT_FALSE(shown().supply->visible);
    ASSERT_TRUE(bar->setWeapon(pistol.get(), true));
    EXPECT_TRUE(shown().charger->visible);
    EXPECT_TRUE(shown().supply->visible);
    // A null weapon is refused and the pistol stays on show.
    EXPECT_FALSE(bar->setWeapon(nullptr, true));
    EXPECT_EQ(shown().icon->currentFrame(), pistol->uiIconFrame);
}

TEST_F(WeaponBarTest, ReserveFlashTurnsBackAfterATenthOfASecondFromTheLastFlash) {
    auto ak = weapon(ShopData::WEAPON_AK47, 30, 90);
    bar->setWeapon(ak.get(), true);
    TextGui* supply = shown().supply.get();
    bar->setSupply(120, true);
    EXPECT_EQ(supply->text(), "/120");
    EXPECT_EQ(supply->color(), WeaponBar::FLASH_COLOR);
    frame(2);
    // The second flash comes two frames after the first. Three frames later, five have passed
    // since the first flash, more than 0.1 s at 35 frames a second, yet the colour still holds, so
    // the time is counted anew from the latest flash.
    bar->setSupply(150, true);
    frame(3);
    EXPECT_EQ(supply->color(), WeaponBar::FLASH_COLOR);
    framesUntil([&] { return supply->color() == WeaponBar::SUPPLY_COLOR; }, 10);
    EXPECT_EQ(supply->color(), WeaponBar::SUPPLY_COLOR);
}

// Counting pips from 0, pip i shows frame 9 when empty, i + 1 when owned and i + 5 when in hand:
// the second pip goes 9, 2, 6.
TEST_F(WeaponBarTest, PipsShowEmptyOwnedAndTheOneInHand) {
    bar->setMax(3);
    ASSERT_EQ(bar->pipsNum(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->getPip(i)->x, 16 * i);
        EXPECT_EQ(bar->getPip(i)->y, 55);
        EXPECT_EQ(bar->getPip(i)->parent(), bar.get());
    }
    EXPECT_EQ(bar->getPip(3), nullptr);
    EXPECT_EQ(bar->getPip(-1), nullptr);
    struct Step {
        const char* what;
        int call; // 0 setMax, 1 setNumOfExistWeapons, 2 setCurWeaponIndex
        int32_t n;
        std::vector<int> frames;
    } steps[] = {
        {"empty", 0, 3, {9, 9, 9}},
        {"two owned", 1, 2, {1, 2, 9}},
        {"second in hand", 2, 1, {1, 6, 9}},
        {"first in hand", 2, 0, {5, 2, 9}},
        {"an index without a pip", 2, 7, {1, 2, 9}},
        {"four owned grows the row", 1, 4, {1, 2, 3, 4}},
        {"fourth in hand", 2, 3, {1, 2, 3, 8}},
        {"rebuilt", 0, 2, {9, 9}},
    };
    // The steps build on each other on one bar. Growing to four owned leaves none in hand because
    // index 7 is still set from the step before, and the last setMax clears both owned and in-hand
    // pips.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.call == 0) bar->setMax(s.n);
        if (s.call == 1) bar->setNumOfExistWeapons(s.n);
        if (s.call == 2) bar->setCurWeaponIndex(s.n);
        EXPECT_EQ(pipFrames(), s.frames);
    }
    int children = bar->numChildren();
    bar->setMax(0);
    // The last step left two pips, hence the difference of 2.
    EXPECT_EQ(bar->numChildren(), children - 2) << "old pips leave the display";
}

} // namespace
