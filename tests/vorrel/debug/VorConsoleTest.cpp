/*
 * Exercises the debug console through its public calls: text is set or typed, run as a command,
 * and the outcome is read back from the stored lines, colours, history and input. Commands set
 * directly run even while the console is hidden, whereas typing needs it shown. Most tests use a
 * console of their own, while the toggle test reaches one through a debugger because the
 * back-quote key acts on the whole overlay. Tests that change VorG put a value back at the end,
 * since it is shared.
 */
#include "vorrel/debug/VorConsole.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugger.h"
#include "vorrel/debug/VorMonitor.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int ENTER = 13, BACKSPACE = 8, ESC = 27, UP = 38, DOWN = 40;

// Sends characters through the key handler with key code 0, so that none is taken for a special
// key. The cast to unsigned char keeps bytes above 127 from becoming negative codes.
void type(VorConsole& c, const std::string& text) {
    for (char ch : text)
        c.keyDown(0, static_cast<unsigned char>(ch));
}

// Bypasses the key handler, so it works on a hidden console too.
void run(VorConsole& c, const std::string& line) {
    c.setInput(line);
    c.runInput();
}

// Counts back from the newest line, 0 being the newest. The value must be smaller than the number
// of lines, or the unsigned subtraction wraps around.
std::string last(const VorConsole& c, size_t back = 0) {
    return c.lines()[c.lines().size() - 1 - back].text;
}

} // namespace

TEST(Console, AFreshConsoleHoldsTheWelcomeLine) {
    VorConsole c;
    ASSERT_EQ(c.lines().size(), 1u);
    EXPECT_EQ(c.lines()[0].number, 1);
    EXPECT_EQ(c.lines()[0].text, std::string(": ") + VorConsole::WELCOME);
    EXPECT_EQ(c.lines()[0].color, 0xFFFFFFu);
}

TEST(Console, LineKindsAndTheirColours) {
    VorConsole c;
    // Kinds without a colour of their own, here 7 and 0, use outputColor, which starts as white.
    const std::pair<int, uint32_t> kinds[] = {{1, 0xFFFFFF}, {2, 0xD65558}, {3, 0x7EA460},
                                              {4, 0xF1E590}, {7, 0xFFFFFF}, {0, 0xFFFFFF}};
    for (auto [kind, color] : kinds) {
        c.log("x", kind);
        EXPECT_EQ(c.lines().back().color, color) << kind;
    }
    c.outputColor = VorConsole::DATA;
    c.log("data", 0);
    EXPECT_EQ(c.lines().back().color, 0x7EA460u);
    // The welcome line is number 1 and the loop adds six, so this line is number 8.
    EXPECT_EQ(c.lines().back().number, 8);
}

TEST(Console, ArgumentParsing) {
    struct Case {
        const char* line;
        std::optional<std::vector<std::string>> args; // none: the command did not run
    } cases[] = {
        {"coins 50", std::vector<std::string>{"50"}},
        {"coins", std::vector<std::string>{}},
        {"coins ", std::vector<std::string>{}},
        {"coins  50", std::vector<std::string>{}}, // two blanks: the argument word is empty
        {"coins 50 60", std::vector<std::string>{"50"}},
        {"coins level2,respawn3", std::vector<std::string>{"level2", "respawn3"}},
        {"coins a,", std::vector<std::string>{"a", ""}},
        {"coins ,,", std::vector<std::string>{"", "", ""}},
        {" coins 50", std::nullopt}, // a leading blank makes the command word empty
        {"", std::nullopt},
    };
    for (const Case& k : cases) {
        // A fresh console and an empty optional per case keep an earlier run from hiding a command
        // that did not run.
        VorConsole c;
        std::optional<std::vector<std::string>> got;
        c.registerCommand(
            "coins", [&](const std::vector<std::string>& a) { got = a; }, "[value] - Gives coins.");
        run(c, k.line);
        EXPECT_EQ(got, k.args) << '"' << k.line << '"';
    }
}

TEST(Console, AnEmptyCommandWordDoesNothing) {
    VorConsole c;
    // The line is dropped before it is echoed, stored in the history or cleared from the input.
    run(c, " -help");
    EXPECT_EQ(c.lines().size(), 1u);
    EXPECT_EQ(c.input(), " -help");
    EXPECT_TRUE(c.history().empty());
}

