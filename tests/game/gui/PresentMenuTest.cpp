/*
 * Shows the trophy overlay over a running world and checks when input may close it and what
 * happens on the way out. present() opens it and records the state of the display at the moment
 * onFinish runs; the tests then feed keys and mouse presses frame by frame. The order they hold to
 * is: closing starts, the world runs, the overlay leaves the display, onFinish runs, the heads-up
 * display shows again.
 */
#include "ShopFixture.h"

#include "game/gui/PresentMenu.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The display that tells when it shows again (after the overlay's onFinish, or not).
class PresentTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        overlay = PresentMenu::create();
    }
    void TearDown() override {
        PresentMenu::destroyInstance();
        ShopTest::TearDown();
    }
    // A trophy arriving: what the flying trophy does.
    void present(uint32_t kind) {
        overlay->init(kind);
        overlay->show();
        // Reads the state inside the callback because the order is what matters: a check made
        // after the frame could not tell whether onFinish came before or after the display's show.
        overlay->onFinish = [this, kind] {
            finished.push_back(kind);
            onDisplayAtFinish = overlay->parent() != nullptr;
            showsAtFinish = gui.shows;
        };
    }
    // Dereferences the lookup unchecked, so the name must be one that VorKeyboard knows.
    int32_t key(const char* name) { return *VorKeyboard::keyCode(name); }

    PresentMenu* overlay = nullptr;
    std::vector<uint32_t> finished;
    // Both start at values the tests reject, so a callback that never ran cannot pass for one that
    // ran at the right moment.
    bool onDisplayAtFinish = true;
    int showsAtFinish = -1;
};

constexpr int WAIT_FRAMES = 52; // 0.3 + 0.2 + 1 s at 35 frames a second (the steps between come on top)

TEST_F(PresentTest, PressesInTheFirstSecondAndAHalfAreIgnoredAndOnFinishRunsOnce) {
    const int shows = gui.shows;
    present(403);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(world->isStarted());
    EXPECT_EQ(overlay->parent(), &flow);
    // Clicks and taps all through the texts' arrival.
    for (int i = 0; i < WAIT_FRAMES; ++i) {
        // A six-frame cycle: the mouse is down for two frames, then the space bar for two. The
        // last pass, i = 51, gives 51 % 6 = 3 and leaves the space bar down, hence the releases
        // after the loop.
        if (i % 6 == 0) mouse.buttonDown();
        if (i % 6 == 2) mouse.buttonUp();
        if (i % 6 == 3) keys.keyDown(key("SPACEBAR"));
        if (i % 6 == 5) keys.keyUp(key("SPACEBAR"));
        frame();
    }
    mouse.buttonUp();
    keys.keyUp(key("SPACEBAR"));
    // With nothing held, the overlay stays open however long it waits; it has no timeout of its
    // own within these 100 frames.
    frame(100);
    EXPECT_FALSE(overlay->isClosing());
    EXPECT_FALSE(world->isStarted());
    // Now a key closes it: the world runs at once, the overlay stays busy until it is gone.
    keys.keyDown(key("E"));
    EXPECT_LE(framesUntil([this] { return overlay->isClosing(); }, 10), 4);
    keys.keyUp(key("E"));
    EXPECT_TRUE(overlay->isClosing());
    EXPECT_TRUE(world->isStarted());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(finished.empty());
    framesUntil([this] { return !overlay->isVisible(); });
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(finished, std::vector<uint32_t>{403});
    EXPECT_FALSE(onDisplayAtFinish) << "onFinish runs once the overlay is off the display";
    EXPECT_EQ(showsAtFinish, shows) << "and before the display shows again";
    EXPECT_EQ(gui.shows, shows + 1);
    EXPECT_EQ(overlay->onFinish, nullptr);
    // Both texts went out with the closing.
    EXPECT_LT(overlay->descLabel()->alpha, 0.05);
    EXPECT_LT(overlay->titleLabel()->alpha, 0.05);
    frame(60);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(PresentTest, AKeyStillHeldWhenTheWaitBeginsClosesAtOnce) {
    present(401);
    keys.keyDown(key("A"));
    frame(WAIT_FRAMES);
    EXPECT_FALSE(overlay->isClosing());
    // No new press comes here. The key went down before the wait, so closing must follow from its
    // held state, not from a key-down event.
    const int n = framesUntil([this] { return overlay->isClosing(); }, 20);
    EXPECT_LE(n, 8);
    EXPECT_TRUE(overlay->isClosing());
    keys.keyUp(key("A"));
}

TEST_F(PresentTest, TheMouseButtonClosesItToo) {
    present(402);
    frame(WAIT_FRAMES + 10);
    mouse.buttonDown();
    EXPECT_LE(framesUntil([this] { return overlay->isClosing(); }, 10), 2);
    mouse.buttonUp();
    EXPECT_TRUE(overlay->isClosing());
    framesUntil([this] { return !overlay->isVisible(); });
    EXPECT_EQ(finished, std::vector<uint32_t>{402});
}

TEST_F(PresentTest, ATrophyArrivingWhileItClosesIsNotPresentedByIt) {
    present(404);
    frame(WAIT_FRAMES + 5);
    overlay->hide();
    ASSERT_TRUE(overlay->isClosing());
    // What the flying trophy sees: still busy.
    EXPECT_TRUE(overlay->isVisible());
    // Asking for a show in the middle of closing must not revive the overlay: it still leaves the
    // display, and onFinish runs for 404 alone.
    overlay->show();
    framesUntil([this] { return !overlay->isVisible(); });
    EXPECT_EQ(finished, std::vector<uint32_t>{404});
    EXPECT_EQ(overlay->parent(), nullptr);
}

TEST_F(PresentTest, TheKindChoosesTheIconFrameAndTheTexts) {
    struct Case {
        uint32_t kind;
        int frame;
    };
    // The icon frame is the kind less 400, so 405 gives frame 5, while the text keys carry the
    // whole kind.
    for (Case c : std::vector<Case>{{401, 1}, {405, 5}, {410, 10}}) {
        overlay->init(c.kind);
        EXPECT_EQ(overlay->icon()->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(overlay->icon()->scaleX, 1);
        EXPECT_EQ(overlay->titleLabel()->textField->text(), "txt_trophy_title_" + std::to_string(c.kind));
        EXPECT_EQ(overlay->descLabel()->textField->text(), "txt_trophy_desc_" + std::to_string(c.kind));
        // Centred on the screen's middle.
        const double w = overlay->titleLabel()->textField->textWidth();
        // The label's x is its left edge, so half the text width is added before comparing with
        // the middle, 400, to within a pixel.
        EXPECT_NEAR(overlay->titleLabel()->x + w / 2, VorG::widthHalf, 1);
    }
}

TEST_F(PresentTest, OnlyOneOverlayIsMade) {
    EXPECT_EQ(PresentMenu::create(), overlay);
    EXPECT_EQ(PresentMenu::getInstance(), overlay);
    // The constructor itself refuses a second instance, while create() hands back the existing
    // one.
    EXPECT_THROW(PresentMenu second, std::runtime_error);
}

} // namespace
