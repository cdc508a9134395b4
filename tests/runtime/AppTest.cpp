/*
 * Drives a headless application through its clock, timers, input queue and frame loop, and checks
 * what handlers see and in which order. Most tests hook handlers onto the stage, post events or
 * set timers, then move time on by given amounts with runFrames or advance, so the expected
 * readings are exact. Within a turn, input is handled first, then the timers due, then the frame.
 * One application may exist at a time, so each test makes its own and lets it end with the scope.
 */
#include "runtime/App.h"

#include "runtime/BitmapView.h"
#include "runtime/Paths.h"

#include "LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
rt::AppOptions headless(int w = 800, int h = 600) {
    rt::AppOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    return o;
}
} // namespace

// The clock moves before enterFrame is called, so the first handler reads 28, not 0, and the tenth
// 280.
TEST(App, FramesOfGivenMsGiveExactClockReadings) {
    rt::App app(headless());
    std::vector<uint32_t> readings;
    app.stage().enterFrame.add([&] { readings.push_back(app.getTimer()); });
    app.runFrames(10, 28);
    EXPECT_EQ(10u, app.frameCount());
    ASSERT_EQ(10u, readings.size());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(uint32_t(28 * (i + 1)), readings[size_t(i)]);
    EXPECT_EQ(280u, app.getTimer());
}

// With no frame length given, the stage's frame rate sets it. Two frames make 57.14 ms and read
// 57; 35 make exactly 1000. Dropping the fraction at each frame would give 35 * 28 = 980.
TEST(App, FramesFromTheFrameRateCarryTheFractionOfAMs) {
    rt::App app(headless());
    app.stage().setFrameRate(35); // 28.571... ms a frame
    std::vector<uint32_t> readings;
    app.stage().enterFrame.add([&] { readings.push_back(app.getTimer()); });
    app.runFrames(35);
    EXPECT_EQ(1000u, app.getTimer());
    EXPECT_EQ(28u, readings[0]);
    EXPECT_EQ(57u, readings[1]);
}

TEST(App, OnlyOneAppAtATime) {
    rt::App app(headless());
    EXPECT_EQ(&app, rt::App::current());
    // The constructor throws while the first application lives, and current() goes on naming the
    // first.
    EXPECT_THROW(rt::App second(headless()), std::runtime_error);
}

TEST(App, CurrentIsClearedWhenTheAppEnds) {
    { rt::App app(headless()); }
    EXPECT_EQ(nullptr, rt::App::current());
}

// The clock stops at each timer's due time on its way to the frame, so a callback reads its own
// time and not the frame's. The timer due at 28 still runs before the frame at 28; the one due at
// 29 waits for the second frame's span.
TEST(App, TimersFireAsTheDrivenClockPassesThemBeforeTheFrame) {
    rt::App app(headless());
    std::vector<std::string> log;
    app.setTimeout([&] { log.push_back("t10@" + std::to_string(app.getTimer())); }, 10);
    app.setTimeout([&] { log.push_back("t28@" + std::to_string(app.getTimer())); }, 28);
    app.setTimeout([&] { log.push_back("t29@" + std::to_string(app.getTimer())); }, 29);
    app.stage().enterFrame.add([&] { log.push_back("frame@" + std::to_string(app.getTimer())); });
    app.runFrames(2, 28);
    EXPECT_EQ((std::vector<std::string>{"t10@10", "t28@28", "frame@28", "t29@29", "frame@56"}), log);
}

// A timeout set inside a callback can fire within the same frame if it falls due there. Spans of
// 20 ms therefore hold 20 steps each, and the third holds the last 10 of the 50.
TEST(App, ChainOfOneMsTimeoutsMakesManyStepsAFrame) {
    // The animation cache renders its clips in steps chained by 1 ms timeouts.
    rt::App app(headless());
    int steps = 0;
    std::vector<int> stepsAtFrame;
    std::function<void()> step = [&] {
        // The fiftieth step sets no further timer, so the chain ends at 50 ms, inside the third
        // frame.
        if (++steps < 50) app.setTimeout(step, 1);
    };
    app.setTimeout(step, 1);
    app.stage().enterFrame.add([&] { stepsAtFrame.push_back(steps); });
    app.runFrames(3, 20);
    EXPECT_EQ((std::vector<int>{20, 40, 50}), stepsAtFrame);
}

TEST(App, IntervalsRunUntilCleared) {
    rt::App app(headless());
    int fired = 0;
    int id = app.setInterval([&] { ++fired; }, 7);
    app.advance(30);
    // Fires at 7, 14, 21 and 28; the next would be at 35, which the second advance would pass if
    // the interval were still set.
    EXPECT_EQ(4, fired);
    EXPECT_TRUE(app.clearTimer(id));
    app.advance(30);
    EXPECT_EQ(4, fired);
    // An id that has been cleared already is reported as false and does no harm.
    EXPECT_FALSE(app.clearTimer(id));
}