TEST(Console, UnknownCommandsAreEchoedAndReported) {
    VorConsole c;
    run(c, "teleport x");
    ASSERT_EQ(c.lines().size(), 3u);
    EXPECT_EQ(last(c, 1), "> teleport x");
    EXPECT_EQ(c.lines()[1].color, VorConsole::ECHO_COLOR);
    EXPECT_EQ(last(c), ": teleport - Unknown command");
    EXPECT_EQ(c.lines().back().color, 0xD65558u);
    EXPECT_EQ(c.input(), "");

    // After unregister the command is unknown and "-regs" no longer lists it.
    c.registerCommand("gun", [](const std::vector<std::string>&) {});
    c.unregister("gun");
    run(c, "gun 3");
    EXPECT_EQ(last(c), ": gun - Unknown command");
    run(c, "-regs");
    // The listing ends with a blank line, so its message is one before the last.
    EXPECT_EQ(last(c, 1), ":   no registered commands");
}

TEST(Console, AFailingCommandIsLoggedAndTheConsoleGoesOn) {
    VorConsole c;
    c.registerCommand("loadlevel", [](const std::vector<std::string>& a) {
        // The exception's text is what the console prints after the command name.
        if (a.size() < 2) throw std::invalid_argument("needs a level and a respawn point");
    });
    run(c, "loadlevel");
    EXPECT_EQ(last(c), ": loadlevel - needs a level and a respawn point");
    EXPECT_EQ(c.lines().back().color, 0xD65558u);
    run(c, "nosuch");
    EXPECT_EQ(last(c), ": nosuch - Unknown command");
}

TEST(Console, BuiltInCommands) {
    VorConsole c;
    c.registerCommand(
        "coins", [](const std::vector<std::string>&) {}, "[value] - Gives coins.");
    c.registerCommand(
        "action", [](const std::vector<std::string>&) {}, "[object alias] - call action of the object.");
    // Registering a name again does not add a second entry, and the listing below still shows the
    // first hint.
    c.registerCommand(
        "coins", [](const std::vector<std::string>&) {}, "second hint");
    c.registerCommand("stats", [](const std::vector<std::string>&) {});
    run(c, "-regs");
    std::vector<std::string> tail;
    // Seven lines make up the listing: echo, heading, rule, three commands and the closing blank.
    // The commands come out sorted by name, not in order of registration.
    for (size_t i = c.lines().size() - 7; i < c.lines().size(); ++i)
        tail.push_back(c.lines()[i].text);
    EXPECT_EQ(tail,
              (std::vector<std::string>{"> -regs", ":   Registered commands", ": " + std::string(55, '-'),
                                        ":   action [object alias] - call action of the object.",
                                        ":   coins [value] - Gives coins.", ":   stats ", ": "}));
    EXPECT_EQ(c.lines().back().color, 0x7EA460u);
    // The listing is printed in the data colour; the previous setting must be back afterwards, or
    // later default lines would be coloured too.
    EXPECT_EQ(c.outputColor, VorConsole::DEFAULT);

    run(c, "-help");
    EXPECT_EQ(last(c, 1), ":   Use \"PageUp\" & \"PageDown\" to scroll console");

    run(c, "-sys");
    EXPECT_EQ(last(c, 12), ":   System Information");

    run(c, "-clear");
    ASSERT_EQ(c.lines().size(), 1u);
    EXPECT_EQ(c.lines()[0].number, 1);
    EXPECT_EQ(c.lineCount(), 1);
}

TEST(Console, TheLineCapDropsTheOldestLineWithItsNumber) {
    VorConsole c;
    // The welcome line is number 1, so adding 2 to 999 fills the log exactly to its cap.
    for (int i = 2; i <= 999; ++i)
        c.log("line " + std::to_string(i));
    EXPECT_EQ(c.lines().size(), 999u);
    EXPECT_EQ(c.lines().front().number, 1);
    c.log("line 1000");
    EXPECT_EQ(c.lines().size(), 999u);
    EXPECT_EQ(c.lines().front().number, 2);
    for (int i = 0; i < 5000; ++i)
        c.log("more");
    EXPECT_EQ(c.lines().size(), 999u);
    EXPECT_EQ(c.lines().back().number, 6000);
    // Numbers keep counting while old lines drop out: 1000 + 5000 gives 6000, and 999 kept lines
    // start at 5002.
    EXPECT_EQ(c.lines().front().number, 6000 - 998);
    // A long line spans several displayed lines; the log still stays under the cap.
    for (int i = 0; i < 2000; ++i)
        c.log(std::string(300, 'w'));
    EXPECT_LT(c.displayedRows(), VorConsole::MAX_LINES);
}

