/*
 * Drives the heads-up display's bars and labels through changes of value and visibility, and
 * compares clip frames, texts, colours and positions with numbers worked out beside them. What a
 * call does at once is read before the next frame(), and what glides, fades or waits is read after
 * it, because frame() runs the processor that moves them. In a bar with two clips the front one
 * jumps to the new value while the back one trails after it. ArmorBar also moves the CoinsBar it
 * is given, and puts itself on hudLayer and takes itself off again. The waits have a frame limit,
 * so a movement that never ends fails an expectation instead of hanging the run.
 */
#include "HudFixture.h"

#include "game/gui/ArmorBar.h"
#include "game/gui/BigBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/HealthBar.h"
#include "game/gui/StatusBar.h"
#include "game/gui/TextGui.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class HudBarsTest : public HudFixture {};

TEST_F(HudBarsTest, EveryBarClipRunsFromEmptyToFullAndFramesStayInside) {
    // One clip's length says nothing about another's, so the expected frames are worked out from
    // each clip's own n.
    for (uint32_t kind : {StatusBar::RED, StatusBar::ORANGE, StatusBar::BLUE, StatusBar::RED_BIG, StatusBar::ORANGE_BIG}) {
        SCOPED_TRACE(StatusBar::artOf(kind));
        StatusBar bar(kind);
        const int n = bar.totalFrames();
        ASSERT_GE(n, 10);
        EXPECT_EQ(bar.frame(), 1);
        // The ratio value / max is held between 0 and 1, then mapped to ceil(ratio * (n - 1)) + 1.
        // With n = 101, 0.75 gives frame 76. Rounding up means that a sliver such as 1e-9 already
        // shows frame 2, so frame 1 is left for nothing at all. A max of zero or below and a value
        // that is not a number also give frame 1.
        struct Case {
            double value, max;
            int frame;
        } cases[] = {
            {1, 1, n},     {999, 1, n},   {0, 1, 1},  {-0.2, 1, 1},
            {0.5, 0, 1},   {0.5, -1, 1},  {std::nan(""), 1, 1},
            {1e-9, 1, 2},  {0.75, 1, int(std::ceil(0.75 * (n - 1))) + 1},
            {150, 200, int(std::ceil(0.75 * (n - 1))) + 1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.value);
            bar.rapidUpdate(c.value, c.max);
            EXPECT_EQ(bar.frame(), c.frame);
        }
    }
}

TEST_F(HudBarsTest, QuarterOfFullHealthLostShowsAtOnceInFrontWhileTheTrailGlidesNinetyPercentAFrame) {
    HealthBar bar;
    bar.update(1, 1);
    // The trail has to reach the last frame first, or the loss below would start from an unknown
    // place.
    frame(60);
    const int n = bar.front()->totalFrames();
    ASSERT_EQ(bar.back()->frame(), n);
    EXPECT_EQ(bar.label()->text(), "100");

    bar.update(0.75, 1);
    const int end = int(std::ceil(0.75 * (n - 1))) + 1;
    EXPECT_EQ(bar.front()->frame(), end);
    EXPECT_EQ(bar.back()->frame(), n) << "the trail starts where it stood";
    EXPECT_EQ(bar.label()->text(), "75");

    // The unrounded position is kept here, as the clip can only show whole frames; stepping from
    // the rounded frame would drift away from the real glide.
    double cur = n;
    int frames = 0;
    while (bar.back()->gliding() && frames < 200) {
        frame();
        ++frames;
        cur = end + 0.9 * (cur - end);
        // Once the clip shows the end frame the exact position no longer matters, so only the
        // frames on the way are compared.
        if (bar.back()->frame() != end) {
            ASSERT_EQ(bar.back()->frame(), int(std::lround(cur))) << "frame " << frames;
        }
    }
    EXPECT_EQ(bar.back()->frame(), end);
    EXPECT_EQ(bar.front()->frame(), end);
    // It ends on the first frame whose rounded position is the end frame.
    int expected = 0;
    // With n = 101 and end = 76 the distance starts at 25 and drops below half a frame after 38
    // steps of 0.9, so 38 frames are expected. One frame either way is allowed.
    for (double d = n - end; std::lround(end + d) != end; d *= 0.9) ++expected;
    EXPECT_LE(std::abs(frames - expected), 1);
}

