/*
 * Drives the shop overlay through whole visits: a Terminal offers goods, the tests add units, then
 * pay or leave, and the frames run until the shop has closed. The slots work on their own copy of
 * the stock and the mediator on its own count of the cash. Paying takes the coins at once, but the
 * terminal's stock changes only when its callback reads the basket, normally at the end of the
 * closing. Most cases therefore check the state at the press and again at CLOSED.
 */
#include "ShopFixture.h"

#include "game/gui/PriceLabel.h"
#include "game/gui/QuantityLabel.h"
#include "game/gui/ShopMediator.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <stdexcept>

using shoptest::Terminal;

namespace {

// Kinds must not be 0, since a good of kind 0 leaves its slot empty.
constexpr uint32_t PISTOL = 2, AK = 4, AIDKIT = 300, ARMOR = 301, AK_AMMO = 104;

TEST_F(ShopTest, OpensOverTheStoppedWorldAndIsVisibleOnlyOnceBuilt) {
    Terminal t({{AK, 10, 1, "txt_weapon_ak47"}}, 7);
    G::numCoins = 25;
    ASSERT_TRUE(t.open());
    EXPECT_FALSE(world->isStarted());
    EXPECT_EQ(shop()->parent(), &flow);
    EXPECT_EQ(shop()->state(), ShopMenu::State::OPENING);
    // The terminal art plays up to its frame 20, then the content comes one piece a step.
    const int opened = framesUntil([this] { return shop()->state() == ShopMenu::State::BUILDING; });
    EXPECT_EQ(shop()->terminalArt()->currentFrame(), ShopMenu::OPENED_FRAME);
    // The opening art advances one frame per step, so the count of steps equals the frame reached.
    // Skipped or doubled art frames would break this even if the final frame were right.
    EXPECT_EQ(opened, ShopMenu::OPENED_FRAME);
    // The terminal uses isVisible() to decide whether it may open the shop, and it stays false
    // through both OPENING and BUILDING.
    EXPECT_FALSE(shop()->isVisible());
    framesUntil([this] { return shop()->isVisible(); });
    ASSERT_TRUE(shop()->isVisible());
    // The caption's key ends in the terminal's id, here 7.
    EXPECT_EQ(shop()->caption()->textField->text(), "txt_shop_terminal7");
    EXPECT_EQ(shop()->cashLabel()->value(), 25u);
    EXPECT_EQ(shop()->mediator()->cash, 25u);
    EXPECT_NE(shop()->closeButton()->parent(), nullptr);
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "terminal_sound"), 1);
}

