// Hero respawns and their spare spots, enemy spawn series and supply drops.
#include "LevelLogicFixture.h"

#include "game/controllers/RespawnController.h"
#include "game/helpers/ShopData.h"
#include "game/invisible/EnemyRespawnPoint.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/PlayerRespawnPoint.h"
#include "game/invisible/SpawnKinds.h"
#include "game/invisible/SupplyPoint.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Chest.h"
#include "vorrel/VorSprite.h"

#include <string>
#include <vector>

namespace {

// A character that counts the alerts it gets by its action.
class AlertedCharacter : public StandingCharacter {
public:
    int alerts = 0;
    void action(Callback callback) override {
        ++alerts;
        if (callback) callback();
    }
};

// Swaps the maker of each spawn row for a recorder before a test and puts the real table back
// after it. The recorder notes what was asked for and when, and places an AlertedCharacter instead
// of the real creature, so a test can check words, places, times and alerts without an enemy's own
// behaviour getting in the way.
class RespawnPointsTest : public LevelLogicTest {
protected:
    void SetUp() override {
        LevelLogicTest::SetUp();
        // Copied before the loop below: taken later, it would hold the recorders, whose captured
        // this dies with the fixture.
        saved = SpawnKinds::rows();
        for (SpawnKinds::Row& row : SpawnKinds::rows())
            row.make = [this, word = row.word](double x, double y, int32_t dir) -> BasicEnemy* {
                made.push_back({word, x, y, dir, world->elapsedTime});
                AlertedCharacter* c = place<AlertedCharacter>(x, y);
                creatures.push_back(c);
                return c;
            };
    }
    void TearDown() override {
        // The table outlives the fixture, so a recorder left in it would point at a destroyed
        // test.
        SpawnKinds::rows() = saved;
        LevelLogicTest::TearDown();
    }
    // The hero with one pistol and the given reserve.
    void armPistol(int32_t supply) {
        // The list is emptied first so that the pistol's reserve is the only one the hero has.
        hero->weaponList.clear();
        hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_WALTHER_P99));
        hero->weaponList.back()->supply = supply;
        hero->weaponMax = 1;
        hero->weaponIndex = 0;
        hero->updateEquipment();
    }
    int supplyChests() const {
        int n = 0;
        // Entries may be null, hence the test before alias(); each match adds 1.
        for (IActiveObject* o : world->objects->members)
            n += o && o->alias() == SupplyPoint::CHEST_ALIAS;
        return n;
    }

    // Filled by position in the recorder's braces, so the order of the fields must match it.
    struct Made {
        std::string word;
        double x, y;
        int32_t dir;
        double time;
    };
    std::vector<SpawnKinds::Row> saved;
    std::vector<Made> made;
    // Grows in step with made, one entry for each recorded call, so a test that counts afresh
    // clears both.
    std::vector<AlertedCharacter*> creatures;
};

// The positions sit on both sides of the limit: from 1200 the spot at 799 is 401 pixels away and
// left out, while the one at y 70 is exactly 400 away and bound. The camera's target at x 1000 is
// 100 from near, 200 from the respawn itself, 300 from far and about 447 from edge, so near wins.
TEST_F(RespawnPointsTest, ARespawnBindsTheSpotsWithin400PixelsAndAnswersTheOneNearestTheCameraTarget) {
    VorSprite focus;
    focus.x = 1000, focus.y = 470;
    world->camera->setTarget(&focus);
    CallTarget* door = target("door");
    auto* near = make<PlayerRespawnPoint>(1100, 470);     // 100 from the target
    auto* far = make<PlayerRespawnPoint>(1300, 470);      // 300
    auto* outside = make<PlayerRespawnPoint>(799, 470);   // 401 from the respawn
    auto* edge = make<PlayerRespawnPoint>(1200, 70);      // 400 from the respawn
    auto* respawn = make<PlayerRespawn>(1200, 470);       // 200 from the target
    respawn->setAlias("respawn2");
    respawn->targetAlias = "door";
    EXPECT_TRUE(registered(respawn));
    EXPECT_FALSE(registered(near)) << "spare spots are no alias targets";
    // Spots are bound here, not when they are made, so all of them have to exist by now.
    world->respawnController->init();
    // The respawn itself is the first candidate, followed by the spots in the order they were
    // made.
    EXPECT_EQ(respawn->candidates(), (std::vector<InvisibleObject*>{respawn, near, far, edge}));
    (void)outside;

    // The choice stores each measured distance in its candidate, which is what the checks on
    // distance read.
    const VorPoint spot = respawn->getRespawnPoint();
    EXPECT_EQ(spot.x, 1100);
    EXPECT_EQ(spot.y, 470);
    EXPECT_EQ(near->distance, 100);
    EXPECT_EQ(respawn->distance, 200);
    EXPECT_EQ(door->actions, 1) << "the target is called before the choice";

    // Without bound spots a respawn answers its own centre.
    auto* lonely = make<PlayerRespawn>(5000, 470);
    // Bound directly, without the controller; the closest spot is 3700 pixels away, far beyond the
    // 400 that bind.
    lonely->bind();
    EXPECT_EQ(lonely->getRespawnPoint().x, 5000);
    // focus is a local, so the camera must let go of it before the test ends.
    world->camera->setTarget(nullptr);
}

