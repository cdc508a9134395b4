// The sixteen level definitions: what each configures, their registration with the screen
// flow, and the starting kits of levels 1 and 3.
#include "../invisible/LevelLogicFixture.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/helpers/ShopData.h"
#include "game/levels/Level01.h"
#include "game/levels/Level03.h"
#include "game/levels/LevelClasses.h"
#include "game/objects/BasicWeapon.h"

#include <algorithm>

namespace {

using LevelDefinitionsTest = LevelLogicTest;

// Builds levels through the factories in LevelClasses::all(), or directly for levels 1 and 3, and
// compares the result with tables written out here. What a level sets while it is constructed
// (coefficient, grid, clips, aliases, animation queue) is read straight after construction. The
// starting kits are read only after eventLoaded has been sent by hand, and they show up in shared
// state: the fixture's hero and world, and G::numCoins. Each test therefore puts that state, or
// the cache queue, into a known condition before it makes the level.
TEST_F(LevelDefinitionsTest, EachLevelConfiguresItsClipsGridDifficultyAndOnLoadAliases) {
    struct Case {
        const char* name;
        double coef;
        // Each pair is a foreground class name and its x offset. Levels 11 to 14 are made of three
        // sections 3072 apart, and their 72 columns are three times the 24 of a single section.
        std::vector<std::pair<std::string, double>> layouts;
        int32_t cols, rows;
        const char* camera;
        const char* script;
    };
    const Case cases[] = {
        {"Level01", 0.8, {{"Level01_mc", 0}}, 24, 14, "cameraIntro1", "scriptIntro"},
        {"Level02", 0.9, {{"Level02_mc", 0}}, 24, 13, "none", "none"},
        {"Level03", 0.6, {{"Level03_mc", 0}}, 24, 14, "none", "none"},
        {"Level04", 0.65, {{"Level04_mc", 0}}, 24, 13, "none", "none"},
        {"Level05", 0.7, {{"Level05_mc", 0}}, 25, 13, "none", "none"},
        {"Level06", 0.8, {{"Level06_mc", 0}}, 24, 13, "none", "none"},
        {"Level07", 0.9, {{"Level07_mc", 0}}, 24, 13, "cameraIntro1", "scriptIntro"},
        {"Level08", 1, {{"Level08_mc", 0}}, 24, 13, "none", "none"},
        {"Level09", 1, {{"Level09_mc", 0}}, 24, 8, "none", "none"},
        {"Level10", 1.1, {{"Level10_mc", 0}}, 24, 17, "none", "none"},
        {"Level11",
         1.1,
         {{"Level11a_mc", 0}, {"Level11b_mc", 3072}, {"Level11c_mc", 6144}},
         72,
         7,
         "camera1",
         "scriptIntro"},
        {"Level12",
         1.1,
         {{"Level12a_mc", 0}, {"Level12b_mc", 3072}, {"Level12c_mc", 6144}},
         72,
         7,
         "none",
         "none"},
        {"Level13",
         1.1,
         {{"Level13a_mc", 0}, {"Level13b_mc", 3072}, {"Level13c_mc", 6144}},
         72,
         7,
         "none",
         "scriptIntro"},
        {"Level14",
         1.2,
         {{"Level14a_mc", 0}, {"Level14b_mc", 3072}, {"Level14c_mc", 6144}},
         72,
         7,
         "none",
         "none"},
        {"Level15", 1.2, {{"Level15_mc", 0}}, 24, 14, "none", "scriptIntro"},
        {"Level16", 1.25, {{"Level16_mc", 0}}, 24, 14, "none", "none"},
    };
    const auto classes = LevelClasses::all();
    // The table below holds sixteen different names and each must be found, so together with this
    // count the map can hold no other level.
    EXPECT_EQ(classes.size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // at() throws on a missing key, so a missing name ends the test here with the level named
        // in the trace.
        ASSERT_TRUE(classes.count(c.name));
        std::unique_ptr<LevelBase> l = classes.at(c.name)();
        EXPECT_DOUBLE_EQ(l->difficultCoef, c.coef);
        EXPECT_EQ(l->gridSize().x, c.cols);
        EXPECT_EQ(l->gridSize().y, c.rows);
        EXPECT_EQ(l->onLoadCameraTargetAlias(), c.camera);
        EXPECT_EQ(l->onLoadScript(), c.script);
        // Both sizes are asserted first because the loop indexes the two lists by the table's
        // length.
        ASSERT_EQ(l->foregrounds().size(), c.layouts.size());
        ASSERT_EQ(l->backgrounds().size(), c.layouts.size());
        for (size_t i = 0; i < c.layouts.size(); ++i) {
            EXPECT_EQ(l->foregrounds()[i].className, c.layouts[i].first);
            EXPECT_EQ(l->foregrounds()[i].offset.x, c.layouts[i].second);
            EXPECT_EQ(l->foregrounds()[i].offset.y, 0);
            std::string bg = c.layouts[i].first;
            // The background's name is the foreground's with BG put before the last three
            // characters, "_mc": "Level11a_mc" has 11 characters, so the insert at 8 gives
            // "Level11aBG_mc".
            bg.insert(bg.size() - 3, "BG");
            EXPECT_EQ(l->backgrounds()[i].className, bg);
            EXPECT_EQ(l->backgrounds()[i].offset.x, c.layouts[i].second);
        }
    }
}

TEST_F(LevelDefinitionsTest, BossLevelsQueueTheirAnimationsAndTheOthersNone) {
    struct Case {
        const char* name;
        const char* first;
        size_t count;
    };
    const Case cases[] = {{"Level09", Art::WOLF_BOSS_ATTACK, 6},
                          {"Level13", Art::ROBOBOT_BOSS_STAND, 6},
                          {"Level16", Art::ROBOBOT_BOSS_STAND, 6},
                          {"Level10", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is seeded again for each case because the cache outlives the level. A boss
        // level must replace the seed: had it appended, the front would still be "Something_mc"
        // and the count one too high. Level10 must leave the seed untouched.
        cache._queue = {"Something_mc"};
        // Construction alone is enough to fill the queue; no load or event follows.
        auto l = LevelClasses::all().at(c.name)();
        if (c.count) {
            ASSERT_EQ(cache._queue.size(), c.count);
            EXPECT_EQ(cache._queue.front(), c.first);
        } else {
            EXPECT_EQ(cache._queue, std::vector<std::string>{"Something_mc"});
        }
    }
}

TEST_F(LevelDefinitionsTest, TheScreenFlowMakesEverySixteenLevels) {
    for (int32_t n = 1; n <= 16; ++n) {
        // Eight bytes hold "Level", two digits and the terminating zero exactly, as in "Level07".
        // A three-digit number would be cut short by snprintf.
        char name[8];
        std::snprintf(name, sizeof name, "Level%02d", n);
        ASSERT_TRUE(Game::levelClasses().count(name)) << name;
    }
}

TEST_F(LevelDefinitionsTest, LevelOneAlwaysGivesItsKit) {
    // Coins, weapons and health start at values that differ from the expected ones, so the checks
    // below can pass only if the level sets them.
    G::numCoins = 5;
    hero->weaponList.clear();
    hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_WENCH_NAKED));
    hero->health = 0.3;
    Level01 l;
    // The kit is applied by what listens to eventLoaded, so no layout has to be built through
    // load().
    l.eventLoaded.send();
    EXPECT_FALSE(world->isCanLoadSave);
    EXPECT_EQ(G::numCoins, 956);
    EXPECT_EQ(hero->weaponMax, 3);
    // Comparing whole vectors also fixes the order and rules out extra trophies.
    EXPECT_EQ(hero->trophyList,
              (std::vector<uint32_t>{ShopData::TROPHY_BACKPACK, ShopData::TROPHY_SUIT_MILITARY,
                                     ShopData::TROPHY_HELMET}));
    EXPECT_DOUBLE_EQ(hero->health, 1);
    EXPECT_DOUBLE_EQ(hero->armor, 0);
    // The hero began with a wrench, so a size of 2 also shows that he does not end up with a
    // second one.
    ASSERT_EQ(hero->weaponList.size(), 2u);
    // The wrench asked for as kind 13 is the one wrench weapon, which carries kind 12.
    EXPECT_EQ(hero->weaponList[0]->kind, ShopData::WEAPON_WENCH_NAKED);
    EXPECT_EQ(hero->weaponList[1]->kind, ShopData::WEAPON_AK47);
    EXPECT_EQ(hero->weaponList[1]->charger, 30);
    EXPECT_EQ(hero->weaponList[1]->supply, 30);
    // Index 0 selects the wrench, not the AK47 that comes with it.
    EXPECT_EQ(hero->weaponIndex, 0);
}

