// Things lying in the world and taken by the hero: coins and their spills, ammunition, aid
// kits, armour and keys taken by touch and handed over when their flying item reaches the
// heads-up display, and weapons taken with the use key.
#include "WorldObjectsFixture.h"

#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Kind.h"
#include "game/effects/EffectThing.h"
#include "game/gui/InventoryItem.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingStuff.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The display's landing places, near the hero so that flights are short.
class PlacesGui : public doubles::RecordingGui {
public:
    // Notes the name asked for and writes the place into the caller's point as well as returning
    // it. Items lie 10 apart, so item 2 lands at (320, 400).
    VorPoint getPosition(const std::string& name, VorPoint& point, uint32_t item) override {
        asked.push_back(name);
        point.setPoint(300 + 10 * item, 400);
        return point;
    }
    std::vector<std::string> asked;
};

// Sets a real hero on a strip of ground and lets things reach him in two stages: the thing leaves
// the world when it is taken, and its gain is booked when the flying item lands. Tests look
// between the stages with flying() and finish the second with land(). Where an exact distance or
// age matters, they move the hero or the clock by hand instead of running frames.
class PickUpTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        looks.install();
        doubles::installThingLooks();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        for (const char* id : {"coin_collect", "ammo_collect", "thing_collect", "action_weapon_pickup"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        // The global display points at a member of this fixture, so it is valid only while the
        // test lives. It is set before the first frames run.
        G::gameGui = &gui;
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
        hero = Player::make(400, 470);
        world->player = hero;
        hero->updateEquipment();
        // Lets the hero settle on the ground before a test reads his position.
        frame(15);
    }
    // Replaces all weapons and sets the limit to their number, so the hero's hands are full
    // afterwards, with the first weapon in hand. A test that needs a free slot must raise
    // weaponMax after this call.
    void arm(std::vector<uint32_t> kinds) {
        hero->weaponList.clear();
        for (uint32_t k : kinds)
            hero->weaponList.push_back(BasicWeapon::make(k));
        hero->weaponMax = int32_t(kinds.size());
        hero->weaponIndex = 0;
        hero->updateEquipment();
    }
    int flying() const {
        int n = 0;
        // The cast gives null for effects of other types and for empty places in the group, so
        // both are passed over; spent items still in the group add nothing.
        for (VorObject* o : world->frontEffectsGroup.members)
            if (auto* e = dynamic_cast<EffectThing*>(o)) n += e->exists;
        return n;
    }
    // Frames until no flying item is left (at most n).
    void land(int n = 200) {
        // One frame always runs when n is positive, even with nothing in the air, so items that
        // appear in that frame are waited for too.
        for (int i = 0; i < n && (i == 0 || flying() > 0); ++i)
            frame();
    }

    doubles::HeroLooks looks;
    PlacesGui gui;
    Player* hero = nullptr;
};

// The rows fit a count in which a step either pays a coin or moves down to the next smaller one.
// For 83 that is 24 three times, down twice, 8, down twice, 2, down once, 1: eleven steps. All is
// paid, yet complete is false, because no step was left to find the rest at zero.
TEST_F(PickUpTest, SpillsPayGreedilyInAtMostElevenSteps) {
    struct Case {
        int32_t value;
        std::vector<int32_t> coins;
        bool complete;
    };
    const std::vector<Case> cases = {
        {30, {24, 5, 1}, true},
        {100, {24, 24, 24, 24, 2, 2}, true},
        {23, {16, 5, 2}, true},
        {15, {8, 5, 2}, true},
        {1, {1}, true},
        {0, {}, true},
        {83, {24, 24, 24, 8, 2, 1}, false}, // the eleventh step pays the last coin
        {200, {24, 24, 24, 24, 24, 24, 24, 24, 8}, false},
        {107, {24, 24, 24, 24, 8, 2}, false}, // 1 left unpaid
        {263, std::vector<int32_t>(10, 24), false},
        {300, std::vector<int32_t>(11, 24), false},
    };
    for (const Case& c : cases) {
        VorPoint v;
        // The callback writes the velocity for a coin; a fixed one keeps chance out of the result.
        const ThingCoin::Spill s = ThingCoin::spill(c.value, 100, 100, v, [](VorPoint& p) { p.setPoint(1, -4); });
        EXPECT_EQ(s.coins, c.coins) << c.value;
        EXPECT_EQ(s.complete, c.complete) << c.value;
    }
}

