// Chests and lockers opened with the use key and their drop queues; bags that burst into
// coins and now and then an ammunition box.
#include "LevelObjectsFixture.h"

#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "vorrel/VorMathTestHook.h"
#include "game/core/Kind.h"
#include "game/helpers/ShopData.h"
#include "game/objects/Bag.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Chest.h"
#include "game/objects/Ground.h"
#include "game/objects/Locker.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingStuff.h"
#include "game/objects/ThingWeapon.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The fixture puts a hero on a floor and steps the game frame by frame. After every counted frame,
// run calls look, which adds the pick-ups not met before to drops, so a test opens a container,
// runs some frames and compares that list. Tests clear drops between phases, while seen keeps what
// was already met.
class ContainerTest : public LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        looks.install();
        doubles::installThingLooks();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        // The rectangle is placed by its centre: 520 less half of 40 puts the floor's top at y
        // 500, and it spans x from -400 to 1200, under every container and the hero.
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
        // Far from the containers, so that nothing they drop is taken by touch.
        hero = Player::make(100, 470);
        world->player = hero;
        // These frames go straight to frame, so they are not in frameCount and nothing is looked
        // for yet.
        frame(5);
    }
    // The hero's slots hold these weapons (the wrench alone when none is given: no firearm),
    // and the first is taken into his hand.
    void arm(std::vector<uint32_t> kinds, int32_t supply = 0) {
        if (kinds.empty()) kinds = {ShopData::WEAPON_WENCH_NAKED};
        hero->weaponList.clear();
        for (uint32_t k : kinds) {
            hero->weaponList.push_back(BasicWeapon::make(k));
            hero->weaponList.back()->supply = supply;
        }
        // The index must fit the refilled list before updateEquipment reads the weapon in hand.
        hero->weaponIndex = 0;
        // The weapon in hand is one of the new list (the old records are gone).
        hero->updateEquipment();
    }
    static std::vector<std::optional<ItemRecord>> records(std::vector<std::pair<std::string, double>> list) {
        std::vector<std::optional<ItemRecord>> out;
        for (auto& [k, q] : list)
            out.push_back(ItemRecord{k, q, 0});
        return out;
    }
    // The pick-ups that came into the world since the last look, in the order seen, as
    // "coin 24", "aidkit", "ammo 102", "weapon 4", "key 1"; with the frame each was seen.
    void look(int frameNo) {
        for (VorGroup* g : {&world->objectsGroup, &world->fgObjectsGroup, &world->bgObjectsGroup})
            for (VorObject* o : g->members) {
                // Objects are told apart by address, so one already in seen is not listed again,
                // even if it was killed and exists once more. Group slots may be null.
                if (!o || !o->exists || seen.count(o)) continue;
                std::string name;
                // Only coins, ammunition and weapons carry a number. An aid kit reads as "stuff"
                // like any other ThingStuff, and a key as "key" whatever its colour, so expected
                // lists must use those words.
                if (auto* c = dynamic_cast<ThingCoin*>(o))
                    name = "coin " + std::to_string(c->getCost());
                else if (auto* s = dynamic_cast<ThingStuff*>(o))
                    name = (void(s), "stuff");
                else if (auto* a = dynamic_cast<ThingAmmo*>(o))
                    name = "ammo " + std::to_string(a->kind);
                else if (auto* w = dynamic_cast<ThingWeapon*>(o))
                    name = "weapon " + std::to_string(w->kind);
                else if (dynamic_cast<ThingColorKey*>(o))
                    name = "key";
                // Chests, bags and the hero end here unnamed; they are not put into seen and are
                // simply passed over again each frame.
                if (name.empty()) continue;
                seen.insert(o);
                drops.push_back(name);
                dropFrames.push_back(frameNo);
            }
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
            // The count goes up before the look, so the first frame run is number 1.
            look(++frameCount);
        }
    }

    doubles::HeroLooks looks;
    Player* hero = nullptr;
    std::set<VorObject*> seen;
    std::vector<std::string> drops;
    // Filled in step with drops, but clearing drops leaves it alone: the indexes agree only if
    // nothing had been recorded before the clear.
    std::vector<int> dropFrames;
    int frameCount = 0;
};

