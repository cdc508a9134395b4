/*
 * Fills and empties the column of carried items and follows its entries through stacking, sliding
 * and removal. The bar keeps one entry for a kind, and further items of that kind raise its
 * quantity; when the last one is used, the entry leaves the count at once but stays a child until
 * it has slid out. Entries below then glide up, after their own slide-in has ended. The texts take
 * their key from G::controls and growing aid kit stacks report to G::achievements, so the fixture
 * sets both before a test and clears them after it. Pointers to entries are kept across removals
 * because the indexes shift.
 */
#include "HudFixture.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/LevelRecord.h"
#include "game/core/PlayerController.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/TextGui.h"
#include "runtime/MovieClip.h"

#include <tuple>
#include <vector>

namespace {

// Stands in for the achievement controller and only writes down what the bar reports.
class RecordingAchievements : public AchiController {
public:
    // Id, amount and add flag, in the order the calls came.
    std::vector<std::tuple<int32_t, int32_t, bool>> calls;
    void updateAchievement(int32_t id, int32_t amount, bool add) override { calls.emplace_back(id, amount, add); }
};

class InventoryBarTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The default keys put H on the aid kit, which is where the (H) in the expected texts
        // comes from.
        controls.resetByDefaults();
        G::controls = &controls;
        G::achievements = &achievements;
        // Away from the origin, so that getFreePlace() has to add the bar's own position to its
        // answer.
        bar.x = 34, bar.y = 170;
    }
    void TearDown() override {
        // The globals point at members of this fixture, which are gone after the test, so they
        // must not outlive it.
        G::controls = nullptr;
        G::achievements = nullptr;
        HudFixture::TearDown();
    }
    // getItem() gives a const pointer, and null for an index outside the column, so i has to be a
    // valid index wherever the result is used.
    InventoryItem* item(int32_t i) { return const_cast<InventoryItem*>(bar.getItem(i)); }
    // A hidden label reads as empty here, whatever its field still holds.
    std::string text(int32_t i) { return item(i)->textShown() ? item(i)->text()->text() : ""; }

    PlayerController controls;
    RecordingAchievements achievements;
    InventoryBar bar;
};

TEST_F(InventoryBarTest, TwoYellowKeysReadTwoAndTheKeyUsingOneRemovesTheTextUsingTheOtherSlidesTheEntryOut) {
    bar.addItem(InventoryItem::GREEN_KEY);
    bar.addItem(InventoryItem::YELLOW_KEY);
    bar.addItem(InventoryItem::AIDKIT);
    // The second yellow key joins the entry at index 1, so four items make three entries.
    bar.addItem(InventoryItem::YELLOW_KEY);
    ASSERT_EQ(bar.itemsNum(), 3);
    InventoryItem* yellow = item(1);
    EXPECT_EQ(yellow->kind(), InventoryItem::YELLOW_KEY);
    EXPECT_EQ(yellow->quantity(), 2);
    EXPECT_EQ(text(1), "2 (H)");
    EXPECT_EQ(text(0), "") << "one key shows no text";
    EXPECT_EQ(text(2), "(H)") << "one aid kit shows its key";
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(item(i)->y, 24 * i);
    // Past the fourteen frames of a slide-in, so the glide below can start on the very next frame.
    frame(20);

    bar.removeItem(InventoryItem::YELLOW_KEY);
    EXPECT_TRUE(bar.containsItem(InventoryItem::YELLOW_KEY));
    EXPECT_EQ(yellow->quantity(), 1);
    EXPECT_FALSE(yellow->textShown());

    InventoryItem* aidkit = item(2);
    // This was the last yellow key. The aid kit takes index 1 at once, but its y stays at 48 until
    // a frame has run.
    bar.removeItem(InventoryItem::YELLOW_KEY);
    EXPECT_FALSE(bar.containsItem(InventoryItem::YELLOW_KEY));
    ASSERT_EQ(bar.itemsNum(), 2);
    EXPECT_EQ(bar.getItem(1), aidkit);
    EXPECT_EQ(bar.leavingNum(), 1);
    EXPECT_EQ(aidkit->y, 48);
    frame();
    // The way from 48 to 24 is 24, and a fifth of it is 4.8, so the kit stands at 43.2.
    EXPECT_NEAR(aidkit->y, 48 - 0.2 * 24, 1e-9) << "entries below glide up 20 % a frame";
    EXPECT_EQ(item(0)->y, 0);
    // The leaving entry slides out over 21 frames, then frees itself.
    int frames = 1 + framesUntil([&] { return bar.leavingNum() == 0; }, 60);
    EXPECT_EQ(frames, 21);
    // The glide takes a share of what is left each frame, so it has to settle on exactly 24 in the
    // end for this wait to finish.
    frames += framesUntil([&] { return aidkit->y == 24; }, 60);
    EXPECT_EQ(aidkit->y, 24);
    EXPECT_EQ(aidkit->x, 0);
    EXPECT_EQ(bar.numChildren(), 2);
}

