/*
 * Checks the game's play statistics: numbered counters, kills for each weapon kind, trophies by
 * level and the play-time text. The tests call the tracker held by a wiring of doubles, then look
 * at what the call left behind: the tracker's own lists, the progress of achievements, the popups
 * shown and the keys submitted. One tracked event may touch several of these, so many tests
 * compare the count with its side effects. Every test gets a fresh wiring and so starts from zero.
 */
#include "game/core/Tracker.h"

#include "game/support/GameDoubles.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class TrackerTest : public ::testing::Test {
protected:
    // Declared before the two references, which bind to its parts: members are initialised in the
    // order of declaration.
    doubles::GameWiring w;
    Tracker& t = w.statistic;
    AchiController& a = w.achievements;
};

TEST_F(TrackerTest, StartsEmpty) {
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(t.getStat(i), 0);
    EXPECT_TRUE(t.weaponKinds.empty());
    EXPECT_EQ(t.numTrophies(), 0);
    EXPECT_EQ(t.favouriteWeapon(), 0);
    EXPECT_EQ(t.playTime(), "0:00:00");
}

TEST_F(TrackerTest, TrackAddsOrSetsAndIgnoresIndicesOutside) {
    t.track(Tracker::SHOTS);
    t.track(Tracker::SHOTS, 4);
    EXPECT_EQ(t.getStat(Tracker::SHOTS), 5);
    t.track(Tracker::SHOTS, 2, false);
    EXPECT_EQ(t.getStat(Tracker::SHOTS), 2);
    // Valid indices run from 0 to 9. These two lie just outside either end: the write is dropped
    // and the read gives 0.
    t.track(-1, 7);
    t.track(10, 7);
    EXPECT_EQ(t.getStat(-1), 0);
    EXPECT_EQ(t.getStat(10), 0);
    for (int32_t i = 0; i < 10; ++i)
        if (i != Tracker::SHOTS) {
            EXPECT_EQ(t.getStat(i), 0) << i;
        }
}

// A counter stops at the most the store reads back, also from a value past it.
TEST_F(TrackerTest, ACounterNeverWraps) {
    t.track(Tracker::PLAY_TIME, 0, false);
    t.basicList[Tracker::PLAY_TIME] = std::numeric_limits<int64_t>::max() - 1;
    // One below the int64 maximum plus 1000 would overflow a signed addition, so the limit must be
    // applied without first forming that sum.
    t.track(Tracker::PLAY_TIME, 1000);
    EXPECT_EQ(t.getStat(Tracker::PLAY_TIME), Tracker::MAX_COUNT);
    t.basicList[Tracker::MONEY] = Tracker::MAX_COUNT - 1;
    t.track(Tracker::MONEY, 5);
    EXPECT_EQ(t.getStat(Tracker::MONEY), Tracker::MAX_COUNT);
    // The lower end holds too: setting a negative value leaves 0.
    t.track(Tracker::SHOTS, -5, false);
    EXPECT_EQ(t.getStat(Tracker::SHOTS), 0);
}

TEST_F(TrackerTest, KillsAndObjectsStepTheirAchievementsByOneWhateverTheAmount) {
    t.track(Tracker::KILLS, 5);
    t.track(Tracker::OBJECTS, 3);
    // A call that sets the counter steps the achievement just as one that adds does, so two calls
    // give 2, whatever the 3 and the 9.
    t.track(Tracker::OBJECTS, 9, false);
    EXPECT_EQ(a.list[AchiController::DEMENTED_KILLER].value, 1);
    EXPECT_EQ(a.list[AchiController::CRUSHER].value, 2);
}

TEST_F(TrackerTest, ThreeHundredFiftyKillsEarnTheKillerAchievementWithOnePopup) {
    // Stops at 349, one short of the threshold, so that the next single kill is the one that earns
    // it.
    for (int i = 0; i < 349; ++i)
        t.track(Tracker::KILLS);
    EXPECT_FALSE(a.isEarned(AchiController::DEMENTED_KILLER));
    EXPECT_TRUE(w.gui.popups.empty());
    t.track(Tracker::KILLS);
    EXPECT_TRUE(a.isEarned(AchiController::DEMENTED_KILLER));
    EXPECT_EQ(w.gui.popups, std::vector<int32_t>{AchiController::DEMENTED_KILLER});
    // Kill 351 comes after the achievement is earned and must not show a second popup.
    t.track(Tracker::KILLS);
    EXPECT_EQ(w.gui.popups.size(), 1u);
    EXPECT_TRUE(w.service.keys.empty()); // this achievement has no sponsor key
}