TEST_F(ContainerTest, AChestOfThirtyCoinsAndAnAidKitDropsTwentyFourFiveAndOneThenTheKit) {
    Chest* chest = Chest::make(Chest::BRONZE, 600, 480);
    chest->setAlias("chest1");
    chest->targetAlias = "afterChest";
    chest->setItems(records({{"coin", 30}, {"aidkit", 1}}));
    CallTarget* after = target("afterChest");
    run(10);
    look(frameCount);
    seen.insert(chest);
    drops.clear();

    world->objects->callDistanceAction(chest->x, chest->y); // the use key
    EXPECT_TRUE(chest->isActivated());
    EXPECT_EQ(after->actions, 1);
    // Opening takes the chest off the active objects at once, so the second press at the end of
    // the test finds nothing there and the target stays at one action.
    EXPECT_FALSE(world->objects->contains(chest));
    EXPECT_EQ(plays("action_open_chest"), 1);
    EXPECT_EQ(stats.count(Tracker::BRONZE_CHESTS), 1);
    run(60);
    EXPECT_EQ(drops, (std::vector<std::string>{"coin 24", "coin 5", "coin 1", "stuff"}));
    ASSERT_EQ(dropFrames.size(), 4u);
    // Eight coin steps three frames apart; the kit after the pause and the last coin's wait.
    EXPECT_EQ(dropFrames[1] - dropFrames[0], 4 * 3);
    // Counting the eight steps from 0, the coins fall on steps 0, 4 and 7: gaps of 12 and 9
    // frames. Their values, 24 + 5 + 1, make up the 30.
    EXPECT_EQ(dropFrames[2] - dropFrames[1], 3 * 3);
    EXPECT_GE(dropFrames[3] - dropFrames[2], 5);
    EXPECT_LE(dropFrames[3] - dropFrames[2], 8);
    EXPECT_FALSE(chest->isDropping());
    world->objects->callDistanceAction(chest->x, chest->y);
    EXPECT_EQ(after->actions, 1); // opened once
}

TEST_F(ContainerTest, EntriesTheContainerCannotReleaseAreSkippedAndTheRestStillDrops) {
    arm({ShopData::WEAPON_WENCH}); // no firearm: "ammoDefault" has nothing to give
    Chest* chest = Chest::make(Chest::SILVER, 600, 480);
    // The only entry that yields anything comes last, so a queue that stuck at a skipped entry
    // would drop nothing at all.
    chest->setItems(records({{"keyYellow", 2}, {"weapon357Magnum", 1}, {"aidkit", 0}, {"ammoDefault", 2},
                             {"nothingAtAll", 3}, {"weaponAK47", 1}}));
    // An unknown name keeps its place in the list with the kind NONE; index 4 is "nothingAtAll".
    EXPECT_EQ(chest->items()[4].kind, ShopData::NONE);
    chest->action();
    run(120);
    EXPECT_EQ(drops, std::vector<std::string>{"weapon 4"});
    EXPECT_FALSE(chest->isDropping());

    Locker* locker = Locker::make(700, 480);
    // Refused entries stand both before and between the good ones; the key and the coins must
    // still come out in list order.
    locker->setItems(records({{"weaponShotgun", 1}, {"keyBlue", 1}, {"ammoMachineGun", 2}, {"coin", 2}}));
    drops.clear();
    world->objects->callDistanceAction(700, 480);
    run(60);
    EXPECT_EQ(drops, (std::vector<std::string>{"key", "coin 2"}));
    EXPECT_FALSE(locker->isDropping());
    EXPECT_FALSE(locker->marker()->visible);
}

TEST_F(ContainerTest, DefaultAmmunitionIsForACarriedFirearmAndWaitsWhileTheHeroDrives) {
    // The wrench is in hand and the MP5 only carried, yet the ammunition is chosen for the MP5. A
    // quantity of 2 gives two boxes.
    arm({ShopData::WEAPON_WENCH, ShopData::WEAPON_MP5});
    Chest* chest = Chest::make(Chest::SILVER, 600, 480);
    chest->setItems(records({{"ammoDefault", 2}}));
    BasicObject car; // the controlled object is not the hero
    world->player = &car;
    chest->action();
    run(30);
    EXPECT_TRUE(drops.empty());
    // Unlike an entry that cannot be released, this one is held, so the queue stays busy instead
    // of running out.
    EXPECT_TRUE(chest->isDropping());
    // This lets the queue go on, and also keeps the world from pointing at car once that local
    // object is gone.
    world->player = hero;
    run(30);
    EXPECT_EQ(drops, (std::vector<std::string>{"ammo 105", "ammo 105"}));
}

TEST_F(ContainerTest, TheUseKeyReachesAChestFrom45AndALockerFrom30PixelsAndThenTheNextObject) {
    struct Case {
        bool locker;
        double distance;
        bool opens;
    };
    // Both reaches include their limit: 45 opens a chest and 46 does not.
    const std::vector<Case> cases = {{false, 45, true}, {false, 46, false}, {true, 30, true}, {true, 31, false}};
    for (const Case& c : cases) {
        IActiveObject* o = c.locker ? static_cast<IActiveObject*>(Locker::make(900, 300))
                                    : static_cast<IActiveObject*>(Chest::make(Chest::BRONZE, 900, 300));
        world->objects->callDistanceAction(900 + c.distance, 300);
        const bool opened = c.locker ? static_cast<Locker*>(o)->isActivated() : static_cast<Chest*>(o)->isActivated();
        EXPECT_EQ(opened, c.opens) << c.locker << " " << c.distance;
        // Each container is removed so that the next case, at the same spot, meets only its own.
        if (auto* l = dynamic_cast<Locker*>(o)) l->kill();
        if (auto* ch = dynamic_cast<Chest*>(o)) ch->kill();
    }
    Chest* first = Chest::make(Chest::BRONZE, 900, 300);
    Chest* second = Chest::make(Chest::BRONZE, 910, 300);
    // Both chests are 5 pixels away, so the one made first is taken; once open it no longer
    // answers, and the next press reaches the second.
    world->objects->callDistanceAction(905, 300);
    EXPECT_TRUE(first->isActivated());
    EXPECT_FALSE(second->isActivated());
    world->objects->callDistanceAction(905, 300);
    EXPECT_TRUE(second->isActivated());
}