TEST_F(ShopTest, SlotRulesFollowTheCoinsLeft) {
    struct Case {
        const char* name;
        int32_t coins;
        std::vector<Terminal::Good> goods;
        std::vector<int32_t> adds;         // slots added, in order
        std::vector<bool> disabled, ghost; // per slot, after the adds
        std::vector<uint32_t> basket;
    };
    // A slot is ghosted when it has no units left, and disabled when it has units but costs more
    // than the coins left. The two do not overlap: an empty slot priced 7 with no coins is
    // ghosted, not disabled. In the last case 12 coins buy two pistols for 10, the third is
    // refused with 2 left, two units of ammo take the rest and the third is refused at 0.
    const std::vector<Case> cases = {
        {"no coins: priced slots with units are disabled, a free one and an empty one are not",
         0,
         {{PISTOL, 5, 3, "a"}, {AIDKIT, 0, 2, "b"}, {ARMOR, 7, 0, "c"}},
         {},
         {true, false, false},
         {false, false, true},
         {}},
        {"a price equal to the coins can be added; then every priced slot is disabled",
         10,
         {{AK, 10, 2, "a"}, {PISTOL, 3, 1, "b"}, {AIDKIT, 0, 2, "c"}},
         {0},
         {true, true, false},
         {false, false, false},
         {AK}},
        {"free goods go until their units run out; the last unit ghosts the slot",
         0,
         {{AIDKIT, 0, 2, "a"}},
         {0, 0, 0},
         {false},
         {true},
         {AIDKIT, AIDKIT}},
        {"the total never exceeds the coins",
         12,
         {{PISTOL, 5, 9, "a"}, {AK_AMMO, 1, 9, "b"}},
         {0, 0, 0, 1, 1, 1},
         {true, true},
         {false, false},
         {PISTOL, PISTOL, AK_AMMO, AK_AMMO}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Terminal t(c.goods);
        openWith(t, c.coins);
        for (int32_t slot : c.adds)
            add(slot);
        for (size_t i = 0; i < c.goods.size(); ++i) {
            EXPECT_EQ(shop()->item(int32_t(i))->disable(), c.disabled[i]) << "slot " << i;
            EXPECT_EQ(shop()->item(int32_t(i))->ghost(), c.ghost[i]) << "slot " << i;
        }
        EXPECT_EQ(shop()->mediator()->basket(), c.basket);
        // Checked apart from the basket, because the rule on the total must hold whatever goods
        // were picked.
        EXPECT_LE(shop()->mediator()->totalPrice(), uint32_t(c.coins));
        EXPECT_EQ(shop()->cart()->quantity(), int32_t(c.basket.size()));
        press(shop()->cart()->btnClose());
        // The cases share one overlay, so each visit has to reach CLOSED before the next terminal
        // opens it.
        framesUntil([this] { return shop()->state() == ShopMenu::State::CLOSED; });
    }
}

TEST_F(ShopTest, AddingWithoutCoinsSoundsDisabledThenClickAndBlinksTheCash) {
    Terminal t({{PISTOL, 5, 3, "txt_weapon_walther_p99"}});
    openWith(t, 0);
    // Opening the shop has already made sounds, so only those from this index on belong to the
    // press.
    const size_t before = played().size();
    add(0);
    std::vector<std::string> sounds = played();
    ASSERT_EQ(sounds.size(), before + 2);
    // The order matters: the refusal is heard from the slot's handling before the button's own
    // click.
    EXPECT_EQ(sounds[before], "button_disabled");
    EXPECT_EQ(sounds[before + 1], "button_click");
    EXPECT_TRUE(shop()->cashLabel()->blinking());
    EXPECT_TRUE(shop()->mediator()->basket().empty());
    EXPECT_EQ(shop()->item(0)->quantity(), 3u);
    // Five red-and-white flashes of 0.1 s, then the normal look again.
    frame(40);
    EXPECT_FALSE(shop()->cashLabel()->blinking());
    EXPECT_EQ(shop()->cashLabel()->label()->textField->textColor(), PriceLabel::COLOR_NORMAL);
    EXPECT_EQ(shop()->cashLabel()->coin()->currentFrame(), 1);
}

TEST_F(ShopTest, TheBuyButtonIsInertUntilTheFirstUnitAndPaysOnceWhenPressedTwice) {
    Terminal t({{AK, 20, 2, "txt_weapon_ak47"}});
    openWith(t, 50);
    GraphicButton* buy = shop()->cart()->btnBuy();
    EXPECT_TRUE(buy->ghost());
    // Gives the button time to settle at half opacity, so that the exact comparison holds.
    frame(20);
    EXPECT_DOUBLE_EQ(buy->alpha, 0.5);
    // press() calls the button's handlers directly, past the stage, so the ghosted button has to
    // refuse the click itself.
    press(buy);
    EXPECT_EQ(G::numCoins, 50);
    add(0);
    EXPECT_FALSE(buy->ghost());
    EXPECT_FALSE(buy->disable());
    press(buy);
    // The second press lands when the shop is already closing. Charging again would leave 50 - 20
    // - 20 = 10 coins instead of 30 and play the sound twice.
    press(buy);
    EXPECT_EQ(G::numCoins, 30);
    EXPECT_EQ(gui.coins.shown, std::vector<int32_t>{30});
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "buy_items"), 1);
    EXPECT_EQ(t.closes, 1);
    EXPECT_FALSE(shop()->isVisible());
    EXPECT_TRUE(t.deliveries.empty()) << "the delivery waits for the end of the closing";
    framesUntil([this] { return shop()->state() == ShopMenu::State::CLOSED; });
    EXPECT_EQ(shop()->parent(), nullptr);
    ASSERT_EQ(t.deliveries.size(), 1u);
    EXPECT_EQ(t.deliveries[0], std::vector<uint32_t>{AK});
    // Two units less the one delivered. The terminal lowers its own stock in the callback, so this
    // also shows that the callback ran just once.
    EXPECT_EQ(t.goods[0].quantity, 1u);
    EXPECT_TRUE(world->isStarted());
}