// The velocity is changed in place, so each row needs a fresh one. Halving goes by the value asked
// for, not the one the coin ends up with: 10 becomes a coin of 1 but leaves the velocity at 4,
// while 3 also becomes 1 and halves it to 2. The radius goes by the final cost, so both get 2.5.
TEST_F(PickUpTest, SmallCoinsHalveTheCallersVelocityAndOddValuesBecomeOne) {
    struct Case {
        int32_t value, cost;
        double vx;
    };
    for (const Case& c : std::vector<Case>{{24, 24, 4}, {8, 8, 4}, {5, 5, 2}, {1, 1, 2}, {3, 1, 2}, {10, 1, 4}}) {
        VorPoint v(4, -4);
        ThingCoin* coin = ThingCoin::make(c.value, 100, 100, v);
        EXPECT_EQ(coin->getCost(), c.cost) << c.value;
        EXPECT_EQ(coin->currentAnimationName(), std::to_string(c.cost)) << c.value;
        EXPECT_DOUBLE_EQ(v.x, c.vx) << c.value;
        EXPECT_DOUBLE_EQ(coin->shapes().front()->radius(), c.cost > 5 ? 4.5 : 2.5) << c.value;
    }
}

TEST_F(PickUpTest, WalkingThroughASpillOfThirtyCountsThemOnlyWhenTheyArrive) {
    VorPoint v;
    ThingCoin::spill(30, hero->x + 10, hero->y, v, [](VorPoint& p) { p.setPoint(0, -1); });
    frame();
    EXPECT_EQ(G::numCoins, 0) << "taken, but still flying";
    // Thirty is paid as 24, 5 and 1, hence three items and three sounds.
    EXPECT_EQ(flying(), 3);
    EXPECT_EQ(plays("coin_collect"), 3);
    land();
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(G::numCoins, 30);
    ASSERT_FALSE(gui.coins.shown.empty());
    EXPECT_EQ(gui.coins.shown.back(), 30);
    EXPECT_EQ(stats.count(Tracker::MONEY), 30);
}

TEST_F(PickUpTest, ACoinTurnsMagneticWithin74PixelsOfTheHeroNotAt75) {
    hero->setPosition(1000, 470); // out of the registry's touch
    for (double d : {74.0, 75.0}) {
        VorPoint v;
        ThingCoin* coin = ThingCoin::make(24, hero->x - d, hero->y, v);
        // Only the coin is updated, with no physics step, so the distance stays exactly as placed.
        // A drawn coin gives up its body, which is why the two checks are opposites.
        coin->update();
        EXPECT_EQ(coin->isMagnet(), d < 75) << d;
        EXPECT_EQ(coin->hasBody(), d >= 75) << d;
        coin->kill();
    }
}

TEST_F(PickUpTest, ADrawnCoinFadesOutWhenTheHeroDies) {
    hero->setPosition(1000, 470);
    VorPoint v;
    // 60 pixels is inside the drawing range, so one update is enough to make it magnetic.
    ThingCoin* coin = ThingCoin::make(24, hero->x - 60, hero->y, v);
    coin->update();
    ASSERT_TRUE(coin->isMagnet());
    hero->dead = true;
    for (int i = 0; i < 12 && coin->exists; ++i)
        coin->update();
    EXPECT_FALSE(coin->exists);
    // The coin must vanish without becoming a flying item, or it would still be paid to a dead
    // hero.
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(G::numCoins, 0);
}

TEST_F(PickUpTest, AnUnclaimedCoinBlinksOutNineToElevenSecondsAfterItsLifeRunsOut) {
    hero->setPosition(1400, 470);
    VorPoint v;
    ThingCoin* coin = ThingCoin::make(24, 200, 490, v);
    const double life = coin->deadTime();
    EXPECT_GE(life, 11);
    EXPECT_LE(life, 15);
    const int perSecond = 35;
    // Stops two frames short of the end of its life, when blinking has not begun. The later waits
    // of 8.6 and 2.4 seconds add up to 11, the longest the blinking may last.
    frame(int(life * perSecond) - 2);
    EXPECT_TRUE(coin->exists);
    EXPECT_DOUBLE_EQ(coin->alpha(), 1);
    frame(int(8.6 * perSecond));
    EXPECT_TRUE(coin->exists) << "still blinking";
    // The flips come at whole updates, so the last ones take a little longer than they say.
    frame(int(2.4 * perSecond));
    EXPECT_FALSE(coin->exists);
}

