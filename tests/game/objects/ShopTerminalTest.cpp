// The shop terminal with its goods from the layout and the delivery cabinet that makes the
// bought goods and swings its doors open.
#include "LevelObjectsFixture.h"

#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "game/helpers/ShopData.h"
#include "game/interfaces/IShopOverlay.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/ShopStorage.h"
#include "game/objects/ShopStoragePart.h"
#include "game/objects/ShopTerminal.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingStuff.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The overlay as the terminal sees it: records what it is given, closes on demand.
class FakeShop : public IShopOverlay {
public:
    struct Slot {
        int32_t slot;
        uint32_t kind, price, quantity;
        std::string name;
    };
    // What the terminal offered at its last opening, in the order of the calls; reset() empties it
    // but leaves the basket alone.
    std::vector<Slot> slots;
    std::vector<uint32_t> basket;
    bool shown = false;
    int resets = 0, shows = 0;

    bool isVisible() const override { return shown; }
    void reset() override {
        ++resets;
        slots.clear();
    }
    void addItem(int32_t slot, uint32_t kind, uint32_t price, uint32_t quantity, const std::string& name) override {
        slots.push_back({slot, kind, price, quantity, name});
    }
    // The callback passed in is ignored, so a test decides itself when the shop closes.
    void show(std::function<void()>) override {
        ++shows;
        shown = true;
    }
    std::vector<uint32_t> basketContents() const override { return basket; }
    // The player pays for the basket (or just closes): the event at once, the delivery after.
    void close(std::vector<uint32_t> bought) {
        // Hidden before the event goes out, so that listeners already see a closed shop. An empty
        // purchase ends after the event, with no delivery and the basket as it was.
        shown = false;
        IShopOverlay::eventCloseShop().send();
        if (bought.empty()) return;
        // Filled before the callback, because the delivery it starts reads the basket through
        // basketContents().
        basket = std::move(bought);
        // The callback is moved out of the member before it runs, so it can set a new one without
        // disturbing the call in progress.
        if (auto cb = std::move(terminalCallback)) cb();
    }
};

class ShopTerminalTest : public LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        looks.install();
        doubles::installThingLooks();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        models.add(ModelCollection::SHOP_STORAGE, ModelCollection::SHOP_STORAGE);
        // The shared pointer refers to a member of this fixture and is therefore cleared in
        // TearDown, before that member is destroyed.
        IShopOverlay::instance() = &shop;
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
        hero = Player::make(100, 470);
        world->player = hero;
        hero->isControlled = true;
        // A few frames let the hero settle on the ground before a test begins.
        frame(5);
    }
    void TearDown() override {
        IShopOverlay::instance() = nullptr;
        LevelObjectsTest::TearDown();
    }
    // Replaces the carried weapons, which decide what default ammunition a terminal can offer. The
    // list of kinds must not be empty, since the first one is taken in hand.
    void arm(std::vector<uint32_t> kinds) {
        hero->weaponList.clear();
        for (uint32_t k : kinds)
            hero->weaponList.push_back(BasicWeapon::make(k));
        hero->weaponIndex = 0;
        // The weapon in hand is one of the new list (the old records are gone).
        hero->updateEquipment();
    }
    // Wraps each record in an optional, the form setItems takes; each slot made here is filled.
    static std::vector<std::optional<ItemRecord>> goods(std::vector<ItemRecord> list) {
        std::vector<std::optional<ItemRecord>> out;
        for (auto& r : list)
            out.emplace_back(r);
        return out;
    }
    // Slots without goods are kept as NONE, so an index here is the slot's number in the terminal.
    static std::vector<uint32_t> kinds(const ShopTerminal& t) {
        std::vector<uint32_t> out;
        for (const auto& e : t.items())
            out.push_back(e.kind);
        return out;
    }
    // Existing pick-ups of class T in the objects layer.
    template <class T> int things() const {
        // Objects no longer in use may still be in the group, so only those that exist are
        // counted.
        int n = 0;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* t = dynamic_cast<T*>(o)) n += t->exists;
        return n;
    }

    doubles::HeroLooks looks;
    FakeShop shop;
    Player* hero = nullptr;
};

