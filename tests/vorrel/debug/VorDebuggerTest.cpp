/*
 * Covers the debug overlay and its parts: the bar that opens, closes and drags windows, the
 * averaging helper, the monitor's table, the performance sampler and the memory tracker. Pointer
 * presses enter through the debugger, which passes them to its buttons and windows. The fixture
 * sets a screen size and collects log lines as text and kind, so the tracker's report can be
 * compared whole. Time and memory readings come from replaceable functions, which lets the tests
 * choose them.
 */
#include "vorrel/debug/VorDebugger.h"
#include "runtime/Bitmap.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/debug/VorMemoryTracker.h"
#include "vorrel/debug/VorMonitor.h"
#include "vorrel/debug/VorPerfomance.h"
#include "vorrel/debug/VorRating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Debugger : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::width = 800;
        VorG::height = 600;
        // The handler captures the fixture, so it must not be called once the fixture is gone.
        VorG::logHandler = [this](const std::string& t, int k) { logs.emplace_back(t, k); };
    }
    void TearDown() override {
        // The tracker is shared by the tests and holds addresses of their local variables, so its
        // entries must not outlive the test.
        VorMemoryTracker::clear();
        VorG::reset();
    }
    std::vector<std::pair<std::string, int>> logs;
};

} // namespace

TEST_F(Debugger, ShowRespectsEnableAndHideRemembersTheOpenWindows) {
    VorDebugger d;
    d.enable = false;
    d.show();
    EXPECT_FALSE(d.isVisible());
    d.enable = true;
    d.show();
    EXPECT_TRUE(d.console->isVisible() && d.perfomance->isVisible() && d.monitor->isVisible());
    d.enable = false;
    // Windows closed by hand before hide() are not among those it remembers. Only the monitor is
    // open at that moment, so only the monitor returns.
    d.console->hide();
    d.perfomance->hide();
    d.hide(); // hide still closes an open bar
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.monitor->isVisible());
    d.enable = true;
    d.show();
    EXPECT_FALSE(d.console->isVisible());
    EXPECT_FALSE(d.perfomance->isVisible());
    EXPECT_TRUE(d.monitor->isVisible());
}

TEST_F(Debugger, BarButtonsToggleTheirWindows) {
    VorDebugger d;
    d.show();
    double bx, by, w, h;
    // Button 0 belongs to the console. Its rectangle comes back through the reference arguments.
    VorDebugger::buttonRect(0, bx, by, w, h);
    EXPECT_EQ(bx, 758);
    d.pointerDown(bx + 1, by + 1);
    EXPECT_FALSE(d.console->isVisible());
    // The console is already closed here, so if the edge counted as a hit this press would open
    // it.
    d.pointerDown(bx, by + 1); // on the edge: not strictly inside
    EXPECT_FALSE(d.console->isVisible());
    d.pointerDown(bx + 1, by + 1);
    EXPECT_TRUE(d.console->isVisible());
    EXPECT_EQ(VorDebugger::title(), "Vorrel 0.5 [release]");
}

TEST_F(Debugger, WindowsAreDraggedByTheirTitleStrip) {
    VorDebugger d;
    d.show();
    VorConsole& c = *d.console;
    d.pointerDown(c.x + 30, c.y + 5);
    EXPECT_TRUE(c.dragging());
    // The press was 30 right and 5 down from the window's corner, and that offset is kept. The
    // pointer moves by (100, 50), taking the window from (10, 24) to (110, 74).
    c.followPointer(c.x + 130, c.y + 55);
    EXPECT_EQ(c.x, 110);
    EXPECT_EQ(c.y, 74);
    d.pointerUp(c.x + 30, c.y + 5);
    EXPECT_FALSE(c.dragging());
    // A press below the strip does not drag; a press on the close mark closes.
    d.pointerDown(c.x + 30, c.y + 40);
    EXPECT_FALSE(c.dragging());
    d.pointerDown(c.x + c.width - 5, c.y + 5);
    EXPECT_FALSE(c.isVisible());
}

TEST_F(Debugger, DrawsTheBarOnlyWhileShown) {
    VorDebugger d;
    // A white background makes any darkening visible; the checks below read the lowest colour
    // byte, which starts at 0xFF.
    rt::Bitmap screen(800, 600, 0xFFFFFFFF);
    d.paint(screen);
    EXPECT_EQ(screen.getPixel(300, 5), 0xFFFFFFFFu);
    d.show();
    d.paint(screen);
    EXPECT_LT(screen.getPixel(300, 5) & 0xFF, 0x40u);   // the bar darkens the top strip
    EXPECT_LT(screen.getPixel(300, 100) & 0xFF, 0x80u); // over the console window
    EXPECT_EQ(screen.getPixel(300, 590), 0xFFFFFFFFu);
}

TEST(Rating, AveragesOverItsSize) {
    VorRating r(30);
    r.add(30);
    r.add(60);
    // The sum is divided by the full size, not by the number of samples: (30 + 60) / 30 = 3.
    EXPECT_DOUBLE_EQ(r.average(), 3);
    // A size of zero is raised to one, so the average is simply the latest value, 9.
    VorRating one(0, 5);
    EXPECT_EQ(one._size, 1u);
    one.add(7);
    one.add(9);
    EXPECT_DOUBLE_EQ(one.average(), 9);
}

