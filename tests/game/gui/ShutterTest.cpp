/*
 * Moves the shutter's two panels between closed, open and letterbox positions and checks their
 * path, their timing and when the callback comes. note() makes callbacks that write to a shared
 * log, so a test can tell which request was answered and how often. Visibility and kind change at
 * the call, while the panels need many frames to follow and the callback comes after they arrive.
 */
#include "GuiFixture.h"

#include "game/gui/Shutter.h"
#include "runtime/Paths.h"

#include <memory>

#include <string>
#include <vector>

namespace {

class ShutterTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        shutter = std::make_unique<Shutter>();
    }
    void TearDown() override {
        // Destroys the shutter while the log still exists, because the callbacks it may hold write
        // to that log.
        shutter.reset();
        GuiFixture::TearDown();
    }
    Shutter::Callback note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // Frames until the panels stand still at their targets.
    int framesToArrive(double top, double bottom) {
        // Exact comparison works because the panels are set onto their target at the end;
        // shrinking the gap by a constant factor alone would leave a remainder.
        return framesUntil([&] { return shutter->top()->y == top && shutter->bottom()->y == bottom; });
    }
    std::unique_ptr<Shutter> shutter;
    std::vector<std::string> log;
};

TEST_F(ShutterTest, StartsClosedAndMovesByEightyPercentAFrame) {
    EXPECT_TRUE(shutter->isVisible());
    EXPECT_TRUE(shutter->attached());
    EXPECT_EQ(shutter->kind, 0u);
    EXPECT_EQ(shutter->top()->y, 300);
    struct Case {
        const char* what;
        bool show;
        uint32_t kind;
        double top, bottom;
        int frames;
    } cases[] = {
        {"open", false, Shutter::BASIC, 0, 600, 26},      {"close", true, Shutter::BASIC, 300, 300, 26},
        {"closed to bars", false, Shutter::CUT_SCENE, 60, 540, 25}, {"bars to closed", true, Shutter::BASIC, 300, 300, 25},
        {"open again", false, Shutter::BASIC, 0, 600, 26}, {"open to bars", false, Shutter::CUT_SCENE, 60, 540, 19},
    };
    bool attached = true;
    // The cases run on one shutter in sequence, each starting where the last one ended, so their
    // order sets the distances and frame counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        double top0 = shutter->top()->y;
        if (c.show)
            shutter->show(note("done"), c.kind, true);
        else
            shutter->hide(note("done"), c.kind);
        EXPECT_EQ(shutter->kind, c.kind);
        EXPECT_EQ(shutter->isVisible(), c.show); // at the call, not at the arrival
        frame();
        // Each frame keeps 80% of the gap: opening from 300 to 0 gives 240 after the first. The
        // counts fit a stop once the gap is under a pixel: 300 * 0.8^25 is 1.13 and 300 * 0.8^26
        // is 0.91, hence 26 frames.
        EXPECT_DOUBLE_EQ(shutter->top()->y, c.top + 0.8 * (top0 - c.top));
        // Adds the one frame already run above.
        EXPECT_EQ(framesToArrive(c.top, c.bottom) + 1, c.frames);
        EXPECT_TRUE(log.empty());
        // show calls back on the next frame; a BASIC hide detaches the panels first.
        int later = !c.show && c.kind == Shutter::BASIC ? 2 : 1;
        // Runs no frame at all when the callback is due on the very next one.
        frame(later - 1);
        EXPECT_TRUE(log.empty());
        frame();
        EXPECT_EQ(log, std::vector<std::string>{"done"});
        // show attaches, an open detaches, bars by hide leave the panels as they were.
        if (c.show) attached = true;
        if (!c.show && c.kind == Shutter::BASIC) attached = false;
        EXPECT_EQ(shutter->attached(), attached);
        frame(5);
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(ShutterTest, ShowCalledEveryFrameClosesOnceAndCallsTheFirstCallbackOnce) {
    shutter->hide();
    frame(40);
    ASSERT_FALSE(shutter->attached());
    // Closing takes 26 frames and the callback one more, so the 35 calls cover both the movement
    // and the time after it. Neither may restart the closing or replace the first callback.
    for (int f = 0; f < 35; ++f) {
        shutter->show(note("call " + std::to_string(f)));
        frame();
    }
    frame(10);
    EXPECT_EQ(log, std::vector<std::string>{"call 0"});
    EXPECT_EQ(shutter->top()->y, 300);
}

TEST_F(ShutterTest, AnUnforcedShowIsIgnoredOverALetterboxMadeByShowButNotByHide) {
    // A scene's letterbox: show with CUT_SCENE.
    shutter->hide();
    frame(40);
    shutter->show(nullptr, Shutter::CUT_SCENE);
    frame(40);
    // After show the shutter counts as visible, so an unforced show has nothing to do and its
    // callback is dropped. After a hide to the same bars it counts as hidden, and the show goes
    // ahead.
    shutter->show(note("ignored"));
    frame(40);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shutter->top()->y, 60);
    EXPECT_EQ(shutter->kind, Shutter::CUT_SCENE);
    shutter->show(note("forced"), Shutter::BASIC, true);
    frame(40);
    EXPECT_EQ(log, std::vector<std::string>{"forced"});
    // A level start's letterbox: hide with CUT_SCENE; the same unforced show now closes.
    log.clear();
    shutter->hide(nullptr, Shutter::CUT_SCENE);
    frame(40);
    shutter->show(note("closed"));
    frame(40);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    EXPECT_EQ(shutter->top()->y, 300);
}

TEST_F(ShutterTest, AShowDuringAnOpeningTurnsBackAndKeepsThePanels) {
    shutter->hide(note("opened"));
    frame(10);
    double mid = shutter->top()->y;
    // Ten frames leave 300 * 0.8^10, about 32, so the panels are still moving when the show
    // arrives.
    ASSERT_LT(mid, 50);
    shutter->show(note("closed"));
    frame(40);
    EXPECT_EQ(log, std::vector<std::string>{"closed"}); // the opening's callback was replaced
    EXPECT_TRUE(shutter->attached());
    EXPECT_EQ(shutter->top()->y, 300);
}

TEST_F(ShutterTest, BarsByHideAfterAnOpeningMoveTheDetachedPanels) {
    shutter->hide();
    frame(40);
    shutter->hide(note("bars"), Shutter::CUT_SCENE);
    frame(40);
    EXPECT_EQ(log, std::vector<std::string>{"bars"});
    // Hiding to bars moves the panels but does not attach them again; only show does that.
    EXPECT_FALSE(shutter->attached());
    EXPECT_EQ(shutter->top()->y, 60);
    EXPECT_EQ(shutter->bottom()->y, 540);
}

} // namespace