// Losing control is the sign of a launch: an impulse of -200 or of nothing leaves the hero
// controlled, while 200 takes the control away.
TEST_F(RespawnPointsTest, ARespawnByAliasLaunchesTheHeroOnlyWithAForwardImpulseAndGivesTheControlBackAfterOneAndAHalfSeconds) {
    struct Case {
        double ix, iy;
        bool launched;
    } cases[] = {{-200, 0, false}, {200, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ix);
        CallTarget* door = target("door");
        auto* respawn = make<PlayerRespawn>(600, 460);
        respawn->setAlias("jumpStart");
        respawn->targetAlias = "door";
        respawn->impulse.setPoint(c.ix, c.iy);
        respawn->bind();
        bool calledBack = false;
        world->objects->callAction("jumpStart", [&] { calledBack = true; });
        EXPECT_TRUE(calledBack);
        EXPECT_EQ(door->actions, 2) << "once for the spot, once after the hero is made";
        ASSERT_EQ(world->player, hero);
        EXPECT_NEAR(hero->x, 600, 1);
        EXPECT_EQ(hero->isControlled, !c.launched);
        if (c.launched) {
            const double from = world->elapsedTime;
            // At 35 frames a second 1.5 seconds are about 53 frames, well within the limit of 100;
            // the tolerance below is one frame.
            framesUntil([&] { return hero->isControlled; }, 100);
            EXPECT_NEAR(world->elapsedTime - from, 1.5, 1.5 / 35);
            EXPECT_GT(hero->x, 605) << "thrown forward";
        }
        // The next case uses both names again, so the old respawn and door must go first, or one
        // call could reach two respawns and the wrong door would count it.
        respawn->kill();
        world->objects->remove(door);
        hero->isControlled = true;
        frame(30);
    }
}

// The first creature comes one interval after the call, at 2 seconds. The second call at 3 seconds
// drops the two still due at 4 and 6 and starts a full series of three, at 5, 7 and 9, which makes
// four in all.
TEST_F(RespawnPointsTest, ASpawnSeriesMakesItsCreaturesIntervalApartAndRestartsOnANewCall) {
    auto* point = make<EnemyRespawnPoint>(300, 400);
    point->setAlias("spawn");
    point->kind = "mutant";
    point->quantity = 3;
    point->interval = 2;
    point->dir = -1;
    const double start = world->elapsedTime;
    bool calledBack = false;
    world->objects->callAction("spawn", [&] { calledBack = true; });
    EXPECT_TRUE(calledBack) << "at once";
    framesUntil([&] { return world->elapsedTime - start >= 3; }, 200);
    ASSERT_EQ(made.size(), 1u);
    world->objects->callAction("spawn");
    framesUntil([&] { return made.size() == 4; }, 400);
    // About 2.9 seconds, longer than the interval, so a fifth creature would show.
    frame(100);
    ASSERT_EQ(made.size(), 4u);
    const double expected[] = {2, 5, 7, 9};
    for (size_t i = 0; i < made.size(); ++i) {
        // Each queued step costs at least a frame of its own.
        EXPECT_NEAR(made[i].time - start, expected[i], 0.2) << i;
        EXPECT_EQ(made[i].word, "mutant");
        EXPECT_EQ(made[i].dir, -1);
        EXPECT_EQ(made[i].x, 300);
        EXPECT_EQ(made[i].y, 400);
    }
    EXPECT_EQ(creatures[0]->alerts, 0);
}