TEST_F(HudBarsTest, LabelsCutTheFractionAndReadZeroBelowNothing) {
    // The label is the value times 100 with the fraction dropped, so 0.999 reads 99 and not 100.
    // It is held at 0 from below but not at 100 from above: 1.5 reads 150.
    struct Case {
        double value;
        const char* text;
    } cases[] = {{1, "100"}, {0.75, "75"}, {1.5, "150"}, {0.999, "99"}, {0, "0"}, {-0.2, "0"}, {1.3, "130"}};
    HealthBar health;
    ArmorBar armor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        health.update(c.value, 1);
        // A max of 1.5 differs from the health bar's on purpose: the same texts are expected, so
        // the label follows the value alone and max affects only the clips.
        armor.update(c.value, 1.5);
        EXPECT_EQ(health.label()->text(), c.text);
        EXPECT_EQ(armor.label()->text(), c.text);
    }
    // A negative value must bring both clips to the empty frame, the trail included once it has
    // had time to glide there.
    health.update(-0.2, 1);
    frame(100);
    EXPECT_EQ(health.front()->frame(), 1);
    EXPECT_EQ(health.back()->frame(), 1);
}

TEST_F(HudBarsTest, RightAlignedLabelsEndAtTheirPlaceAndLeftAlignedOnesStartThere) {
    // An alignment of 7 falls back to left.
    TextGui right(TextGui::ALIGN_RIGHT), left(TextGui::ALIGN_LEFT), other(7);
    EXPECT_EQ(other.align(), TextGui::ALIGN_LEFT);
    for (const char* text : {"0", "75", "1,500,000"}) {
        SCOPED_TRACE(text);
        right.setText(text);
        left.setText(text);
        // The label's own origin is the fixed edge: longer text grows to the left of it when
        // right-aligned and to the right when left-aligned.
        EXPECT_NEAR(right.textRight(), 0, 1e-9);
        EXPECT_NEAR(left.textLeft(), 0, 1e-9);
        EXPECT_EQ(right.textRight() - right.textLeft(), right.field()->textWidth());
    }
    left.setWidth(50);
    EXPECT_EQ(left.field()->boxWidth, 50);
    right.setWidth(30);
    right.setText("12");
    EXPECT_NEAR(right.textRight(), 0, 1e-9) << "a narrower field keeps its right edge";
    left.setColor(0x123456);
    EXPECT_EQ(left.field()->textColor(), 0x123456u);
}

TEST_F(HudBarsTest, CoinsReadWithCommasBetweenGroupsOfThree) {
    CoinsBar coins;
    EXPECT_EQ(coins.label()->text(), "0");
    struct Case {
        // Groups are counted from the right and the minus sign is no digit, so -1500 reads -1,500.
        // The largest 32-bit value has to pass without overflowing.
        int32_t n;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {65536, "65,536"}, {1500000, "1,500,000"},
                 {2147483647, "2,147,483,647"}, {-1500, "-1,500"}};
    for (const Case& c : cases) {
        coins.update(c.n);
        EXPECT_EQ(coins.label()->text(), c.text);
    }
}

TEST_F(HudBarsTest, SecondCoinFlashKeepsTheHighlightUntilTwoTenthsAfterIt) {
    CoinsBar coins;
    auto colour = [&] { return coins.label()->color(); };
    EXPECT_EQ(colour(), CoinsBar::COLOR);
    coins.update(1, true);
    EXPECT_EQ(colour(), CoinsBar::FLASH_COLOR);
    frame(4); // about 0.11 s
    coins.update(2, true);
    // A wait still counting from the first flash would have ended by now, so the highlight here
    // shows that the second flash started the wait anew.
    frame(5); // 0.26 s after the first flash, 0.14 s after the second
    EXPECT_EQ(colour(), CoinsBar::FLASH_COLOR);
    // The five frames already run since the second flash are added to this count below.
    int more = framesUntil([&] { return colour() == CoinsBar::COLOR; }, 20);
    // 0.2 s is seven frames of 1/35 s; the colour turns on the frame after the wait.
    EXPECT_GE(5 + more, 7);
    EXPECT_LE(5 + more, 9);
    coins.update(3);
    EXPECT_EQ(colour(), CoinsBar::COLOR) << "a plain update does not flash";
}