TEST_F(ContainerTest, AGoldChestCountsTheLevelsTrophyASilverOneNothing) {
    RecordingLevel level;
    level.levelIndex = 3;
    world->level = &level;
    Chest::make(Chest::SILVER, 900, 300)->action();
    EXPECT_EQ(stats.numTrophies(), 0);
    Chest* gold = Chest::make(Chest::GOLD, 600, 300);
    run(30); // sparkles while closed
    gold->action();
    EXPECT_EQ(stats.numTrophies(), 1);
    EXPECT_EQ(stats.count(Tracker::BRONZE_CHESTS), 0);
    // The level is a local of this test, so the world must let go of it before the fixture is torn
    // down.
    world->level = nullptr;
}

TEST_F(ContainerTest, AnOpenedChestFadesAfterSixToSevenSecondsAndAKilledOneDropsNothingMore) {
    Chest* chest = Chest::make(Chest::BRONZE, 600, 480);
    // Enough coins that ten frames, with steps three frames apart, cannot empty the queue: the
    // kill interrupts it midway.
    chest->setItems(records({{"coin", 100}}));
    chest->action();
    run(10);
    const size_t before = drops.size();
    EXPECT_GT(before, 0u);
    chest->kill();
    run(60);
    EXPECT_EQ(drops.size(), before);

    Chest* fading = Chest::make(Chest::BRONZE, 600, 480);
    // The pool hands back the killed chest, so the rest also shows that a reused one opens and
    // fades.
    EXPECT_EQ(fading, chest);
    fading->action();
    const int frames = framesUntil([&] { return !fading->exists; }, 400);
    EXPECT_GE(frames, int(6 * 35));
    // At 35 frames a second the bounds are 210 and 253 + 21 = 274 frames; the 21 leave room for
    // the fade itself.
    EXPECT_LE(frames, int(7.25 * 35) + 21);
}

TEST_F(ContainerTest, ABagStruckHardBurstsIntoCoinsAndIsCounted) {
    Bag* bag = Bag::make(600, 480);
    run(5);
    seen.insert(bag);
    EXPECT_FALSE(bag->blow(VorPoint(0, -1), VorPoint(600, 480), 0.1));
    EXPECT_TRUE(bag->exists);
    EXPECT_FALSE(bag->dead);
    bag->blow(VorPoint(0, -1), VorPoint(600, 480), 0.2);
    EXPECT_TRUE(bag->dead);
    // The blow only marks the bag dead. It leaves the world in the next frame, so one must run
    // before the count and the coins are checked.
    EXPECT_TRUE(bag->exists);
    run(1);
    EXPECT_FALSE(bag->exists);
    EXPECT_EQ(stats.count(Tracker::OBJECTS), 1);
    int sum = 0;
    // Adds up the coin values, "coin 24" giving 24, and passes over an ammunition box.
    for (const std::string& d : drops)
        if (d.rfind("coin ", 0) == 0) sum += std::stoi(d.substr(5));
    EXPECT_GE(sum, 20);
    EXPECT_LE(sum, 100);

    Bag* again = Bag::make(600, 480);
    EXPECT_EQ(again, bag);
    // Health is restored on reuse, though the blows had killed this same bag.
    EXPECT_DOUBLE_EQ(again->health, 0.6);
    BasicObject blast;
    blast.damage = 1;
    blast.setPosition(again->x, again->y);
    EXPECT_TRUE(again->explode(&blast, VorPoint(), VorPoint(again->x, again->y)));
    EXPECT_TRUE(again->dead);
}

TEST_F(ContainerTest, ABagWhoseSpillTakesElevenStepsThrowsNoAmmunition) {
    arm({ShopData::WEAPON_WALTHER_P99}, 0); // an empty reserve: ammunition is likely
    int ammoFull = 0, ammoShort = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // A fixed seed for each round makes the chance drops repeatable. Odd seeds spill 83 and
        // even ones 30, twenty rounds each.
        VorMathTestHook::seed(seed * 7919);
        Bag* bag = Bag::make(600, 300);
        bag->dropLoot(seed % 2 ? 83 : 30);
        bag->kill();
        run(1);
        for (const std::string& d : drops)
            if (d.rfind("ammo", 0) == 0) ++(seed % 2 ? ammoFull : ammoShort);
        for (VorGroup* g : {&world->objectsGroup, &world->fgObjectsGroup})
            for (VorObject* o : g->members)
                if (o && o->exists && (dynamic_cast<ThingCoin*>(o) || dynamic_cast<ThingAmmo*>(o))) o->kill();
        // Without this, a box from an even round would be counted again in the next odd one and
        // break the zero below.
        drops.clear();
    }
    EXPECT_EQ(ammoFull, 0);
    // Shows that ammunition does turn up under this setup, so the zero for the long spill means
    // something.
    EXPECT_GT(ammoShort, 0);
}

} // namespace