// Unknown words, the empty word and a word in the wrong case all end at the row with the empty
// word. The skeleton kinds get 10 added to y: asked for at 400, they come at 410.
TEST_F(RespawnPointsTest, TheKindWordPicksTheCreatureAndAnAlertedSeriesAlertsEveryKind) {
    struct Case {
        const char* kind;
        const char* row;
        double dy;
    } cases[] = {{"zombieHulk", "zombieHulk", 0},         {"skeletonSheild", "skeletonSheild", 10},
                 {"skeletonBasic", "skeletonBasic", 10},  {"spiderMini", "spiderMini", 0},
                 {"giantSquid", "", 0},                   {"", "", 0},
                 {"Mutant", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The recorders only append, so each case has to start from empty lists.
        made.clear();
        creatures.clear();
        auto* point = make<EnemyRespawnPoint>(300, 400);
        point->kind = c.kind;
        point->quantity = 2;
        point->enableAlert = true;
        point->dir = -1;
        point->action();
        frame(3);
        ASSERT_EQ(made.size(), 2u) << "one a frame without an interval";
        EXPECT_EQ(made[0].word, c.row);
        EXPECT_EQ(made[0].y, 400 + c.dy);
        for (AlertedCharacter* a : creatures) {
            EXPECT_EQ(a->alerts, 1);
            EXPECT_EQ(a->attackDir, -1);
        }
        point->kill();
    }
}

TEST_F(RespawnPointsTest, AKindWhoseClassHasNotLandedLogsALineAndMakesNothing) {
    // This changes the shared table itself; TearDown puts the row back.
    SpawnKinds::find("spider").make = nullptr;
    auto* point = make<EnemyRespawnPoint>(300, 400);
    point->setAlias("nest");
    point->kind = "spider";
    point->quantity = 1;
    point->action();
    frame(3);
    EXPECT_TRUE(made.empty());
    // The line names the point's alias and the creature's class, not the kind word.
    EXPECT_EQ(lines(2), std::vector<std::string>{"EnemyRespawnPoint nest: EnemySpider cannot be made yet."});

    // A series of none makes nothing, yet its caller still gets the callback.
    point->quantity = 0;
    bool calledBack = false;
    point->action([&] { calledBack = true; });
    EXPECT_TRUE(calledBack);
}

// Both points share one alias, so a single call asks both. The first, at 300, drops the chest and
// the second then holds back; later calls add none until the chest is opened.
TEST_F(RespawnPointsTest, ASupplyChestComesOnlyWhenTheHeroNeedsAmmunitionAndNeverTwoAtOnce) {
    auto* first = make<SupplyPoint>(300, 400);
    first->setAlias("supply");
    auto* second = make<SupplyPoint>(500, 400);
    second->setAlias("supply");
    armPistol(100);
    world->objects->callAction("supply");
    EXPECT_EQ(supplyChests(), 0) << "plenty in reserve";

    armPistol(0);
    world->objects->callAction("supply");
    ASSERT_EQ(supplyChests(), 1) << "two points called together drop one chest";
    auto* chest = dynamic_cast<Chest*>(world->objects->getObject(SupplyPoint::CHEST_ALIAS));
    ASSERT_NE(chest, nullptr);
    EXPECT_NEAR(chest->x, 300, 1);
    ASSERT_EQ(chest->items().size(), 1u);
    EXPECT_EQ(chest->items()[0].kind, ShopData::AMMO_DEFAULT);
    const double quantity = chest->items()[0].quantity;
    EXPECT_TRUE(quantity == 1 || quantity == 2) << quantity;
    world->objects->callAction("supply");
    EXPECT_EQ(supplyChests(), 1);

    chest->action(); // opened: it leaves the registry
    EXPECT_EQ(supplyChests(), 0);
    world->objects->callAction("supply");
    EXPECT_EQ(supplyChests(), 1);
}

} // namespace