TEST_F(LevelDefinitionsTest, LevelThreeStripsTheHeroAndGivesTheTrophiesOfTheLevelsBefore) {
    struct Case {
        int32_t first, second;
        std::vector<uint32_t> trophies;
        double totalHealth;
    };
    // The two numbers go into the first two entries of stats.trophyList. A 1 in the first adds the
    // accuracy trophy, a 1 in the second adds the life trophy and raises total health to 1.1;
    // TROPHY_NAKED closes the list each time.
    const Case cases[] = {
        {0, 0, {ShopData::TROPHY_NAKED}, 1},
        {1, 0, {ShopData::TROPHY_ACCURACY, ShopData::TROPHY_NAKED}, 1},
        {1, 1, {ShopData::TROPHY_ACCURACY, ShopData::TROPHY_LIFE, ShopData::TROPHY_NAKED}, 1.1},
    };
    // The same hero passes through all the cases, so the level must rebuild his trophy list: after
    // the first case he already has TROPHY_NAKED, yet the second expects it once, behind the
    // accuracy trophy.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
        stats.trophyList[0] = c.first;
        stats.trophyList[1] = c.second;
        // The coins are given back for each case, since the level before has just taken them to 0.
        G::numCoins = 400;
        Level03 l;
        l.eventLoaded.send();
        EXPECT_EQ(G::numCoins, 0);
        EXPECT_EQ(hero->trophyList, c.trophies);
        // 1.1 has no exact binary form, so a small tolerance absorbs rounding in however the total
        // is reached.
        EXPECT_NEAR(hero->totalHealth, c.totalHealth, 1e-9);
        EXPECT_NEAR(hero->health, c.totalHealth, 1e-9);
        EXPECT_EQ(hero->weaponMax, 2);
        ASSERT_EQ(hero->weaponList.size(), 1u);
        EXPECT_EQ(hero->weaponList[0]->kind, ShopData::WEAPON_WENCH_NAKED);
    }
}

} // namespace