TEST_F(ShopTerminalTest, GoodsComeFromTheLayoutAndOnlyDeliverableKindsAreOffered) {
    arm({ShopData::WEAPON_AK47});
    ShopTerminal* t = ShopTerminal::make(600, 470);
    // The coin and the spade cannot be delivered; their slots turn to NONE but stay in place, and
    // the armor keeps index 3.
    t->setItems(goods({{"aidkit", 3, 40}, {"coin", 5, 1}, {"weaponSpade", 1, 10}, {"armor", 2, 90}}));
    EXPECT_EQ(kinds(*t), (std::vector<uint32_t>{ShopData::AIDKIT, ShopData::NONE, ShopData::NONE, ShopData::ARMOR}));
    EXPECT_EQ(t->items()[0].quantity, 3);
    EXPECT_EQ(t->items()[0].price, 40);
    EXPECT_EQ(t->items()[3].price, 90);

    const std::vector<const char*> undeliverable = {"coin", "trophyBelt", "keyYellow", "weaponWench",
                                                    "weaponSpade", "weaponPick", "nonsense"};
    for (const char* key : undeliverable) {
        // Each call replaces the previous goods, so slot 0 holds the key being tried.
        t->setItems(goods({{key, 1, 1}}));
        EXPECT_EQ(t->items()[0].kind, ShopData::NONE) << key;
    }
}

TEST_F(ShopTerminalTest, DefaultAmmunitionNeverRepeatsAnEarlierSlotAndWithNothingLeftStaysEmpty) {
    // Two of the three weapons use ammunition, kinds 102 and 105; the one between them uses none.
    // Three default slots therefore have two kinds to share, and the third stays empty.
    arm({ShopData::WEAPON_WALTHER_P99, ShopData::WEAPON_WENCH, ShopData::WEAPON_MP5});
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The multiplier spreads the small loop numbers over the whole 32-bit range; unsigned
        // arithmetic wraps around by definition, so the overflow is harmless.
        VorMathTestHook::seed(seed * 2654435761u);
        ShopTerminal* t = ShopTerminal::make(600, 470);
        t->setItems(goods({{"ammoDefault", 2, 5}, {"ammoDefault", 2, 5}, {"ammoDefault", 2, 5}, {"ammoMP5", 1, 5}}));
        const auto k = kinds(*t);
        // Which gun's ammunition comes first is left to chance, so both orders pass.
        EXPECT_TRUE((k[0] == 102 && k[1] == 105) || (k[0] == 105 && k[1] == 102)) << seed;
        EXPECT_EQ(k[2], ShopData::NONE); // both carried kinds are taken already
        EXPECT_EQ(k[3], ShopData::AMMO_MP5); // an explicit record may repeat one
        t->kill();
    }
    // With a single weapon that needs no ammunition there is nothing to choose from, even for the
    // first slot.
    arm({ShopData::WEAPON_WENCH});
    ShopTerminal* t = ShopTerminal::make(600, 470);
    t->setItems(goods({{"ammoDefault", 2, 5}}));
    EXPECT_EQ(t->items()[0].kind, ShopData::NONE);
}