TEST_F(TrackerTest, ChestsAndGiantsSubmitTheirKeysAtTheThresholdAndAtEveryFurtherCount) {
    struct Case {
        int32_t counter;
        const char* key;
        int threshold;
    };
    for (const Case& c :
         {Case{Tracker::BRONZE_CHESTS, "explorer", 10}, Case{Tracker::GIANTS, "giant_master", 15}}) {
        // Keys of the previous case would otherwise spoil the total of 2 checked at the end of
        // this one.
        w.service.keys.clear();
        for (int n = 1; n < c.threshold; ++n)
            t.track(c.counter);
        EXPECT_EQ(w.service.count(c.key), 0) << c.key;
        t.track(c.counter);
        EXPECT_EQ(w.service.count(c.key), 1) << c.key;
        t.track(c.counter); // 11 chests, 16 giants: submitted again
        EXPECT_EQ(w.service.count(c.key), 2) << c.key;
        EXPECT_EQ(w.service.keys.size(), 2u);
    }
    EXPECT_TRUE(w.gui.popups.empty());
}

TEST_F(TrackerTest, WeaponKillsCountPerKindAndTheFirstKillOfAKindStepsArmsGeek) {
    t.trackWeapon(5);
    t.trackWeapon(2);
    t.trackWeapon(5);
    // The two lists run in parallel, in the order of each kind's first kill: kind 5 sits at index
    // 0 in both, with its 2 kills.
    EXPECT_EQ(t.weaponKinds, (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(t.weaponKills, (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(a.list[AchiController::ARMS_GEEK].value, 2);
}

TEST_F(TrackerTest, FavouriteWeaponKeepsTheEarlierKindOnEqualKills) {
    // Kinds 5, 2, 9 with 4, 7, 7 kills.
    for (auto [kind, kills] : {std::pair{5, 4}, std::pair{2, 7}, std::pair{9, 7}})
        for (int i = 0; i < kills; ++i)
            t.trackWeapon(kind);
    EXPECT_EQ(t.favouriteWeapon(), 2);
    // Kind 9 now has 8 kills against 7. A later kind takes over with strictly more kills, not with
    // as many.
    t.trackWeapon(9);
    EXPECT_EQ(t.favouriteWeapon(), 9);
}

TEST_F(TrackerTest, ATrophyFoundTwiceCountsOnceAndTheAchievementIsSet) {
    t.trackTrophy(3);
    t.trackTrophy(3);
    // Level n is kept at index n - 1, so level 3 is found at index 2.
    EXPECT_EQ(t.trophyList[2], 1);
    EXPECT_EQ(t.numTrophies(), 1);
    EXPECT_EQ(a.list[AchiController::TROPHY_HUNTER].value, 1);
    // Levels run from 1 to 16; 0 and 17 are the nearest values outside and change nothing.
    t.trackTrophy(0);
    t.trackTrophy(17);
    EXPECT_EQ(t.numTrophies(), 1);
    EXPECT_EQ(a.list[AchiController::TROPHY_HUNTER].value, 1);
    for (int32_t level = 1; level <= 16; ++level)
        t.trackTrophy(level);
    EXPECT_TRUE(a.isEarned(AchiController::TROPHY_HUNTER));
    // Level 3 was found before the loop, so the loop adds fifteen trophies. The key goes out once,
    // on reaching sixteen.
    EXPECT_EQ(w.service.keys, std::vector<std::string>{"treasure_hunter"});
}

TEST_F(TrackerTest, PlayTimeIsHoursMinutesSeconds) {
    struct Case {
        int64_t ms;
        const char* text;
    };
    // 3723000 ms are 3723 s: 1 hour, 2 minutes and 3 seconds. Part seconds are cut off, not
    // rounded, and hours neither get a leading zero nor wrap at a day: 108001 s read 30:00:01.
    const Case cases[] = {{3723000, "1:02:03"},
                          {59000, "0:00:59"},
                          {59999, "0:00:59"},
                          {600000, "0:10:00"},
                          {36000000 * 3 + 1000, "30:00:01"}};
    for (const Case& c : cases) {
        t.track(Tracker::PLAY_TIME, 0, false);
        t.basicList[Tracker::PLAY_TIME] = c.ms;
        EXPECT_EQ(t.playTime(), c.text) << c.ms;
    }
}

TEST_F(TrackerTest, ResetEmptiesEverything) {
    t.track(Tracker::DEATHS, 3);
    t.trackWeapon(4);
    t.trackTrophy(1);
    t.reset();
    EXPECT_EQ(t.getStat(Tracker::DEATHS), 0);
    EXPECT_TRUE(t.weaponKinds.empty());
    EXPECT_TRUE(t.weaponKills.empty());
    EXPECT_EQ(t.numTrophies(), 0);
}

} // namespace
