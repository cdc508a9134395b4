/*
 * Drives the fade, move and scale animations of the GUI over one display object and checks what
 * each frame leaves on it. An animation is given its target with init, started with show or hide,
 * and then advances only as the fixture's frame() runs. The completion callback comes from such a
 * frame, and a run that is replaced or freed loses its callback. Tests therefore check the
 * callback count together with the target's opacity, position, scale and visibility.
 */
#include "GuiFixture.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/MoveAnimation.h"
#include "game/gui/ScaleAnimation.h"
#include "runtime/DisplayObject.h"

#include <memory>

namespace {

class AnimationTest : public GuiFixture {
protected:
    rt::DisplayObject target;
    int calls = 0;
    // Show and hide callbacks made here add to the same counter, so a total of 1 after both also
    // proves that one was dropped. The lambda holds the fixture, which outlives the animations
    // local to each test.
    BasicAnimation::Callback count() {
        return [this] { ++calls; };
    }
};

TEST_F(AnimationTest, FadeInCallsBackOnceInTheFrameTheOpacityArrivesNeverInsideTheCall) {
    FadeAnimation fade;
    fade.init(&target);
    target.alpha = 0.75;
    target.visible = false;
    fade.show(count());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target.alpha, 0);
    EXPECT_TRUE(target.visible);
    // 8 x 0.5/35 = 0.114 a frame: 0.75 is passed in the 7th frame.
    frame(6);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(target.alpha, 0.75);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.alpha, 0.75);
    frame(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTest, FadeHiddenDuringItsFadeInDropsTheShowCallbackAndEndsAtTheRememberedOpacity) {
    FadeAnimation fade;
    fade.init(&target);
    int shown = 0, hidden = 0;
    fade.show([&] { ++shown; });
    frame(3);
    // Three steps of 0.114 give about 0.343, so the first step out must land near 0.229 rather
    // than restart from full opacity.
    double reached = target.alpha;
    fade.hide([&] { ++hidden; });
    frame();
    EXPECT_NEAR(target.alpha, reached - 8 * VorG::elapsed, 1e-12); // out from where it was
    frame(30);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(target.visible);
    EXPECT_EQ(target.alpha, 1); // back to the level remembered by show
}

TEST_F(AnimationTest, FadeShownDuringItsFadeOutComesBackOnlyToTheOpacityReached) {
    FadeAnimation fade;
    fade.init(&target);
    fade.hide();
    frame(3);
    double reached = target.alpha;
    ASSERT_LT(reached, 1);
    // Show takes the current opacity as its goal: three steps down from 1 leave about 0.657, and
    // the fade in stops there.
    fade.show(count());
    frame(30);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(target.alpha, reached);
}

TEST_F(AnimationTest, FadeBlinksWithoutCallingBackUntilBlinkIsCleared) {
    FadeAnimation fade;
    fade.init(&target);
    fade.blink = true;
    fade.show(count());
    frame(100);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fade.running());
    fade.blink = false;
    fade.hide(count());
    frame(30);
    // One call, not two: the callback given to the blinking show is gone once hide takes over.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(target.visible);
}

TEST_F(AnimationTest, WithoutATargetNothingRunsAndNothingCallsBack) {
    FadeAnimation fade;
    MoveAnimation move;
    ScaleAnimation scale;
    for (BasicAnimation* a : {static_cast<BasicAnimation*>(&fade), static_cast<BasicAnimation*>(&move),
                              static_cast<BasicAnimation*>(&scale)}) {
        a->init(nullptr);
        a->show(count());
        a->hide(count());
    }
    frame(30);
    EXPECT_EQ(calls, 0);
    // Nothing may stay registered for frames either, since a step would have no object to work on.
    EXPECT_EQ(processor.size(), 0);
}

TEST_F(AnimationTest, FreedAnimationDropsItsCallback) {
    FadeAnimation fade;
    fade.init(&target);
    fade.show(count());
    frame(2);
    fade.free();
    frame(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationTest, MoveEasesInAndEndsExactlyOnItsTargets) {
    MoveAnimation move(0, 0, 1);
    move.init(&target);
    target.x = 100;
    target.y = -50;
    move.show(count());
    EXPECT_EQ(target.alpha, 0);
    frame();
    EXPECT_DOUBLE_EQ(target.x, 30); // 70 % of the way
    EXPECT_DOUBLE_EQ(target.alpha, 0.5);
    // The opacity is the last to come within 0.05 (0.96875 after five frames).
    frame(3);
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.x, 0);
    EXPECT_EQ(target.y, 0);
    EXPECT_EQ(target.alpha, 1);
}

TEST_F(AnimationTest, MoveHidesThirtyPercentAFrameAndLeavesTheTargetShown) {
    MoveAnimation move(0, 0, 1);
    move.init(&target);
    move.targetX = 100;
    move.targetAlpha = 0;
    move.hide(count());
    frame();
    EXPECT_DOUBLE_EQ(target.x, 30);
    // The distance left shrinks by a factor of 0.7 a frame, so it falls under two pixels only in
    // the eleventh.
    frame(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.x, 100);
    EXPECT_EQ(target.alpha, 0);
    EXPECT_TRUE(target.visible);
}

TEST_F(AnimationTest, MoveAlreadyWithinTwoPixelsAndFiveHundredthsEndsAtTheFirstStep) {
    MoveAnimation move(10, 10, 0.5);
    move.init(&target);
    target.x = 11.9;
    target.y = 8.1;
    target.alpha = 0.54;
    // Hide is used because show would first set the opacity to 0, far outside the tolerance.
    move.hide(count());
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.x, 10);
    EXPECT_EQ(target.alpha, 0.5);
}

TEST_F(AnimationTest, ScaleGrowsToTheRememberedScaleAndShrinksBackHidden) {
    ScaleAnimation scale;
    scale.init(&target);
    target.scaleX = target.scaleY = 1;
    target.alpha = 0.6;
    scale.show(count());
    EXPECT_EQ(target.scaleX, 0);
    frame(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target.alpha, 0.6); // capped at the remembered opacity
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.scaleX, 1);
    EXPECT_EQ(target.scaleY, 1);
    scale.hide(count());
    frame(9);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(target.visible);
    // Scale and opacity are put back once hidden; left at 0, the scale would be what the next show
    // remembers and grows to.
    EXPECT_EQ(target.scaleX, 1);
    EXPECT_EQ(target.alpha, 0.6);
}

TEST_F(AnimationTest, ScaleOnATargetOfScaleZeroEndsAtItsFirstStep) {
    ScaleAnimation scale;
    scale.init(&target);
    target.scaleX = target.scaleY = 0;
    // The remembered scale is 0, so there is nothing to grow, yet the callback must still come.
    scale.show(count());
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.scaleX, 0);
    EXPECT_EQ(target.scaleY, 0);
}

} // namespace