TEST_F(ShopTest, TheWorldStartsAfterTheClosingPauseAndTheDisplayShowsAgain) {
    Terminal t({{AK, 20, 2, "x"}});
    openWith(t, 0);
    const int shows = gui.shows;
    press(shop()->cart()->btnClose());
    EXPECT_FALSE(shop()->isVisible());
    EXPECT_EQ(shop()->closeButton()->parent(), nullptr);
    // Cash, four slots, cart and borders one a frame, then 0.5 s: about 25 frames.
    frame(20);
    // Seven one-frame steps and 0.5 s at 35 frames a second make about 24.5 frames, so 20 is still
    // too early. The check below allows fewer than 15 more.
    EXPECT_FALSE(world->isStarted());
    const int started = framesUntil([this] { return world->isStarted(); });
    EXPECT_LT(started, 15);
    EXPECT_EQ(gui.shows, shows + 1);
    EXPECT_NE(shop()->parent(), nullptr) << "the closing art still plays";
    framesUntil([this] { return shop()->state() == ShopMenu::State::CLOSED; });
    EXPECT_EQ(shop()->terminalArt()->currentFrame(), shop()->terminalArt()->totalFrames());
    EXPECT_EQ(shop()->parent(), nullptr);
}

TEST_F(ShopTest, ClosingAfterAddingDeductsAndDeliversNothingAndTheNextVisitShowsTheStockAgain) {
    Terminal t({{AK, 5, 3, "a"}, {AIDKIT, 2, 1, "b"}});
    openWith(t, 40);
    add(0, 2);
    add(1);
    EXPECT_EQ(shop()->item(0)->quantity(), 1u);
    // Calls the close handler directly instead of pressing a button; the listener must still hear
    // it at once.
    shop()->onClickOff();
    EXPECT_EQ(t.closes, 1);
    framesUntil([this] { return shop()->state() == ShopMenu::State::CLOSED; });
    EXPECT_EQ(G::numCoins, 40);
    EXPECT_TRUE(t.deliveries.empty());
    EXPECT_TRUE(gui.coins.shown.empty());
    openWith(t, 40);
    // The slot had dropped to 1, but unpaid units never reach the terminal's stock, so the new
    // visit reads 3 again.
    EXPECT_EQ(shop()->item(0)->quantity(), 3u);
    EXPECT_EQ(shop()->item(1)->quantity(), 1u);
    EXPECT_FALSE(shop()->item(1)->ghost());
    EXPECT_TRUE(shop()->mediator()->basket().empty());
}

TEST_F(ShopTest, QuantityTwelveShowsNineDotsAndNineUnitsAreSoldTheTerminalKeepingThree) {
    Terminal t({{AK_AMMO, 1, 12, "txt_ammo_ak47"}});
    openWith(t, 100);
    ShopItem* slot = shop()->item(0);
    EXPECT_EQ(slot->quantity(), 9u);
    // The dots light up over several frames, whereas quantity() already reads 9.
    framesUntil([slot] { return slot->itemQuantity()->litCount() == 9; }, 60);
    EXPECT_EQ(slot->itemQuantity()->litCount(), 9);
    EXPECT_FALSE(slot->itemQuantity()->isLit(9));
    // Ten presses for nine units: the tenth finds the slot ghosted and its handler gone, so the
    // basket stays at nine.
    add(0, 10);
    EXPECT_EQ(shop()->mediator()->basket().size(), 9u);
    EXPECT_TRUE(slot->ghost());
    EXPECT_EQ(slot->btnAdd()->onClick, nullptr);
    EXPECT_FALSE(slot->btnAdd()->isVisible());
    frame(60);
    EXPECT_EQ(slot->itemQuantity()->litCount(), 0);
    press(shop()->cart()->btnBuy());
    framesUntil([this] { return shop()->state() == ShopMenu::State::CLOSED; });
    // Nine units at 1 coin each: 100 - 9 = 91. The terminal keeps 12 - 9 = 3, because the cap
    // applies to what the shop shows and sells, not to the stock behind it.
    EXPECT_EQ(G::numCoins, 91);
    EXPECT_EQ(t.goods[0].quantity, 3u);
}