TEST_F(HudBarsTest, ArmourArrivingFadesInFromAboveWhileTheCoinRowBlinksOutAndComesBackLower) {
    CoinsBar coins;
    coins.x = CoinsBar::X, coins.y = CoinsBar::Y;
    hudLayer.addChild(&coins);
    // The armour bar gets the coin row to push down and the layer to join; it is not added by
    // hand.
    ArmorBar armor(&coins, &hudLayer);
    armor.x = 34;
    EXPECT_FALSE(armor.isVisible());
    EXPECT_EQ(armor.parent(), nullptr) << "not on the layer until shown";

    armor.show();
    EXPECT_TRUE(armor.isVisible());
    EXPECT_EQ(armor.parent(), &hudLayer);
    EXPECT_EQ(armor.y, ArmorBar::Y_HIDDEN);
    EXPECT_EQ(armor.alpha, 0);
    EXPECT_EQ(coins.alpha, 0) << "the coin row blinks out";
    frame();
    EXPECT_GT(armor.y, ArmorBar::Y_HIDDEN);
    // The row has covered 70 % of its way down after one frame, while the armour bar moves at a
    // slower pace.
    EXPECT_NEAR(coins.y, CoinsBar::Y + 0.7 * (CoinsBar::Y_LOW - CoinsBar::Y), 1e-9);
    frame(30);
    EXPECT_EQ(armor.y, ArmorBar::Y);
    EXPECT_EQ(armor.x, 34);
    EXPECT_EQ(armor.alpha, 1);
    EXPECT_EQ(coins.y, CoinsBar::Y_LOW);
    EXPECT_EQ(coins.alpha, 1);

    // Starting the entrance over would throw the bar back to Y_HIDDEN with alpha 0, which the next
    // two lines would catch.
    armor.show(); // shown already: nothing happens
    EXPECT_EQ(armor.y, ArmorBar::Y);
    EXPECT_EQ(armor.alpha, 1);

    armor.hide();
    // isVisible() turns false as soon as hide() is called, although the bar is still drawn until
    // its slide ends. Code that asks whether it is gone from the layer has to look at parent().
    EXPECT_FALSE(armor.isVisible());
    frame();
    EXPECT_EQ(armor.parent(), &hudLayer) << "it leaves the layer when its movement ends";
    EXPECT_NEAR(armor.y, ArmorBar::Y + 0.3 * (ArmorBar::Y_HIDDEN - ArmorBar::Y), 1e-9);
    EXPECT_EQ(coins.alpha, 1) << "the coin row moves up at full opacity";
    int n = framesUntil([&] { return armor.parent() == nullptr; }, 60);
    // A count below the limit shows that the bar really left and the wait did not just run out.
    EXPECT_LT(n, 60);
    framesUntil([&] { return coins.y == CoinsBar::Y; }, 60);
    EXPECT_EQ(coins.y, CoinsBar::Y);
    EXPECT_EQ(coins.alpha, 1);
    armor.hide(); // hidden already
    frame(5);
    EXPECT_EQ(armor.parent(), nullptr);
}

TEST_F(HudBarsTest, ArmourShownAgainWhileItStillSlidesOutStaysOnTheLayer) {
    CoinsBar coins;
    ArmorBar armor(&coins, &hudLayer);
    armor.show();
    frame(30);
    armor.hide();
    // Two frames leave the bar partway out, with its removal from the layer still to come.
    frame(2);
    armor.show();
    // Long enough for the removal asked by hide() to strike if show() had not called it off.
    frame(60);
    EXPECT_EQ(armor.parent(), &hudLayer);
    EXPECT_TRUE(armor.isVisible());
    EXPECT_EQ(armor.y, ArmorBar::Y);
    EXPECT_EQ(armor.alpha, 1);
    EXPECT_EQ(coins.y, CoinsBar::Y_LOW);
}

TEST_F(HudBarsTest, BigBarFadesInByATenthAFrameAndLeavesItsParentWhenFadedOut) {
    BigBar bar;
    bar.setCaption("BOSS");
    EXPECT_EQ(bar.caption()->text(), "BOSS");
    EXPECT_EQ(bar.caption()->x, -45);
    EXPECT_EQ(bar.caption()->field()->boxWidth, 50);
    hudLayer.addChild(&bar);
    bar.alpha = 0;
    int called = 0;
    bar.show([&] { ++called; });
    EXPECT_TRUE(bar.isVisible());
    frame();
    EXPECT_NEAR(bar.alpha, 0.1, 1.0 / 256);
    int n = framesUntil([&] { return bar.alpha == 1; });
    // Ten steps of a tenth reach full opacity, counting the frame run before the wait; one more is
    // allowed for rounding.
    EXPECT_GE(1 + n, 10);
    EXPECT_LE(1 + n, 11);
    // The callback may come a frame after full opacity, and it has to come exactly once.
    frame();
    EXPECT_EQ(called, 1);

    bar.update(999, 1);
    EXPECT_EQ(bar.front()->frame(), bar.front()->totalFrames()) << "a scene's 999 fills the bar";
    bar.update(0.5, 1);
    EXPECT_EQ(bar.front()->frame(), bar.front()->frameFor(0.5, 1));
    EXPECT_TRUE(bar.back()->gliding());

    bar.hide();
    // The second call must neither restart the fade nor disturb it: the bar is still attached
    // after five frames and gone soon after.
    bar.hide();
    EXPECT_FALSE(bar.isVisible());
    frame(5);
    EXPECT_EQ(bar.parent(), &hudLayer);
    framesUntil([&] { return bar.parent() == nullptr; }, 20);
    EXPECT_EQ(bar.parent(), nullptr);
    EXPECT_EQ(bar.alpha, 0);
}

} // namespace
