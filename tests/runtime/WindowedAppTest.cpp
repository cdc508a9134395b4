// The windowed backend on SDL's dummy video driver: a real window, renderer
// and streaming texture, without a display.
#include "runtime/App.h"

#include "runtime/BitmapView.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
rt::AppOptions windowed() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    rt::AppOptions o;
    o.headless = false;
    o.width = 160;
    o.height = 120;
    return o;
}
} // namespace

TEST(WindowedApp, RunsFramesOnTheRealClockAndPresents) {
    rt::App app(windowed());
    ASSERT_FALSE(app.headless());
    rt::Bitmap green(160, 120, 0xFF00FF00);
    rt::BitmapView view(&green, true);
    app.stage().addChild(&view);
    app.stage().setFrameRate(100);
    int frames = 0;
    app.stage().enterFrame.add([&] { ++frames; });
    rt::RunOptions o;
    o.frames = 5;
    EXPECT_EQ(0, app.run(o));
    EXPECT_EQ(5, frames);
    // Five frames at 100 per second: the first comes at once, then one every 10 ms.
    EXPECT_GE(app.getTimer(), 40u);
    EXPECT_EQ(0xFF00FF00u, app.frame().getPixel(80, 60));
}

TEST(WindowedApp, ChainOfOneMsTimeoutsMovesOnBetweenFrames) {
    // The loop's clock moves only when the loop waits, so a busy machine cannot
    // starve the chain.
    uint64_t now = 1000;
    rt::AppOptions options = windowed();
    options.ticks = [&] { return now; };
    options.sleep = [&](uint32_t ms) { now += ms; };
    rt::App app(options);
    app.stage().setFrameRate(35);
    int steps = 0;
    std::function<void()> step = [&] {
        ++steps;
        app.setTimeout(step, 1);
    };
    app.setTimeout(step, 1);
    rt::RunOptions o;
    o.frames = 5; // about 115 ms
    app.run(o);
    EXPECT_EQ(5u, app.frameCount());
    EXPECT_GE(app.getTimer(), 114u);
    // About one step a millisecond; far more than one a frame.
    EXPECT_GT(steps, 100);
}