TEST_F(ShopTest, QuantityValuesAreCappedAtNine) {
    struct Case {
        uint32_t value, read;
    };
    QuantityLabel q;
    // The last value does not fit in a signed 32-bit integer. Compared as signed it would come out
    // negative and slip under the cap.
    for (Case c : std::vector<Case>{{0, 0}, {1, 1}, {9, 9}, {10, 9}, {12, 9}, {4000000000u, 9}}) {
        q.setValue(c.value);
        EXPECT_EQ(q.value(), c.read) << c.value;
    }
}

TEST_F(ShopTest, AnEmptyKindLeavesItsSlotEmptyAndTheOthersKeepTheirPlaces) {
    // The slot number is the good's position in this list, so the empty middle entry must not pull
    // the third one forward.
    Terminal t({{AK, 5, 1, "a"}, {0, 5, 1, "none"}, {AIDKIT, 5, 1, "c"}});
    openWith(t, 40);
    EXPECT_TRUE(shop()->item(0)->exists());
    EXPECT_FALSE(shop()->item(1)->exists());
    EXPECT_FALSE(shop()->item(1)->isVisible());
    EXPECT_TRUE(shop()->item(2)->isVisible());
    EXPECT_EQ(shop()->item(2)->kind(), AIDKIT);
    EXPECT_GT(shop()->item(2)->y, shop()->item(0)->y) << "slot 2 stays bottom left";
    EXPECT_EQ(shop()->item(2)->x, shop()->item(0)->x);
    // A slot number outside 0 to 3 changes nothing.
    shop()->addItem(4, ARMOR, 1, 1, "x");
    shop()->addItem(-1, ARMOR, 1, 1, "x");
    for (int32_t i = 0; i < ShopMenu::SLOTS; ++i)
        EXPECT_NE(shop()->item(i)->kind(), ARMOR);
}

TEST_F(ShopTest, ASecondOverlayCannotBeMade) {
    shop();
    try {
        ShopMenu second;
        FAIL() << "a second overlay was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ShopMenu is a Singleton class. For initialize ShopMenu use getInstance() method.");
    }
    // The failed construction must leave the registered instance alone, since terminals reach the
    // shop through it.
    EXPECT_EQ(IShopOverlay::instance(), shop());
}