// Two weapons of one kind show that the box's 30 rounds go in full to each of them and are not
// shared out. The display shows the supply of the weapon in hand, the first one.
TEST_F(PickUpTest, AmmunitionIsTakenOnlyForACarriedWeaponAndFeedsEveryWeaponOfItsKind) {
    arm({4, 4}); // two rifles
    const int32_t before0 = hero->weaponList[0]->supply, before1 = hero->weaponList[1]->supply;
    ThingAmmo* rifleBox = ThingAmmo::make(104, hero->x + 5, hero->y, 0, VorPoint());
    ThingAmmo* smgBox = ThingAmmo::make(105, hero->x - 5, hero->y, 0, VorPoint());
    frame();
    EXPECT_FALSE(rifleBox->exists);
    EXPECT_TRUE(smgBox->exists) << "no weapon fires it";
    EXPECT_EQ(hero->weaponList[0]->supply, before0) << "nothing before the box arrives";
    land();
    EXPECT_EQ(hero->weaponList[0]->supply, before0 + 30);
    EXPECT_EQ(hero->weaponList[1]->supply, before1 + 30);
    EXPECT_EQ(gui.weapons.supply, before0 + 30);
    EXPECT_TRUE(smgBox->exists);
}

TEST_F(PickUpTest, KeysAidKitsAndArmourAreAlwaysTakenAndLandWhereTheyBelong) {
    arm({12});
    EXPECT_EQ(ThingColorKey::getKind("yellow"), 1u);
    EXPECT_EQ(ThingColorKey::getKind("green"), 2u);
    EXPECT_EQ(ThingColorKey::getKind("blue"), 3u);
    // Red gives the same kind as yellow.
    EXPECT_EQ(ThingColorKey::getKind("red"), 1u);
    for (uint32_t id : {1u, 2u, 3u}) {
        ThingColorKey* key = ThingColorKey::make(id, hero->x, hero->y, 0, VorPoint());
        EXPECT_EQ(key->currentFrame, double(id));
    }
    ThingStuff::make(ThingStuff::AIDKIT, hero->x, hero->y, 0, VorPoint());
    ThingStuff::make(ThingStuff::ARMOR, hero->x, hero->y, 0, VorPoint());
    frame();
    EXPECT_EQ(flying(), 5);
    land();
    // Five things flew but four are stored: the armour goes onto the hero himself.
    ASSERT_EQ(gui.inventory.itemsNum(), 4);
    std::vector<uint32_t> kinds;
    for (int32_t i = 0; i < 4; ++i)
        kinds.push_back(gui.inventory.getItem(i)->kind());
    // Sorted because the order of landing does not matter here; the aid kit's number sorts after
    // the keys.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<uint32_t>{1, 2, 3, InventoryItem::AIDKIT}));
    EXPECT_TRUE(hero->armored);
    EXPECT_DOUBLE_EQ(hero->armor, hero->totalArmor);
}

TEST_F(PickUpTest, WhileHeDrivesAmmunitionAndArmourAreLostButKitsAndKeysArrive) {
    arm({4});
    const int32_t before = hero->weaponList[0]->supply;
    ThingAmmo::make(104, hero->x, hero->y, 0, VorPoint());
    ThingStuff::make(ThingStuff::ARMOR, hero->x, hero->y, 0, VorPoint());
    ThingStuff::make(ThingStuff::AIDKIT, hero->x, hero->y, 0, VorPoint());
    ThingColorKey::make(2, hero->x, hero->y, 0, VorPoint());
    frame();
    ASSERT_EQ(flying(), 4);
    // He gets into a vehicle while they fly.
    BasicObject car;
    // The player is swapped only after all four things are in the air, since they are taken by
    // touching the hero but handed over by who is the player on landing.
    world->player = &car;
    land();
    EXPECT_EQ(hero->weaponList[0]->supply, before);
    EXPECT_FALSE(hero->armored);
    EXPECT_EQ(gui.inventory.itemsNum(), 2);
    // The car is a local object, so the world must not keep pointing at it after the test.
    world->player = hero;
}