TEST_F(ShopTerminalTest, TheUseKeyOpensTheShopWithTheStockAndTheCloseGivesTheControlsBack) {
    // Has to stand in the world under the terminal's target alias before the shop opens, or the
    // goods are shown as NONE, as the next test expects.
    ShopStorage::make(900, 400)->setAlias("cabinet1");
    ShopTerminal* t = ShopTerminal::make(600, 470);
    t->setAlias("terminal1");
    t->targetAlias = "cabinet1";
    t->terminalID = 3;
    t->setItems(goods({{"aidkit", 3, 40}, {"armor", 1, 90}, {"weaponMP5", 1, 200}, {"aidkit", 2, 45}}));
    // The terminal at x 600 can be reached from 30 away: 631 is one too far, 630 just enough.
    world->objects->callDistanceAction(631, 470);
    EXPECT_FALSE(t->isActivated()); // out of reach
    world->objects->callDistanceAction(630, 470);
    EXPECT_TRUE(t->isActivated());
    EXPECT_EQ(shop.shows, 1);
    EXPECT_EQ(shop.terminalID, 3);
    ASSERT_EQ(shop.slots.size(), 4u);
    EXPECT_EQ(shop.slots[0].kind, ShopData::AIDKIT);
    EXPECT_EQ(shop.slots[0].quantity, 3u);
    EXPECT_EQ(shop.slots[2].price, 200u);
    EXPECT_EQ(shop.slots[3].slot, 3);
    EXPECT_FALSE(hero->isControlled);
    EXPECT_EQ(plays("action_button"), 1);

    // Registered under the cabinet's alias as well, after the shop was opened, to count the call
    // that the purchase sends there.
    CallTarget* cabinetSpy = target("cabinet1");
    shop.close({ShopData::AIDKIT, ShopData::AIDKIT});
    EXPECT_TRUE(hero->isControlled);
    EXPECT_FALSE(t->isActivated());
    // Two aid kits were bought, so slot 0 goes from 3 to 1 and slot 3 from 2 to 0, while the armor
    // keeps its one unit.
    EXPECT_EQ(t->items()[0].quantity, 1); // both slots of the kind lose a unit per unit bought
    EXPECT_EQ(t->items()[3].quantity, 0);
    EXPECT_EQ(t->items()[1].quantity, 1);
    EXPECT_EQ(cabinetSpy->actions, 1);

    world->objects->callDistanceAction(600, 470);
    EXPECT_EQ(shop.slots[0].quantity, 1u); // the stock shown next time
}

TEST_F(ShopTerminalTest, OpeningWhileTheOverlayShowsOnlyMarksTheTerminalAndAMissingCabinetSellsNothing) {
    ShopTerminal* t = ShopTerminal::make(600, 470);
    t->targetAlias = "noCabinet";
    t->setItems(goods({{"aidkit", 3, 40}}));
    // The overlay is already open on someone else's account, so the terminal may mark itself
    // active but must not refill it.
    shop.shown = true;
    t->action();
    EXPECT_TRUE(t->isActivated());
    EXPECT_EQ(shop.resets, 0);
    // Closing without a purchase still sends the close event, and that event is what clears the
    // mark.
    shop.close({});
    EXPECT_FALSE(t->isActivated());

    t->action();
    ASSERT_EQ(shop.slots.size(), 1u);
    EXPECT_EQ(shop.slots[0].kind, ShopData::NONE); // nothing to deliver it: nothing to buy
}

