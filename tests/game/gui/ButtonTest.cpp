/*
 * Runs the same pointer gestures over four button classes to fix how each turns press, leave and
 * release into clicks and clip frames, then checks what is particular to single classes: the glow
 * copy, the disabled state, captions and the staged appearance of a text button. A table of
 * factories hides the different click hooks behind one counter and one frame reader, so the shared
 * tests can loop over it. Pointer events go through the stage, so a button must be its child
 * before a gesture can reach it.
 */
#include "GuiFixture.h"

#include "game/gui/AnimatedButton.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/AnimatedLogo.h"
#include "game/gui/GuiArt.h"
#include "game/gui/GuiButton.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextButton.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class ButtonTest : public GuiFixture {
public:
    // The pointer's moves: over the button at (100, 100), or away from it.
    void over() { stage.pointerMove(100, 100); }
    void away() { stage.pointerMove(400, 400); }
    // Press and release act wherever the pointer was last moved, so a gesture has to call over or
    // away first.
    void press() { stage.pointerDown(stage.pointerX(), stage.pointerY()); }
    void release() { stage.pointerUp(stage.pointerX(), stage.pointerY()); }
};

struct Kind {
    std::string name;
    // Makes the button on the stage and returns its click counter and its frame.
    std::function<std::unique_ptr<rt::DisplayObject>(int& clicks, std::function<int()>& frameOf)> make;
};

// The order of the rows is the order of the clicks columns in the gesture table. A factory binds
// the counter by reference and gives frameOf a raw pointer to the button, so the counter must
// outlive the button and frameOf may be called only while the returned button lives.
std::vector<Kind> kinds() {
    return {
        {"AnimatedButton",
         [](int& clicks, std::function<int()>& frameOf) {
             auto b = std::make_unique<AnimatedButton>("Btn3_mc");
             b->onClick = [&clicks](AnimatedButton*) { ++clicks; };
             auto* p = b.get();
             frameOf = [p] { return p->sprite()->currentFrame(); };
             return std::unique_ptr<rt::DisplayObject>(std::move(b));
         }},
        {"AnimatedLogo",
         [](int& clicks, std::function<int()>& frameOf) {
             auto b = std::make_unique<AnimatedLogo>("Logo4_mc");
             b->setIsButton(true);
             b->onClick = [&clicks] { ++clicks; };
             auto* p = b.get();
             frameOf = [p] { return p->sprite()->currentFrame(); };
             return std::unique_ptr<rt::DisplayObject>(std::move(b));
         }},
        {"TextButton",
         [](int& clicks, std::function<int()>& frameOf) {
             auto b = std::make_unique<TextButton>(GuiArt::make("Btn3_mc"));
             b->eventClick.addListener([&clicks](const VorEvent::Args& a) {
                 EXPECT_EQ(a.size(), 1u);
                 ++clicks;
             });
             auto* p = b.get();
             frameOf = [p] { return p->sprite()->currentFrame(); };
             return std::unique_ptr<rt::DisplayObject>(std::move(b));
         }},
        {"GuiButton",
         [](int& clicks, std::function<int()>& frameOf) {
             auto b = std::make_unique<GuiButton>("Btn3_mc");
             b->eventClick.addListener([&clicks](const VorEvent::Args&) { ++clicks; });
             auto* p = b.get();
             frameOf = [p] { return p->sprite()->currentFrame(); };
             return std::unique_ptr<rt::DisplayObject>(std::move(b));
         }},
    };
}

