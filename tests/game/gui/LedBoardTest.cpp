/*
 * Drives a LedBoard frame by frame on the fixture's stage and checks its LEDs, its rectangles and
 * its completion event. The generator is seeded before the board is made; a test then fills the
 * board from a bitmap, calls show() or hide(), and dispatches frames until the completion count
 * moves. What is lit is read back from the board's layer, whose first rectangle is the backing.
 * The picture has to come before show(), which does nothing on an empty board.
 */
#include "GuiFixture.h"

#include "game/gui/LedBoard.h"
#include "runtime/Bitmap.h"
#include "runtime/Shape.h"
#include "vorrel/VorMathTestHook.h"

#include <memory>
#include <vector>

namespace {

// A 4 x 2 picture: white, black, green, red / white, white, black, blue.
rt::Bitmap picture() {
    rt::Bitmap b(4, 2, 0xFFFFFFFF);
    const uint32_t colours[] = {0xFFFFFF, 0x000000, 0x00FF00, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x0000FF};
    for (int i = 0; i < 8; ++i)
        b.setPixel(i % 4, i / 4, 0xFF000000 | colours[i]);
    return b;
}

class LedBoardTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The LEDs draw their delays and speeds from the generator: a known state makes every
        // run light the same board in the same number of frames.
        VorMathTestHook::seed(20261227);
        stage.addChild(&board);
        board.eventComplete.addListener([this](const VorEvent::Args&) { ++completes; });
    }
    // The board is a plain member of the test, so the stage has to let go of it before the object
    // is destroyed.
    void TearDown() override {
        stage.removeChild(&board);
        GuiFixture::TearDown();
    }
    // The count is taken at the call, so an earlier completion does not end the wait. A board that
    // stays silent returns the limit, 400 by default, which fails the upper bounds of 80 and 200
    // used below.
    int runtimeFramesUntilComplete(int limit = 400) {
        int n = 0, before = completes;
        while (completes == before && n < limit) {
            stage.dispatchFrame();
            ++n;
        }
        return n;
    }
    // The squares of lit LEDs: the layer's rectangles after the transparent backing.
    std::vector<rt::Shape::Rect> drawn() const {
        const auto& all = board.layer()->rects();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The early return keeps front() off an empty list.
        EXPECT_FALSE(all.empty());
        if (all.empty()) return {};
        const rt::Shape::Rect& back = all.front();
        EXPECT_EQ(back.alpha, 0);
        EXPECT_EQ(back.x, 0);
        EXPECT_EQ(back.y, 0);
        EXPECT_EQ(back.width, board.boardWidth());
        EXPECT_EQ(back.height, board.boardHeight());
        return {all.begin() + 1, all.end()};
    }
    LedBoard board;
    int completes = 0;
};

TEST_F(LedBoardTest, PixelsBecomeLedsRowByRowWithTheirDelays) {
    board.setCellSize(4);
    board.makeFromBitmap(picture());
    ASSERT_EQ(board.leds().size(), 8u);
    EXPECT_EQ(board.leds()[1].color, 0x000000u);
    EXPECT_EQ(board.leds()[3].color, 0xFF0000u);
    EXPECT_EQ(board.leds()[7].color, 0x0000FFu);
    // A cell of 4 takes a gap of 1: 4 columns x 5 = 20 wide, 2 rows x 5 = 10 high.
    EXPECT_EQ(board.boardWidth(), 20);
    EXPECT_EQ(board.boardHeight(), 10);
    for (const auto& led : board.leds()) {
        EXPECT_FALSE(led.visible);
        EXPECT_GE(led.speed, 1);
        EXPECT_LT(led.speed, 2);
        EXPECT_GE(led.delay, 0);
        EXPECT_LE(led.delay, 75);
        EXPECT_EQ(led.delay, double(int(led.delay)));
    }
}