TEST_F(InventoryBarTest, AnEntrySlidesInOverFourteenFramesAndAGlideAskedMeanwhileWaitsForIt) {
    bar.addItem(InventoryItem::BLUE_KEY);
    bar.addItem(InventoryItem::AIDKIT);
    InventoryItem* kit = item(1);
    // Only the icon starts 40 to the right and unseen; the entry itself already has its place in
    // the column.
    EXPECT_EQ(kit->icon()->x, 40);
    EXPECT_EQ(kit->icon()->alpha, 0);
    EXPECT_TRUE(kit->textShown()) << "the text shows at once";
    frame(3);
    bar.removeItem(InventoryItem::BLUE_KEY); // the kit should move up, after its slide-in
    // Three frames had run before the removal, so they are added to give the length of the whole
    // slide-in.
    int n = 3 + framesUntil([&] { return kit->icon()->x == 0; }, 40);
    EXPECT_EQ(n, 14);
    EXPECT_EQ(kit->icon()->alpha, 1);
    EXPECT_EQ(kit->y, 24) << "the glide starts when the slide-in has ended";
    frame();
    EXPECT_LT(kit->y, 24);
}

TEST_F(InventoryBarTest, TheKeyHintFollowsTheBoundKey) {
    controls.keyUseAidkit = "J";
    bar.addItem(InventoryItem::AIDKIT);
    EXPECT_EQ(text(0), "(J)");
    bar.addItem(InventoryItem::AIDKIT);
    bar.addItem(InventoryItem::AIDKIT);
    EXPECT_EQ(text(0), "3 (J)");
    bar.removeItem(InventoryItem::AIDKIT);
    bar.removeItem(InventoryItem::AIDKIT);
    EXPECT_EQ(text(0), "(J)");
    // Without controls the hint falls back to H instead of reading through a null pointer.
    G::controls = nullptr;
    EXPECT_EQ(InventoryItem::keyHint(), "(H)");
    // The hint sits right of the icon, its foot below the icon's.
    TextGui* t = item(0)->text();
    EXPECT_EQ(t->x, item(0)->icon()->localBounds().width + 1);
    EXPECT_EQ(t->y, item(0)->icon()->localBounds().height - 7);
}

TEST_F(InventoryBarTest, TenAidKitsCarriedAtOnceSetTheMedicAchievementToTen) {
    for (int i = 0; i < 10; ++i)
        bar.addItem(InventoryItem::AIDKIT);
    ASSERT_EQ(bar.itemsNum(), 1);
    EXPECT_EQ(item(0)->quantity(), 10);
    ASSERT_EQ(achievements.calls.size(), 9u) << "the first kit makes the entry";
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(achievements.calls[i], std::make_tuple(AchiController::MEDIC, int32_t(i + 2), false));
    bar.addItem(InventoryItem::GREEN_KEY);
    // The second green key also makes a stack, so it is the kind that keeps it from being
    // reported.
    bar.addItem(InventoryItem::GREEN_KEY);
    EXPECT_EQ(achievements.calls.size(), 9u) << "keys earn nothing";
}

