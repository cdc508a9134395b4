#pragma once
// The overlay's console: a numbered, coloured log that every part of the program
// writes to (VorG::log), and an input line that runs the built-in commands
// ("-help", "-clear", "-regs", "-gc", "-sys") and the commands the game registers
// by name. Its key handler also opens and closes the whole overlay (the
// back-quote key, or control + shift + character 126).
#include "runtime/Log.h"
#include "vorrel/debug/VorDebugWindow.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rt {
struct KeyEvent;
}

class VorConsole : public VorDebugWindow {
public:
    static constexpr uint32_t DEFAULT = rt::LogKind::DEFAULT, ERROR = rt::LogKind::ERROR,
                              DATA = rt::LogKind::DATA, RESULT = rt::LogKind::RESULT;
    static constexpr const char* FONT_NAME = "system";
    static constexpr int FONT_SIZE = 8;
    static constexpr int LINE_SPACING = -3;
    static constexpr int MAX_LINES = 1000; // displayed lines kept, wrapped ones counted
    static constexpr int LOG_LEFT = 46;    // from the window's left edge
    static constexpr int LOG_WIDTH = 558;
    static constexpr uint32_t ECHO_COLOR = 0x80C4FC, NUMBER_COLOR = 0x5E5F5F, INPUT_COLOR = 0xFFD200;
    static constexpr const char* WELCOME = "Type \"-help\" to view list of defaults commands.";

    // A command gets the parts of its argument word between commas; an empty list
    // when the input line has no argument word.
    using Command = std::function<void(const std::vector<std::string>& args)>;

    struct Line {
        int32_t number;
        std::string text; // as shown: ": value" or "> input"
        uint32_t color;
        int32_t rows; // displayed lines after wrapping
    };

    explicit VorConsole(VorDebugger* parentWindow = nullptr);

    // The kind used for lines written with kind 0.
    uint32_t outputColor = DEFAULT;
    // Also writes every line to standard error (headless runs, so tests and tools can read it).
    bool mirrorToStderr = false;

    // Kinds: 0 (outputColor), 1 default, 2 error, 3 data, 4 result; others print white.
    void log(const std::string& value, int kind = 0);
    // Registers or replaces a command; the hint is what "-regs" lists.
    void registerCommand(const std::string& name, Command function, const std::string& hint = "");
    void unregister(const std::string& name);

    void show() override;
    void hide() override;
    // Every frame while shown: dragging, the input line and the cursor's blink.
    void update();

    void onKeyDown(const rt::KeyEvent& event);
    // The key handler with the event's fields; charCode 0 for a key that types nothing.
    void keyDown(int32_t keyCode, int32_t charCode, bool ctrl = false, bool alt = false, bool shift = false);

    // The input line: what has been typed, and running it (Enter).
    const std::string& input() const { return _commandStr; }
    void setInput(const std::string& text) { _commandStr = text; }
    void runInput();

    const std::deque<Line>& lines() const { return _lines; }
    int32_t lineCount() const { return _linecount; }
    int32_t displayedRows() const { return _rows; }
    const std::vector<std::string>& history() const { return _lastCommands; }
    // The colour of a line kind (0 is outputColor's).
    uint32_t colorOf(int kind) const;
    // Pixels the log is scrolled back from the newest line (Page Up and Page Down).
    double scrollOffset() const { return _scroll; }
    bool cursorVisible() const { return _cursorVisible; }

    // The parts of an argument word between commas (none for an empty word).
    static std::vector<std::string> splitArguments(const std::string& word);

protected:
    void drawContent(rt::Bitmap& target) override;

private:
    void append(const std::string& text, uint32_t color);
    void echo();
    void refresh();
    void historyBack();
    void historyForward();
    void scrollUp();
    void scrollDown();
    void help();
    void regs();
    void sys();
    void typed(int32_t charCode);
    double lineStep() const;

    int32_t _linecount = 0;
    std::string _commandStr;
    std::vector<std::string> _lastCommands;
    int32_t _lastIndex = 0;
    std::map<std::string, Command> _functions;
    std::vector<std::pair<std::string, std::string>> _hints;
    bool _cursorVisible = true;
    double _blinkInterval = 0;

    std::deque<Line> _lines;
    int32_t _rows = 0;
    double _scroll = 0;
};