TEST_F(LedBoardTest, TheShowCompletesWithin80FramesSteadyLedsLitAndSparklesOut) {
    board.makeFromBitmap(picture());
    board.show();
    int n = runtimeFramesUntilComplete();
    // Delay is at most 75 and speed at least 1, so the longest wait is 75 frames and 80 leaves a
    // few for the end.
    EXPECT_LE(n, 80);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(board.isAnimated());
    for (const auto& led : board.leds()) {
        EXPECT_TRUE(led.visible);
        EXPECT_EQ(led.alpha, led.color == LedBoard::BLACK ? 0 : 1);
    }
    // Only the steady, coloured LEDs are drawn, at their cells.
    const auto rects = drawn();
    // Green and red of row 0 and blue of row 1 remain, in LED order: rects[0] is green in column
    // 2, rects[2] is blue in row 1. The step is 4 pixels, as this test keeps the default cell
    // size.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].x, 2 * 4);
    EXPECT_EQ(rects[2].y, 4);
    EXPECT_EQ(rects[0].rgb, 0x8AE4ADu);
    // The last drawing stays; the handler is gone.
    stage.dispatchFrame();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(drawn().size(), 3u);
}

TEST_F(LedBoardTest, AnAllWhiteBoardDrawsNothingAndStillWaitsForItsDelays) {
    rt::Bitmap white(6, 6, 0xFFFFFFFF);
    board.makeFromBitmap(white);
    // An LED waits about delay / speed frames: 60 at speed 1.5 is 40. The slowest one bounds the
    // show from below.
    double longest = 0;
    for (const auto& led : board.leds())
        longest = std::max(longest, led.delay / led.speed);
    board.show();
    int n = runtimeFramesUntilComplete();
    EXPECT_GE(n, int(longest));
    EXPECT_TRUE(drawn().empty());
}

TEST_F(LedBoardTest, HidingMidwayFadesOnlyTheLitLedsAndCompletes) {
    board.makeFromBitmap(picture());
    board.show();
    for (int i = 0; i < 30 && board.isAnimated(); ++i)
        stage.dispatchFrame();
    // Recorded before hide(), which drops the visible flag of LEDs that were still dark.
    std::vector<bool> lit;
    for (const auto& led : board.leds())
        lit.push_back(led.alpha > 0);
    board.hide();
    for (size_t i = 0; i < lit.size(); ++i)
        EXPECT_EQ(board.leds()[i].visible, bool(lit[i])) << i;
    int n = runtimeFramesUntilComplete();
    EXPECT_LE(n, 200);
    EXPECT_EQ(board.anim(), LedBoard::ANIM_NONE);
    for (const auto& led : board.leds()) {
        EXPECT_EQ(led.alpha, 0);
        EXPECT_FALSE(led.visible);
    }
    EXPECT_TRUE(drawn().empty());
}

// The board keeps its whole size (cells and gaps) while nothing is lit: a transparent area
// under the LEDs that draws nothing.
TEST_F(LedBoardTest, TheBoardKeepsItsSizeWhileDarkAndItsBackingDrawsNothing) {
    board.makeFromBitmap(picture());
    board.show();
    stage.dispatchFrame();
    const rt::ClipBox b = board.layer()->localBounds();
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.width, board.boardWidth());
    EXPECT_EQ(b.height, board.boardHeight());
    rt::Bitmap out(40, 40);
    board.layer()->render(out);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (out.getPixel(x, y) != 0) {
                // only lit LEDs draw
                bool lit = false;
                for (const auto& r : drawn())
                    lit = lit || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
                ASSERT_TRUE(lit) << x << "," << y;
            }
}

TEST_F(LedBoardTest, ShowBeforeMakingASecondShowAndHideWhileHiddenDoNothing) {
    board.show();
    EXPECT_FALSE(board.isVisible());
    EXPECT_FALSE(board.isAnimated());
    board.makeFromBitmap(picture());
    board.hide();
    EXPECT_FALSE(board.isAnimated());
    board.show();
    runtimeFramesUntilComplete();
    int before = completes;
    board.show();
    EXPECT_FALSE(board.isAnimated());
    stage.dispatchFrame();
    EXPECT_EQ(completes, before);
}

} // namespace