TEST_F(ShopTerminalTest, ABasketOfAPistolAndTwoAidKitsIsMadeInsideTheCabinetAndTheCallbackComesAfterOneSecondAndTheDelay) {
    ShopStorage* cabinet = ShopStorage::make(600, 400);
    cabinet->setAlias("cabinet1");
    cabinet->targetAlias = "afterDoors";
    // Added to a fixed second of open doors, so the callback is due 1.5 seconds after the call.
    cabinet->delay = 0.5;
    CallTarget* after = target("afterDoors");
    ASSERT_TRUE(cabinet->leftDoor() && cabinet->rightDoor() && cabinet->leftJoint() && cabinet->rightJoint());
    EXPECT_EQ(cabinet->getActionDistance(), 0);
    // The right door is the left one's picture mirrored by a negative scale.
    EXPECT_TRUE(cabinet->rightDoor()->scale.x < 0);
    frame(5);

    // The basket is filled directly, without opening the shop, since the cabinet reads it when its
    // action is called. Of the five entries three can be delivered.
    shop.basket = {ShopData::WEAPON_WALTHER_P99, ShopData::AIDKIT, ShopData::AIDKIT, ShopData::COIN,
                   ShopData::WEAPON_WENCH};
    // Counted beforehand so that only what the cabinet makes enters the differences below.
    const int weaponsBefore = things<ThingWeapon>(), stuffBefore = things<ThingStuff>();
    bool done = false;
    double doneAt = 0;
    // World time and not a count of frames, because the callback's moment is compared in seconds.
    const double start = world->elapsedTime;
    world->objects->callAction("cabinet1", [&] {
        done = true;
        doneAt = world->elapsedTime;
    });
    EXPECT_EQ(things<ThingWeapon>() - weaponsBefore, 1); // at once, coins and the wrench never
    EXPECT_EQ(things<ThingStuff>() - stuffBefore, 2);
    for (VorObject* o : world->objectsGroup.members)
        if (auto* s = dynamic_cast<BasicThing*>(o); s && s->exists && (dynamic_cast<ThingStuff*>(o) || dynamic_cast<ThingWeapon*>(o))) {
            // Inside the cabinet, between its walls (a thing's body may sit a little off its place).
            EXPECT_LE(std::abs(s->x - 600), 30);
            EXPECT_LE(std::abs(s->y - 400), 30);
        }
    EXPECT_EQ(after->actions, 0);
    // If this second call were accepted, it would deliver the basket again and raise the count of
    // the target's actions checked further down.
    world->objects->callAction("cabinet1"); // busy: nothing
    frame();
    EXPECT_EQ(after->actions, 1); // the doors open the next frame
    // Opposite signs make the two doors turn away from each other. For closing the signs are
    // swapped, and the speed drops from 6 to 5.
    EXPECT_DOUBLE_EQ(cabinet->leftJoint()->motorSpeed(), 6);
    EXPECT_DOUBLE_EQ(cabinet->rightJoint()->motorSpeed(), -6);
    EXPECT_TRUE(world->frontEffectsGroup.contains(cabinet->lamp()));
    EXPECT_EQ(plays("action_drop_items"), 1);
    frame(20);
    EXPECT_GT(cabinet->leftDoor()->angle, 60); // the doors swing open, away from each other
    EXPECT_LT(cabinet->rightDoor()->angle, -60);
    // The 20 frames already run are added to those still needed until the left motor reverses.
    // About 35 frames make the one second for which the doors are driven open.
    const int closing = 20 + framesUntil([&] { return cabinet->leftJoint()->motorSpeed() < 0; });
    EXPECT_NEAR(closing, 35, 2);
    EXPECT_DOUBLE_EQ(cabinet->rightJoint()->motorSpeed(), 5);
    EXPECT_FALSE(world->frontEffectsGroup.contains(cabinet->lamp()));
    framesUntil([&] { return done; });
    ASSERT_TRUE(done);
    // Four frames of 1/35 second, about 0.11, are allowed for lateness; the next check forbids the
    // callback to come early.
    EXPECT_NEAR(doneAt - start, 1.5, 4.0 / 35);
    EXPECT_GE(doneAt - start, 1.5);
    EXPECT_FALSE(cabinet->isActivated());
    // Still one, which also shows that the call made while the cabinet was busy was not kept for
    // later.
    EXPECT_EQ(after->actions, 1);
    EXPECT_NEAR(cabinet->leftDoor()->angle, 0, 5); // shut again
    EXPECT_NEAR(cabinet->rightDoor()->angle, 0, 5);

    // A delivery cut off by the level's end never calls back.
    bool late = false;
    // The cabinet is idle again, so this starts a second delivery, and five frames put it in the
    // middle of opening its doors.
    cabinet->action([&] { late = true; });
    frame(5);
    cabinet->kill();
    // 80 frames are about 2.3 seconds, well past the 1.5 at which the callback would have been
    // due.
    frame(80);
    EXPECT_FALSE(late);
}

} // namespace
