/*
 * Text scripts of timed input are parsed into events, and an App run hands those events to the
 * stage's listeners. The parsing tests work on strings, while the last test goes the whole way: a
 * file on disk, its path through RunOptions, then App::run. Script frames are numbered from 1 at
 * the start of that run, not from the app's own frame counter.
 */
#include "runtime/App.h"
#include "runtime/InputScript.h"
#include "runtime/RunOptions.h"
#include "runtime/Stage.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace rt {
namespace {

TEST(InputScriptTest, ReadsEveryKindOfLineAndSortsByFrameKeepingTheFileOrder) {
    InputScript s = InputScript::parse("# a comment\n"
                                       "5 key down Space   # jump\n"
                                       "\n"
                                       "3 move 10 20\n"
                                       "5 key up Space\n"
                                       "4 click 400 300.5\n"
                                       "6 wheel -2\n"
                                       "7 down 1 2\n"
                                       "8 up 1 2\n");
    using K = InputEvent::Kind;
    std::vector<std::pair<int64_t, K>> got;
    for (const auto& e : s.entries())
        got.emplace_back(e.frame, e.event.kind);
    // One line can yield several events: click becomes move, down and up, and down becomes move
    // and down. The sort must be stable, or the two events of frame 5 could swap and the key would
    // go up before it went down.
    const std::vector<std::pair<int64_t, K>> expected = {
        {3, K::MouseMove}, {4, K::MouseMove}, {4, K::MouseDown}, {4, K::MouseUp}, {5, K::KeyDown},
        {5, K::KeyUp},     {6, K::MouseWheel}, {7, K::MouseMove}, {7, K::MouseDown}, {8, K::MouseUp}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(s.at(5)[0].key, SDLK_SPACE);
    // Index 1 is the press of the click, behind its move, and the half pixel survives parsing.
    EXPECT_EQ(s.at(4)[1].y, 300.5);
    EXPECT_EQ(s.at(6)[0].wheel, -2);
    EXPECT_TRUE(s.at(9).empty());
}

TEST(InputScriptTest, ALineItCannotReadIsNamed) {
    const char* bad[] = {"0 move 1 2", "x move 1 2", "3", "3 key press A", "3 key down NoSuchKey", "3 move 1",
                         "3 click a b", "3 wheel up", "3 jump",
                         // positions become whole pixels: what has none, or none an int holds, is refused
                         "3 move nan 2", "3 move 1 inf", "3 down -inf 0", "3 click 1e300 5", "3 up 0 1000001",
                         "3 move infinity 0", "3 move 0 -NAN"};
    for (const char* line : bad) {
        try {
            InputScript::parse(std::string("1 move 0 0\n") + line + "\n");
            ADD_FAILURE() << line;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("input script line 2: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(InputScript::load("/no/such/script.txt"), std::invalid_argument);
    // The limit is inclusive: 1000000 passes here, while 1000001 is refused above.
    auto edge = InputScript::parse("1 move -1000000 1000000\n");
    EXPECT_EQ(edge.at(1)[0].x, -1000000);
}

TEST(InputScriptTest, RunHandlesTheEventsJustBeforeTheirFrames) {
    // Named by the process, so that two suites running at once keep their own files.
    std::string path = ::testing::TempDir() + "input_script_test_" + std::to_string(::getpid()) + ".txt";
    {
        // The enclosing block closes the stream, so both lines are on disk before the run reads
        // them.
        std::ofstream f(path);
        f << "2 key down A\n3 click 50 50\n";
    }
    RunOptions o = RunOptions::parse(3, std::vector<const char*>{"haldrun2", "--input", path.c_str()}.data());
    EXPECT_EQ(o.inputFile, path);
    o.frames = 4;
    AppOptions ao;
    ao.headless = true;
    App app(ao);
    app.runFrames(2); // frames before the run do not count
    std::vector<std::string> seen;
    app.stage().keyDown.add([&](const KeyEvent& k) {
        seen.push_back("key " + std::to_string(k.keyCode) + " in frame " + std::to_string(app.frameCount()));
    });
    app.stage().click.add([&](const MouseEvent&) { seen.push_back("click in frame " + std::to_string(app.frameCount())); });
    // Two frames have already run, so script frame 2 falls on counter value 4 and script frame 3
    // on 5.
    EXPECT_EQ(app.run(o), 0);
    // Handled as the frame begins: the frame counter already counts it.
    EXPECT_EQ(seen, (std::vector<std::string>{"key 65 in frame 4", "click in frame 5"}));
    std::remove(path.c_str());
}

} // namespace
} // namespace rt
