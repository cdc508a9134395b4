/*
 * Checks the achievement counters: ids and names, thresholds, progress, screen positions, the
 * saved text form and reset. An update either adds to a value or, with false as third argument,
 * sets it. Crossing a threshold marks the achievement earned, shows a popup and, for some ids,
 * submits a key. Popups and keys land in the recording doubles of the wiring, which the tests read
 * back. Loading text changes values and marks without those effects.
 */
#include "game/core/AchiController.h"

#include "game/support/GameDoubles.h"

#include <gtest/gtest.h>

namespace {

class AchiControllerTest : public ::testing::Test {
protected:
    doubles::GameWiring w;
    // Refers to the controller inside the wiring, so its popups and keys arrive in w.gui and
    // w.service.
    AchiController& a = w.achievements;
};

TEST_F(AchiControllerTest, NamesAndIds) {
    const char* names[] = {"head_hunter", "silent_storm", "medic",         "cold_steel",      "arms_geek",
                           "crusher",     "meanie",       "trophy_hunter", "demented_Killer", "defeat_boss"};
    for (int32_t id = 0; id < 10; ++id) {
        EXPECT_EQ(AchiController::getName(id), names[id]);
        EXPECT_EQ(AchiController::getId(names[id]), id);
        EXPECT_EQ(a.list[size_t(id)].name, names[id]);
    }
    EXPECT_EQ(AchiController::getName(10), "undefined");
    EXPECT_EQ(AchiController::getName(-1), "undefined");
    // Lookup by name is case-sensitive: the known name has a capital K.
    EXPECT_EQ(AchiController::getId("demented_killer"), -1);
}

TEST_F(AchiControllerTest, EachAchievementIsEarnedOnceAtItsThresholdWithItsPopupAndKey) {
    struct Case {
        int32_t id, threshold;
        const char* key; // or none
    };
    const Case cases[] = {
        {AchiController::HEAD_HUNTER, 50, nullptr},
        {AchiController::SILENT_STORM, 1, "blood_storm"},
        {AchiController::MEDIC, 10, nullptr},
        {AchiController::COLD_STEEL, 50, nullptr},
        {AchiController::ARMS_GEEK, 12, nullptr},
        {AchiController::CRUSHER, 1000, nullptr},
        {AchiController::MEANIE, 10000, "meanie"},
        {AchiController::TROPHY_HUNTER, 16, "treasure_hunter"},
        {AchiController::DEMENTED_KILLER, 350, nullptr},
        {AchiController::DEFAT_BOSS, 1, "defat_boss"},
    };
    for (const Case& c : cases) {
        // The doubles keep everything they record, so they are emptied to count one achievement at
        // a time.
        w.gui.popups.clear();
        w.service.keys.clear();
        // Stops one short of the threshold, so the next call, which adds the default 1, is the one
        // that crosses it. For head hunter that is 49, then 50.
        if (c.threshold > 1) a.updateAchievement(c.id, c.threshold - 1);
        EXPECT_FALSE(a.isEarned(c.id)) << c.id;
        EXPECT_TRUE(w.gui.popups.empty()) << c.id;
        a.updateAchievement(c.id);
        EXPECT_TRUE(a.isEarned(c.id)) << c.id;
        EXPECT_EQ(w.gui.popups, std::vector<int32_t>{c.id});
        EXPECT_EQ(w.service.keys, c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{})
            << c.id;
        // Growing further, set lower and set again above: never shown or submitted again.
        a.updateAchievement(c.id, 5);
        // Setting the value back to 0 does not take the earned mark away, and that mark is what
        // stops a second popup when the value rises again.
        a.updateAchievement(c.id, 0, false);
        a.updateAchievement(c.id, c.threshold * 2, false);
        EXPECT_TRUE(a.isEarned(c.id));
        EXPECT_EQ(w.gui.popups.size(), 1u) << c.id;
        EXPECT_EQ(w.service.keys.size(), c.key ? 1u : 0u) << c.id;
    }
}

TEST_F(AchiControllerTest, SetModeReachesTheThresholdAtOnce) {
    a.updateAchievement(AchiController::MEANIE, 9999, false);
    EXPECT_FALSE(a.isEarned(AchiController::MEANIE));
    a.updateAchievement(AchiController::MEANIE, 12000, false);
    EXPECT_TRUE(a.isEarned(AchiController::MEANIE));
    // The value is stored as given, not cut to the threshold of 10000.
    EXPECT_EQ(a.list[AchiController::MEANIE].value, 12000);
}

TEST_F(AchiControllerTest, IdsOutsideChangeNothing) {
    a.updateAchievement(10, 100);
    a.updateAchievement(-1, 100);
    // The text form of a fresh controller serves as the untouched state.
    EXPECT_EQ(a.data(), AchiController().data());
    EXPECT_FALSE(a.isEarned(10));
    EXPECT_EQ(a.getProgress(-1), 0);
    EXPECT_FALSE(a.getObject(10).has_value());
    EXPECT_TRUE(w.gui.popups.empty());
}

TEST_F(AchiControllerTest, ProgressIsTruncatedPercentAndStopsAtOneHundred) {
    struct Case {
        int32_t value, progress;
    };
    // The threshold is 50, so 1 gives 2 percent and 33 gives 66, while 80 would give 160 and is
    // held at 100.
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{33, 66}, Case{49, 98}, Case{50, 100}, Case{80, 100}}) {
        a.updateAchievement(AchiController::HEAD_HUNTER, c.value, false);
        EXPECT_EQ(a.getProgress(AchiController::HEAD_HUNTER), c.progress) << c.value;
    }
    // The largest 32-bit value times 100 does not fit in 32 bits, so this also covers the width of
    // the calculation.
    a.updateAchievement(AchiController::MEANIE, 2147483647, false);
    EXPECT_EQ(a.getProgress(AchiController::MEANIE), 100);
    // 999 of 1000 is 99.9 percent and must not round up to 100 before the achievement is earned.
    a.updateAchievement(AchiController::CRUSHER, 999, false);
    EXPECT_EQ(a.getProgress(AchiController::CRUSHER), 99);
}