TEST_F(PickUpTest, AWeaponIsTakenWithTheUseKeyFrom0Point7SecondsAndWithin45Pixels) {
    arm({12, 2});
    // Opens a third slot, so the weapon is added and nothing is dropped.
    hero->weaponMax = 3;
    ThingWeapon* w = ThingWeapon::make(4, hero->x + 45, hero->y, 0, VorPoint());
    w->setCanMove(false);
    EXPECT_EQ(w->alias(), "weapon4");
    // The clock is moved by hand, so neither the hero nor the weapon shifts and 45 stays exact.
    // Both limits are inclusive: an age of 0.7 and a distance of 45 succeed, while 0.6 and 46
    // fail.
    world->elapsedTime = w->birthTime() + 0.6;
    world->objects->callDistanceAction(hero->x, hero->y);
    EXPECT_TRUE(w->exists) << "too young";
    world->elapsedTime = w->birthTime() + 0.7;
    world->objects->callDistanceAction(hero->x - 1, hero->y);
    EXPECT_TRUE(w->exists) << "46 pixels away";
    world->objects->callDistanceAction(hero->x, hero->y);
    EXPECT_FALSE(w->exists);
    ASSERT_EQ(hero->weaponList.size(), 3u);
    EXPECT_EQ(hero->weaponList[2]->kind, 4u);
    EXPECT_EQ(hero->weaponList[2]->charger, hero->weaponList[2]->chargerCapacity) << "a placed weapon comes full";
    EXPECT_EQ(hero->weaponList[2]->supply, 0);
    EXPECT_EQ(hero->weaponIndex, 2);
}

TEST_F(PickUpTest, AThrownWeaponGivesBackItsClipAndReserveAndFullHandsDropTheOneInHand) {
    arm({12, 2});
    ThingWeapon* w = ThingWeapon::make(4, hero->x, hero->y, 0, VorPoint());
    w->thrown = true;
    w->charger = 12;
    w->supply = 40;
    // Old enough to be taken, being past 0.7 seconds.
    world->elapsedTime = w->birthTime() + 1;
    w->action();
    // Both slots are full, so the new weapon takes the place of kind 12 in slot 0, and kind 12
    // goes to the ground as a thrown weapon that can be taken again. The taken one no longer
    // exists and is not counted below.
    ASSERT_EQ(hero->weaponList.size(), 2u) << "two slots: the one in hand was swapped";
    EXPECT_EQ(hero->weaponList[0]->kind, 4u);
    EXPECT_EQ(hero->weaponList[0]->charger, 12);
    EXPECT_EQ(hero->weaponList[0]->supply, 40);
    int dropped = 0;
    for (VorObject* o : world->objectsGroup.members)
        if (auto* t = dynamic_cast<ThingWeapon*>(o); t && t->exists) {
            ++dropped;
            EXPECT_EQ(t->kind, 12u);
            EXPECT_TRUE(t->thrown);
            EXPECT_FALSE(t->isFake());
        }
    EXPECT_EQ(dropped, 1);
}

TEST_F(PickUpTest, AFakeWeaponCannotBeTakenAndFadesBetweenTwoAndThreeSeconds) {
    arm({12});
    hero->dropCurrentWeapon(true);
    ThingWeapon* fake = nullptr;
    for (VorObject* o : world->objectsGroup.members)
        if (auto* t = dynamic_cast<ThingWeapon*>(o); t && t->exists) fake = t;
    ASSERT_NE(fake, nullptr);
    ASSERT_TRUE(fake->isFake());
    hero->setPosition(1400, 470);
    // At an age of one second the refusal cannot be due to youth, only to the weapon being fake.
    world->elapsedTime = fake->birthTime() + 1;
    fake->action();
    EXPECT_TRUE(fake->exists);
    EXPECT_EQ(hero->weaponList.size(), 1u);
    // A second of play is 35 updates (the world clock runs on).
    frame(int(0.9 * 35));
    EXPECT_DOUBLE_EQ(fake->alpha(), 1);
    frame(int(0.5 * 35));
    EXPECT_TRUE(fake->exists);
    EXPECT_LT(fake->alpha(), 1);
    frame(int(0.7 * 35));
    EXPECT_FALSE(fake->exists);
}

TEST_F(PickUpTest, UndefinedWeaponKindsAreRefusedWithAWarning) {
    arm({12});
    for (uint32_t kind : {0u, 18u}) {
        hero->giveWeapon(kind);
        EXPECT_EQ(hero->weaponList.size(), 1u);
    }
    // One error line for each refused kind, and the hero's single weapon stays untouched.
    EXPECT_EQ(lines(rt::LogKind::ERROR).size(), 2u);
}

} // namespace