// Throwing handlers are added ahead of counting ones, so the counts show that a failure does not
// stop the handlers behind it, the later timers or the next frame.
TEST(App, ExceptionsInEveryKindOfHandlerAreLoggedAndTheLoopGoesOn) {
    // Made before the application, so it is destroyed after it and captures for the application's
    // whole life.
    LogCapture log;
    rt::App app(headless());
    int frames = 0, keys = 0, clicks = 0, timeouts = 0, focus = 0;
    app.stage().enterFrame.add([] { throw std::runtime_error("frame failed"); });
    app.stage().enterFrame.add([&] { ++frames; });
    app.stage().keyDown.add([](const rt::KeyEvent&) { throw std::runtime_error("key failed"); });
    app.stage().keyDown.add([&](const rt::KeyEvent&) { ++keys; });
    app.stage().mouseDown.add([](const rt::MouseEvent&) { throw std::logic_error("pointer failed"); });
    app.stage().click.add([&](const rt::MouseEvent&) { ++clicks; });
    app.stage().focusOut.add([] { throw std::runtime_error("focus failed"); });
    app.stage().focusOut.add([&] { ++focus; });
    app.setTimeout([] { throw std::runtime_error("timeout failed"); }, 5);
    app.setTimeout([&] { ++timeouts; }, 6);
    int intervals = 0;
    app.setInterval(
        [&] {
            // Counted before it throws, and only the first run throws, so the total shows whether
            // the interval survives its own failure.
            if (++intervals == 1) throw std::runtime_error("interval failed");
        },
        10);
    app.postEvent(rt::InputEvent::keyDown(SDLK_a));
    app.postEvent(rt::InputEvent::mouseDown(5, 5));
    app.postEvent(rt::InputEvent::mouseUp(5, 5));
    app.postEvent(rt::InputEvent::of(rt::InputEvent::Kind::FocusLost));
    app.runFrames(2, 28);
    EXPECT_EQ(2, frames);
    EXPECT_EQ(1, keys);
    // The click still comes from the press and release, although a mouseDown handler threw.
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, focus);
    EXPECT_EQ(1, timeouts);
    // Two frames of 28 ms reach 56, so the interval runs at 10, 20, 30, 40 and 50.
    EXPECT_EQ(5, intervals);
    std::vector<std::string> errors;
    for (auto& [text, kind] : log.lines)
        if (kind == 2) errors.push_back(text);
    // The order follows the turn: the queued input, the timers at 5 and 10 ms, then the frame. The
    // frame handler throws in both frames, hence its two entries.
    EXPECT_EQ((std::vector<std::string>{"key failed", "pointer failed", "focus failed", "timeout failed",
                                        "interval failed", "frame failed", "frame failed"}),
              errors);
}

// The timer is set before the key is posted, yet the key comes first: the order belongs to the
// turn, not to the calls.
TEST(App, InputIsHandledBeforeTimersAndTheFrame) {
    rt::App app(headless());
    std::string order;
    app.stage().keyDown.add([&](const rt::KeyEvent&) { order += 'k'; });
    app.setTimeout([&] { order += 't'; }, 1);
    app.stage().enterFrame.add([&] { order += 'f'; });
    app.postEvent(rt::InputEvent::keyDown(SDLK_SPACE));
    app.runFrames(1, 28);
    EXPECT_EQ("ktf", order);
}

TEST(App, KeyEventsCarryTheGameCodesAndModifiers) {
    rt::App app(headless());
    std::vector<rt::KeyEvent> keys;
    app.stage().keyDown.add([&](const rt::KeyEvent& k) { keys.push_back(k); });
    app.stage().keyUp.add([&](const rt::KeyEvent& k) { keys.push_back(k); });
    app.postEvent(rt::InputEvent::keyDown(SDLK_BACKQUOTE, KMOD_LSHIFT | KMOD_LCTRL));
    app.postEvent(rt::InputEvent::keyDown(SDLK_LEFT, 0, 0, true));
    app.postEvent(rt::InputEvent::keyUp(SDLK_w));
    app.postEvent(rt::InputEvent::keyDown(SDLK_MENU)); // no code in the game: not sent
    app.runFrames(1, 28);
    // Three of the four posted keys arrive. The assertion stops the test here if fewer do, before
    // the indexing below.
    ASSERT_EQ(3u, keys.size());
    EXPECT_EQ(rt::KeyEvent::Type::KeyDown, keys[0].type);
    EXPECT_EQ(192, keys[0].keyCode);
    // Shift turns the backquote into a tilde, 126, while the key code stays that of the key. The
    // arrow has no character, so its charCode is 0.
    EXPECT_EQ(126, keys[0].charCode);
    EXPECT_TRUE(keys[0].shiftKey && keys[0].ctrlKey && !keys[0].altKey);
    EXPECT_EQ(37, keys[1].keyCode);
    EXPECT_EQ(0, keys[1].charCode);
    EXPECT_TRUE(keys[1].repeat);
    EXPECT_EQ(rt::KeyEvent::Type::KeyUp, keys[2].type);
    // Key codes ignore case, 87 being the capital W, while charCode keeps the small letter typed
    // without shift.
    EXPECT_EQ(87, keys[2].keyCode);
    EXPECT_EQ('w', keys[2].charCode);
}