TEST_F(AchiControllerTest, PositionsAndObjectsOnTheAchievementsScreen) {
    // The expected numbers fit two columns, at x -228 and 22, and rows 53 apart from y -132. Id 5
    // sits in the third row: -132 + 2 * 53 = -26.
    EXPECT_EQ(AchiController::getPosition(0).x, -228);
    EXPECT_EQ(AchiController::getPosition(0).y, -132);
    EXPECT_EQ(AchiController::getPosition(9).x, 22);
    EXPECT_EQ(AchiController::getPosition(9).y, 80);
    EXPECT_EQ(AchiController::getPosition(5).y, -26);
    // An id outside the list yields the origin.
    EXPECT_EQ(AchiController::getPosition(12).x, 0);
    EXPECT_EQ(AchiController::getPosition(12).y, 0);
    a.updateAchievement(AchiController::MEDIC, 5);
    auto o = a.getObject(AchiController::MEDIC);
    ASSERT_TRUE(o.has_value());
    // The object adds (400, 300) to the position of its id.
    EXPECT_EQ(o->x, 400 - 228);
    EXPECT_EQ(o->y, 300 - 79);
    EXPECT_EQ(o->progress, 50);
    EXPECT_FALSE(o->earned);
}

TEST_F(AchiControllerTest, TheTextFormListsValueAndEarnedInIdOrder) {
    a.updateAchievement(AchiController::HEAD_HUNTER, 12);
    a.updateAchievement(AchiController::SILENT_STORM);
    EXPECT_EQ(a.data(), "12|0,1|1,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0");

    // This controller is not part of the wiring; loading and writing the text need none of it.
    AchiController b;
    b.setData(a.data());
    EXPECT_EQ(b.data(), a.data());
    EXPECT_TRUE(b.isEarned(AchiController::SILENT_STORM));
}

TEST_F(AchiControllerTest, ParsingTakesTheItemsGivenAndLeavesTheRest) {
    a.updateAchievement(AchiController::CRUSHER, 7);
    a.updateAchievement(AchiController::DEFAT_BOSS);
    a.setData("5|0,1|1");
    // Two items replace ids 0 and 1; the 7 at id 5 and the earned mark at id 9 survive.
    EXPECT_EQ(a.data(), "5|0,1|1,0|0,0|0,0|0,7|0,0|0,0|0,0|0,1|1");

    struct Case {
        const char* item;
        int32_t value;
        bool earned;
    };
    // An unreadable, empty or too large number becomes 0. The mark is set by "1" alone, so "2" or
    // a missing field means not earned, and fields after the second are ignored.
    const Case cases[] = {{"x|1", 0, true},    {"3|2", 3, false},  {"3", 3, false},           {"|1", 0, true},
                          {"-4|0", -4, false}, {"9|1|0", 9, true}, {"99999999999|1", 0, true}};
    for (const Case& c : cases) {
        AchiController b;
        b.setData(c.item);
        EXPECT_EQ(b.list[0].value, c.value) << c.item;
        EXPECT_EQ(b.list[0].earned, c.earned) << c.item;
    }
    AchiController b;
    b.setData("1|1,2|1,3|1,4|1,5|1,6|1,7|1,8|1,9|1,10|1,11|1");
    // Ten items fill the list and the eleventh is dropped.
    EXPECT_EQ(b.list[9].value, 10);
    // Parsing never pops anything up or submits.
    EXPECT_EQ(w.gui.popups, std::vector<int32_t>{AchiController::DEFAT_BOSS});
}

TEST_F(AchiControllerTest, ResetClearsValuesAndEarnedMarks) {
    a.updateAchievement(AchiController::DEFAT_BOSS);
    a.updateAchievement(AchiController::MEDIC, 3);
    a.reset();
    EXPECT_EQ(a.data(), "0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0");
    // Earned again after a reset: shown again.
    a.updateAchievement(AchiController::DEFAT_BOSS);
    // The list was not emptied in between: one popup came before the reset and one after.
    EXPECT_EQ(w.gui.popups.size(), 2u);
}

} // namespace