TEST(Console, HistoryKeys) {
    VorConsole c;
    c.show();
    run(c, "stats");
    run(c, "stats");
    // Running the same command twice in a row leaves one history entry.
    EXPECT_EQ(c.history(), std::vector<std::string>{"stats"});
    c.keyDown(UP, 0);
    EXPECT_EQ(c.input(), "stats");

    VorConsole h;
    h.show();
    run(h, "A");
    run(h, "B");
    // The history acts as a ring of A, B and an empty slot. Up from the empty slot gives B, then
    // A, then empty again; Down goes round the other way.
    const std::pair<int, const char*> walk[] = {{UP, "B"}, {UP, "A"},   {UP, ""},    {UP, "B"}, {UP, "A"},
                                                {UP, ""},  {DOWN, "A"}, {DOWN, "B"}, {DOWN, ""}};
    for (auto [key, expected] : walk) {
        h.keyDown(key, 0);
        EXPECT_EQ(h.input(), expected);
    }
}

TEST(Console, TypingAndEditing) {
    VorConsole c;
    type(c, "ab");
    EXPECT_EQ(c.input(), ""); // hidden: keys do not type
    c.show();
    type(c, "coins");
    c.keyDown(0, 0x416); // a Cyrillic letter arrives as its code point
    EXPECT_EQ(c.input(), "coins\xD0\x96");
    // The Cyrillic letter takes two bytes in UTF-8. The first Backspace must remove both, so that
    // the second one removes the "s" and leaves "coin".
    c.keyDown(BACKSPACE, 8);
    c.keyDown(BACKSPACE, 8);
    EXPECT_EQ(c.input(), "coin");
    int runs = 0;
    c.registerCommand("coin", [&](const std::vector<std::string>&) { ++runs; });
    c.keyDown(ENTER, 13);
    EXPECT_EQ(runs, 1);
    c.keyDown(BACKSPACE, 8); // on an empty input nothing happens
    EXPECT_EQ(c.input(), "");
}

TEST(Console, ToggleKeysAndEscape) {
    VorG::width = 800;
    VorDebugger d;
    VorConsole& c = *d.console;
    // Shift with the back-quote key types a tilde and does not toggle.
    c.keyDown(192, 96);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(c.isVisible());
    // The third argument is control and the fifth is shift. With shift alone, character 126 is
    // text; with control as well it toggles.
    c.keyDown(192, 126, false, false, true);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(c.input(), "~");
    // Escape hides only the console; the back-quote then hides the bar and shows it again
    // without the console.
    c.keyDown(ESC, 27);
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(d.isVisible());
    c.keyDown(192, 96);
    EXPECT_FALSE(d.isVisible());
    c.keyDown(192, 96);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(d.monitor->isVisible());
    // Control, shift and 126 toggles too.
    c.keyDown(192, 126, true, false, true);
    EXPECT_FALSE(d.isVisible());
    d.enable = false;
    c.keyDown(192, 96);
    EXPECT_FALSE(d.isVisible());
    VorG::width = 0;
}

TEST(Console, PageKeysScrollAndANewLineScrollsBack) {
    VorConsole c;
    c.show();
    c.keyDown(34, 0); // Page Down at the newest line: nothing below
    EXPECT_EQ(c.scrollOffset(), 0);
    c.keyDown(33, 0); // one line: its top is inside the window, nothing above
    EXPECT_EQ(c.scrollOffset(), 0);
    for (int i = 0; i < 40; ++i)
        c.log("line");
    c.keyDown(33, 0);
    c.keyDown(33, 0);
    // One page key press moves the view by 44, so two give 88.
    EXPECT_EQ(c.scrollOffset(), 88);
    c.keyDown(34, 0);
    EXPECT_EQ(c.scrollOffset(), 44);
    c.log("new");
    EXPECT_EQ(c.scrollOffset(), 0);
}

TEST(Console, TheCursorBlinksInRealSeconds) {
    VorConsole c;
    c.show();
    c.keyDown(65, 97); // typing shows the cursor and restarts its blink at 0.5 s
    EXPECT_TRUE(c.cursorVisible());
    // VorG::elapsed is half of real time, so 0.1 counts as 0.2 s. After two updates 0.1 s of the
    // 0.5 s remains and the cursor still shows; the third update passes the end and hides it.
    VorG::elapsed = 0.1; // 0.2 real seconds a frame
    c.update();
    c.update();
    EXPECT_TRUE(c.cursorVisible());
    c.update();
    EXPECT_FALSE(c.cursorVisible());
    VorG::elapsed = 0.02;
}