// Press, leave and release: which kinds click.
TEST_F(ButtonTest, PressLeaveAndReleaseTable) {
    // The rows show where the kinds differ. AnimatedButton and AnimatedLogo forget a press once
    // the pointer leaves, so coming back to release gives 0, while TextButton and GuiButton still
    // count it. GuiButton alone also clicks when the press began elsewhere.
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> gesture;
        // AnimatedButton, AnimatedLogo, TextButton, GuiButton
        int clicks[4];
    } cases[] = {
        {"press and release over it", [](ButtonTest& t) { t.over(), t.press(), t.release(); }, {1, 1, 1, 1}},
        {"press, leave, release outside", [](ButtonTest& t) { t.over(), t.press(), t.away(), t.release(); },
         {0, 0, 0, 0}},
        {"press, leave, come back, release",
         [](ButtonTest& t) { t.over(), t.press(), t.away(), t.over(), t.release(); }, {0, 0, 1, 1}},
        {"press elsewhere, release over it", [](ButtonTest& t) { t.away(), t.press(), t.over(), t.release(); },
         {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        auto ks = kinds();
        for (size_t k = 0; k < ks.size(); ++k) {
            int clicks = 0;
            std::function<int()> frameOf;
            // A new button for each gesture and kind, so no pressed state carries over from the
            // row before.
            auto button = ks[k].make(clicks, frameOf);
            button->x = button->y = 100;
            stage.addChild(button.get());
            c.gesture(*this);
            EXPECT_EQ(clicks, c.clicks[k]) << ks[k].name << ": " << c.name;
            // The stage was given a raw pointer and the button dies at the end of this pass, so it
            // is taken off first.
            stage.removeChild(button.get());
            stage.pointerLeave();
        }
    }
}

TEST_F(ButtonTest, FrameFollowsHoverAndPress) {
    for (auto& kind : kinds()) {
        int clicks = 0;
        std::function<int()> frameOf;
        auto button = kind.make(clicks, frameOf);
        button->x = button->y = 100;
        stage.addChild(button.get());
        // The pointer is moved away explicitly, so the first check sees the rest frame: 1 at rest,
        // 2 under the pointer, 3 while pressed.
        away();
        EXPECT_EQ(frameOf(), 1) << kind.name;
        over();
        EXPECT_EQ(frameOf(), 2) << kind.name;
        press();
        EXPECT_EQ(frameOf(), 3) << kind.name;
        // The pointer is still over the button after the release, so the clip falls back to frame
        // 2 and not to 1.
        release();
        EXPECT_EQ(frameOf(), 2) << kind.name;
        away();
        EXPECT_EQ(frameOf(), 1) << kind.name;
        stage.removeChild(button.get());
    }
}

TEST_F(ButtonTest, FourFrameClipGetsAGlowCopyBeneathThatJitters) {
    AnimatedButton three("Btn3_mc");
    EXPECT_EQ(three.glow(), nullptr);
    AnimatedButton four("Btn4_mc");
    // An assertion that ends the test, since the lines below dereference the glow.
    ASSERT_NE(four.glow(), nullptr);
    EXPECT_EQ(four.getChildIndex(four.glow()), 0);
    EXPECT_EQ(four.glow()->currentFrame(), 4);
    EXPECT_EQ(four.glow()->blend, rt::BlendMode::Overlay);
    EXPECT_DOUBLE_EQ(four.glow()->alpha, 0.8);
    EXPECT_FALSE(four.glow()->mouseEnabled);
    std::vector<double> xs;
    for (int i = 0; i < 200; ++i) {
        frame();
        xs.push_back(four.glow()->x);
    }
    for (double x : xs)
        EXPECT_TRUE(x == -1 || x == 0 || x == 1);
    // If all 200 samples equalled the first, the count would be 200 and match the size.
    EXPECT_NE(std::count(xs.begin(), xs.end(), xs.front()), long(xs.size())); // it moves
    AnimatedLogo logo("Logo4_mc");
    EXPECT_EQ(logo.getChildIndex(logo.glow()), 1); // a logo's glow lies above
    EXPECT_EQ(logo.glow()->alpha, 1);
}

TEST_F(ButtonTest, DisabledAnimatedButtonFadesInOnlyToHalfAndTakesNoPointer) {
    AnimatedButton b("Btn3_mc");
    int clicks = 0;
    b.onClick = [&](AnimatedButton*) { ++clicks; };
    // Disabled before it is shown: the fade-in then ends at 0.5 instead of 1, yet its callback
    // still comes once.
    b.setEnable(false);
    b.x = b.y = 100;
    stage.addChild(&b);
    int shown = 0;
    b.show([&] { ++shown; });
    frame(20);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(b.alpha, 0.5);
    over(), press(), release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stage.handCursor());
    b.setEnable(true);
    // The pointer already rests on the button when it is enabled, so it leaves and returns to make
    // a new hover.
    away(), over();
    EXPECT_TRUE(stage.handCursor());
    stage.removeChild(&b);
}

TEST_F(ButtonTest, CaptionsFollowHoverAndSinkWhilePressed) {
    AnimatedButton b("Btn3_mc");
    auto label = std::make_unique<AnimatedLabel>(8);
    label->setText("PLAY");
    label->setCanChangeState(true);
    // The button takes ownership and the local pointer is empty afterwards, so the label is
    // fetched back through getLabel.
    b.addLabel(std::move(label));
    AnimatedLabel* c = b.getLabel();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, -12); // -floor(24 / 2)
    // The resting height is read rather than fixed, because only the sink of 2 pixels and the
    // return from it matter here.
    double rest = c->y;
    b.x = b.y = 100;
    stage.addChild(&b);
    over();
    EXPECT_TRUE(c->isOver());
    // The label holds two text fields and hover swaps which one shows: firstLabel under the
    // pointer, textField at rest.
    EXPECT_TRUE(c->firstLabel()->visible);
    EXPECT_FALSE(c->textField()->visible);
    press();
    EXPECT_EQ(c->y, rest + 2);
    release();
    EXPECT_EQ(c->y, rest);
    away();
    EXPECT_FALSE(c->isOver());
    EXPECT_TRUE(c->textField()->visible);
    stage.removeChild(&b);
}

TEST_F(ButtonTest, TextButtonTypesItsCaptionFirstThenFadesTheArtIn) {
    auto caption = std::make_unique<TextLabel>(8);
    caption->textField->setText("SKIP");
    // With this animation the four letters of the caption take four frames, and the frame counts
    // below rest on that.
    caption->setAnimation(std::make_unique<PrintTextAnimation>());
    TextButton b(GuiArt::make("Btn3_mc"), std::move(caption));
    // The art's top-left corner at minus half its size (40 x 20).
    EXPECT_EQ(b.sprite()->x + b.sprite()->localBounds().x, -20);
    EXPECT_EQ(b.sprite()->y + b.sprite()->localBounds().y, -10);
    int shown = 0;
    b.show([&] { ++shown; });
    // The art starts transparent and waits for the caption. Four frames type it, the fifth runs
    // the caption's callback, which starts the art's fade, and the callback given to show comes
    // only after both stages.
    EXPECT_EQ(b.sprite()->alpha, 0);
    frame(4); // the caption types in four frames
    EXPECT_EQ(b.sprite()->alpha, 0);
    EXPECT_FALSE(b.isVisible());
    frame(); // the caption's callback shows the art
    EXPECT_TRUE(b.isVisible());
    frame(20);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(b.sprite()->alpha, 1);
    int hidden = 0;
    b.hide([&] { ++hidden; });
    frame(20);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(b.visible);
}

} // namespace