// A stack stops at the most the save data reads back: one more aid kit once made the next
// start throw the whole level record away.
TEST_F(InventoryBarTest, AStackStopsAtTheMostTheSaveDataKeeps) {
    // Three more than fit. They are dropped and not remembered, so using one kit afterwards gives
    // one below the limit.
    for (int i = 0; i < int(LevelRecord::MAX_QUANTITY) + 3; ++i)
        bar.addItem(InventoryItem::AIDKIT);
    ASSERT_EQ(bar.itemsNum(), 1);
    EXPECT_EQ(item(0)->quantity(), LevelRecord::MAX_QUANTITY);
    EXPECT_EQ(text(0), "999 (H)");
    bar.removeItem(InventoryItem::AIDKIT);
    EXPECT_EQ(item(0)->quantity(), LevelRecord::MAX_QUANTITY - 1);
}

TEST_F(InventoryBarTest, FreePlacesAreTheEntryOfTheKindOrBelowTheLastOrTheTop) {
    // A start value no place here can have, so that the coordinates written by the call stand out.
    VorPoint out(-1, -1);
    VorPoint p = bar.getFreePlace(InventoryItem::AIDKIT, &out);
    EXPECT_EQ(p.x, 34 + 30);
    EXPECT_EQ(p.y, 170 + 10);
    EXPECT_EQ(out.x, p.x);
    EXPECT_EQ(out.y, p.y);
    bar.addItem(InventoryItem::YELLOW_KEY);
    bar.addItem(InventoryItem::AIDKIT);
    // A carried kind gets its entry's own place, even though no frame has run and its icon is
    // still sliding in. A kind not carried goes 30 to the right and 29 below the last entry: 170 +
    // 24 + 29 = 223.
    struct Case {
        uint32_t kind;
        double x, y;
    } cases[] = {{InventoryItem::YELLOW_KEY, 34, 170}, {InventoryItem::AIDKIT, 34, 170 + 24},
                 {InventoryItem::BLUE_KEY, 34 + 30, 170 + 24 + 29}};
    for (const Case& c : cases) {
        p = bar.getFreePlace(c.kind);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

TEST_F(InventoryBarTest, RestoringAColumnClearsItAndCountsTheKitsUpOnOneEntry) {
    bar.addItem(InventoryItem::GREEN_KEY);
    bar.addItem(InventoryItem::YELLOW_KEY);
    // Its slide-out takes 21 frames, so after three it is still under way.
    bar.removeItem(InventoryItem::YELLOW_KEY); // sliding out when the column is cleared
    frame(3);
    // The green key goes at once, while the yellow one is no longer in the column and is left to
    // its slide.
    bar.clear();
    EXPECT_EQ(bar.itemsNum(), 0);
    EXPECT_EQ(bar.leavingNum(), 1) << "an entry sliding out finishes on its own";
    for (uint32_t kind : {InventoryItem::AIDKIT, InventoryItem::AIDKIT, InventoryItem::AIDKIT, InventoryItem::BLUE_KEY})
        bar.addItem(kind);
    ASSERT_EQ(bar.itemsNum(), 2);
    EXPECT_EQ(item(0)->kind(), InventoryItem::AIDKIT);
    EXPECT_EQ(item(0)->quantity(), 3);
    EXPECT_EQ(text(0), "3 (H)");
    EXPECT_EQ(item(1)->kind(), InventoryItem::BLUE_KEY);
    // A new entry is set at its place straight away, below the ones in the column; the one sliding
    // out takes up no row.
    EXPECT_EQ(item(1)->y, 24);
    frame(40); // its slide-in and slide-out
    EXPECT_EQ(bar.leavingNum(), 0);
    // Two children for two entries: nothing of the old column is left behind.
    EXPECT_EQ(bar.numChildren(), 2);
    bar.removeItem(InventoryItem::GREEN_KEY); // not carried: nothing happens
    EXPECT_EQ(bar.itemsNum(), 2);
    EXPECT_EQ(bar.getItem(2), nullptr);
    EXPECT_EQ(bar.getItem(-1), nullptr);
}

} // namespace