TEST_F(Debugger, MonitorKeepsOneLinePerNameAndRedrawsOnlyWhileShown) {
    VorMonitor m;
    m.add("state", 1);
    m.add("ang", 0.5);
    // Adding a known name replaces its value and keeps its row, so "state" stays first.
    m.add("state", std::string("run"));
    EXPECT_EQ(m.nameColumn(), (std::vector<std::string>{"state", "ang"}));
    EXPECT_EQ(m.valueColumn(), (std::vector<std::string>{"run", "0.5"}));
    EXPECT_EQ(m.redraws, 0);
    m.show();
    EXPECT_EQ(m.redraws, 1);
    // Between beginUpdate and endUpdate changes are gathered, and two added lines cost a single
    // redraw.
    m.beginUpdate();
    m.add("x", VorValue());
    m.add("y", true);
    EXPECT_EQ(m.redraws, 1);
    m.endUpdate();
    EXPECT_EQ(m.redraws, 2);
    EXPECT_EQ(m.valueColumn(), (std::vector<std::string>{"run", "0.5", "null", "true"}));
    for (const char* n : {"state", "ang", "x", "y"})
        m.remove(n);
    EXPECT_EQ(m.nameColumn(), std::vector<std::string>{"-"});
    EXPECT_EQ(m.valueColumn(), std::vector<std::string>{"-"});
}

TEST_F(Debugger, PerformanceSamplesOncePerSecond) {
    VorPerfomance p;
    int64_t now = 5000;
    p.clock = [&] { return now; };
    // The reading is divided by 1024000 before it is stored, so 2048000 appears as 2.
    p.memory = [] { return std::optional<double>(2048000.0); };
    p.start();
    // 70 seconds at 35 frames a second.
    for (int f = 1; f <= 70 * 35; ++f) {
        // Multiplying before dividing keeps rounding errors from adding up: frame 1 falls at 5028
        // and frame 35 at exactly 6000.
        now = 5000 + int64_t(f) * 1000 / 35;
        p.update();
    }
    // Seventy seconds yield more samples than the list holds; it keeps 60 at most.
    EXPECT_EQ(p.fpsList.size(), 60u);
    EXPECT_NEAR(p.fpsList.front(), 35, 1.1);
    EXPECT_NEAR(p.averageFps(), 35, 0.1);
    EXPECT_DOUBLE_EQ(p.currentMem(), 2);
    EXPECT_DOUBLE_EQ(p.maxMem, 2);
    EXPECT_EQ(p.redraws, 0); // hidden: texts untouched

    VorPerfomance fresh;
    int64_t t = 0;
    fresh.clock = [&] { return t; };
    fresh.start();
    t = 500;
    fresh.update();
    fresh.show();
    EXPECT_EQ(fresh.rangeText[0], ""); // the first second: range texts stay empty
}

TEST_F(Debugger, TimingLineShowsTheRuntimeShareWithItsSign) {
    VorPerfomance p;
    p.clock = [] { return int64_t(0); };
    for (int i = 0; i < 30; ++i) {
        p.ratingUpdate.add(10);
        p.ratingRender.add(5);
        p.ratingPhysics.add(3);
        p.ratingTotal.add(16);
    }
    p.show();
    // The runtime share is the total minus the three measured parts: 16 - (10 + 5 + 3) = -2. It is
    // not clamped at zero.
    EXPECT_EQ(p.timingLine, "Upd 10 ms : Rnd 5 ms : Phys 3 ms : Rt -2 ms : Total 16 ms");
}

TEST_F(Debugger, MemoryCheckMarksTheHighlightedObjects) {
    int menu = 0, button = 0, label = 0;
    VorMemoryTracker::gcAndCheck({"Menu"});
    ASSERT_EQ(logs.size(), 1u); // without a stage: one line, no check
    EXPECT_FALSE(VorMemoryTracker::checking());
    logs.clear();

    // The address of an int stands for the stage, so the tracker may only test this pointer, never
    // look inside it.
    VorMemoryTracker::setStage(reinterpret_cast<rt::DisplayObject*>(&menu));
    VorMemoryTracker::track(&menu, "", "MainMenu");
    VorMemoryTracker::track(&button, "play", "Button");
    VorMemoryTracker::track(&label, "system,16777215,8", "VorText");
    VorMemoryTracker::track(&button, "Menu play", "Button"); // a second call replaces the label
    VorMemoryTracker::gcAndCheck({"Menu"});
    VorMemoryTracker::onFrame();
    VorMemoryTracker::onFrame();
    EXPECT_TRUE(logs.empty());
    // The report waits for the third frame after the request; the first two log nothing.
    VorMemoryTracker::onFrame();
    // A highlight word matches inside either the class name or the label: "Menu" is found in
    // "MainMenu" and in "Menu play". Matches are logged with kind 4, other lines with kind 3.
    std::vector<std::pair<std::string, int>> expected = {
        {"  Remaining references in the MemoryTracker:", 3},
        {std::string(55, '-'), 3},
        {"  Found reference to MainMenu, label: ''", 4},
        {"  Found reference to Button, label: 'Menu play'", 4},
        {"  Found reference to VorText, label: 'system,16777215,8'", 3},
        {"", 3},
        {"  Num of highlighting lines: 2", 4},
        {"", 3},
    };
    EXPECT_EQ(logs, expected);

    logs.clear();
    VorMemoryTracker::untrack(&menu);
    // Without highlight words no object is marked and the lines with the count are left out.
    VorMemoryTracker::gcAndCheck({});
    for (int i = 0; i < 3; ++i)
        VorMemoryTracker::onFrame();
    ASSERT_EQ(logs.size(), 5u); // two heads, two objects, the closing line: no count
    EXPECT_EQ(logs[2].second, 3);
}