// Opening the shop again while its closing art still plays, at any moment of the closing:
// the deal just paid is delivered exactly once, to the terminal it was paid at, with its own
// basket, before the terminal reads its stock for the new visit; the new visit works.
TEST_F(ShopTest, OpeningAgainWhileClosingNeitherLosesNorDoublesTheDelivery) {
    for (int at : {0, 1, 5, 12, 24, 28, 32}) {
        SCOPED_TRACE("opened again " + std::to_string(at) + " frames into the closing");
        // A fresh overlay for each moment, so nothing pending from the previous round can hide or
        // cause a second delivery.
        ShopMenu::destroyInstance();
        ShopMenu::getInstance();
        Terminal first({{AK, 10, 2, "a"}, {AIDKIT, 1, 5, "b"}}, 1);
        Terminal second({{ARMOR, 3, 1, "c"}}, 2);
        openWith(first, 30);
        add(0);
        add(1, 2);
        press(shop()->cart()->btnBuy());
        // One AK at 10 and two aid kits at 1 make 12, and 30 - 12 = 18. The delivery is still
        // pending here.
        EXPECT_EQ(G::numCoins, 18);
        frame(at);
        ASSERT_EQ(shop()->state(), ShopMenu::State::CLOSING);
        // The first terminal again (its goods read after the delivery), then the second.
        ASSERT_TRUE(first.open());
        ASSERT_EQ(first.deliveries.size(), 1u);
        EXPECT_EQ(first.deliveries[0], (std::vector<uint32_t>{AK, AIDKIT, AIDKIT}));
        EXPECT_EQ(shop()->item(0)->quantity(), 1u) << "the stock after the delivery";
        EXPECT_EQ(shop()->item(1)->quantity(), 3u);
        framesUntil([this] { return shop()->isVisible(); });
        ASSERT_TRUE(shop()->isVisible());
        // The first closing had a start of the world to come or already done. Neither may leave
        // the world running under the reopened shop.
        EXPECT_FALSE(world->isStarted());
        EXPECT_TRUE(shop()->item(0)->isVisible());
        EXPECT_EQ(shop()->cashLabel()->value(), 18u);
        framesUntil([this] { return shop()->cart()->btnClose()->onClick != nullptr; });
        // This visit closes unpaid: still one delivery, whatever runs afterwards.
        press(shop()->cart()->btnClose());
        frame(60);
        EXPECT_EQ(shop()->state(), ShopMenu::State::CLOSED);
        // A delivery left over from the first closing would show up here as a second entry.
        EXPECT_EQ(first.deliveries.size(), 1u);
        EXPECT_TRUE(world->isStarted());
        // The other terminal's visit after that delivers to it alone.
        openWith(second, G::numCoins);
        add(0);
        press(shop()->cart()->btnBuy());
        frame(at);
        if (shop()->state() == ShopMenu::State::CLOSING) {
            ASSERT_TRUE(second.open());
        }
        framesUntil([this] { return shop()->isVisible() || shop()->state() == ShopMenu::State::CLOSED; });
        // The second terminal's sale must not reach the first one's callback, which the shop held
        // on the earlier visits.
        EXPECT_EQ(first.deliveries.size(), 1u);
        ASSERT_EQ(second.deliveries.size(), 1u);
        EXPECT_EQ(second.deliveries[0], std::vector<uint32_t>{ARMOR});
        // The armour costs 3 of the 18 coins. Reopening must neither refund nor charge again.
        EXPECT_EQ(G::numCoins, 15);
        // Bounded at 60 frames because the shop may be closed by now, and then there might be no
        // handler to wait for.
        framesUntil([this] { return shop()->cart()->btnClose()->onClick != nullptr; }, 60);
        if (shop()->isVisible()) press(shop()->cart()->btnClose());
        frame(60);
        EXPECT_EQ(second.deliveries.size(), 1u);
    }
}

TEST_F(ShopTest, PressesOnTheAddButtonOnlyClickWhenReleasedOverIt) {
    // Used without a stage, by calling the pointer handlers in turn. Pressing moves the button
    // down by 2, from 10 to 12, and leaving it both restores y and drops the press, so a later
    // release does not click.
    GraphicButton b(GraphicButton::ADD);
    int clicks = 0;
    b.onClick = [&clicks] { ++clicks; };
    b.y = 10;
    b.pointerOver();
    EXPECT_EQ(b.sprite()->currentFrame(), 2);
    b.pointerDown();
    EXPECT_DOUBLE_EQ(b.y, 12);
    b.pointerOut();
    EXPECT_DOUBLE_EQ(b.y, 10);
    b.pointerUp();
    EXPECT_EQ(clicks, 0);
    b.setDisable(true);
    b.pointerOver();
    EXPECT_EQ(b.sprite()->currentFrame(), 3);
    b.pointerDown();
    b.pointerUp();
    // This is what lets an unaffordable slot answer a press by blinking the cash. Ghosting is the
    // stronger state: it stops the click as well.
    EXPECT_EQ(clicks, 1) << "a disabled button still reports its click";
    b.setGhost(true);
    EXPECT_FALSE(b.mouseEnabled);
    b.pointerDown();
    b.pointerUp();
    EXPECT_EQ(clicks, 1);
}

} // namespace