TEST(App, OnlyThePrimaryButtonIsReported) {
    rt::App app(headless());
    int downs = 0, ups = 0;
    app.stage().mouseDown.add([&](const rt::MouseEvent&) { ++downs; });
    app.stage().mouseUp.add([&](const rt::MouseEvent&) { ++ups; });
    // SDL numbers the right button 3 and the left 1; the right one's press and release must leave
    // both counts alone.
    app.postEvent(rt::InputEvent::mouseDown(10, 10, 3));
    app.postEvent(rt::InputEvent::mouseUp(10, 10, 3));
    app.postEvent(rt::InputEvent::mouseDown(10, 10, 1));
    app.postEvent(rt::InputEvent::mouseUp(10, 10, 1));
    app.advance(1);
    EXPECT_EQ(1, downs);
    EXPECT_EQ(1, ups);
}

TEST(App, WheelLeaveAndFocusReachTheStage) {
    rt::App app(headless());
    std::vector<std::string> seen;
    app.stage().mouseWheel.add(
        [&](const rt::MouseEvent& e) { seen.push_back("wheel" + std::to_string(e.delta)); });
    app.stage().mouseLeave.add([&] { seen.push_back("leave"); });
    app.stage().focusOut.add([&] { seen.push_back("out"); });
    app.stage().focusIn.add([&] { seen.push_back("in"); });
    // Puts the pointer on the stage first, so that pointerInside() being false at the end is due
    // to the leave event.
    app.postEvent(rt::InputEvent::mouseMove(100, 100));
    app.postEvent(rt::InputEvent::mouseWheel(-2));
    app.postEvent(rt::InputEvent::of(rt::InputEvent::Kind::MouseLeave));
    app.postEvent(rt::InputEvent::of(rt::InputEvent::Kind::FocusLost));
    app.postEvent(rt::InputEvent::of(rt::InputEvent::Kind::FocusGained));
    app.advance(1);
    EXPECT_EQ((std::vector<std::string>{"wheel-2", "leave", "out", "in"}), seen);
    EXPECT_FALSE(app.stage().pointerInside());
}

// A quit posted from inside a frame does not cut that frame short: the handler sees a count of 3,
// and the run ends with 4 and exit code 0.
TEST(App, QuitStopsARun) {
    rt::App app(headless());
    app.stage().enterFrame.add([&] {
        if (app.frameCount() == 3) app.postEvent(rt::InputEvent::of(rt::InputEvent::Kind::Quit));
    });
    EXPECT_EQ(0, app.run());
    EXPECT_EQ(4u, app.frameCount()); // the quit is read at the start of the next turn
}

TEST(App, RunWithOptionsRunsTheFramesAndWritesTheScreenshot) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("haldrun2_app_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string shot = (dir / "shot.png").string();
    rt::App app(headless(64, 48));
    rt::Bitmap red(64, 48, 0xFFFF0000);
    rt::BitmapView view(&red, true);
    app.stage().addChild(&view);
    rt::RunOptions o;
    o.frames = 5;
    o.frameMs = 40;
    o.screenshot = shot;
    EXPECT_EQ(0, app.run(o));
    EXPECT_EQ(5u, app.frameCount());
    // Five frames of the given 40 ms, so the options' frame length drives the clock and not the
    // stage's frame rate.
    EXPECT_EQ(200u, app.getTimer());
    // Reading the file back proves that the picture was written and holds the stage's content, in
    // ARGB order.
    rt::Bitmap back = rt::Bitmap::loadPng(shot);
    ASSERT_EQ(64, back.width());
    EXPECT_EQ(0xFFFF0000u, back.getPixel(10, 10));
    std::filesystem::remove_all(dir);
}

TEST(App, FrameShowsTheStageOverItsColour) {
    rt::App app(headless(20, 10));
    rt::Bitmap square(4, 4, 0xFF00FF00);
    rt::BitmapView view(&square);
    view.x = 3;
    view.y = 2;
    app.stage().addChild(&view);
    app.runFrames(1, 28);
    const rt::Bitmap& f = app.frame();
    EXPECT_EQ(0xFF000000u, f.getPixel(0, 0));
    EXPECT_EQ(0xFF00FF00u, f.getPixel(3, 2));
    // The square covers x from 3 to 6, so 7 is the first column past its right edge.
    EXPECT_EQ(0xFF000000u, f.getPixel(7, 2));
    view.visible = false;
    app.runFrames(1, 28);
    // The next frame is drawn afresh: a hidden view leaves none of its old pixels behind.
    EXPECT_EQ(0xFF000000u, app.frame().getPixel(3, 2));
}
