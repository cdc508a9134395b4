/*
 * Keeps a bounded, numbered log and an input line, and turns key presses into edits, history
 * recall, scrolling or command runs. keyDown builds up the input text; on Enter, runInput splits
 * it, echoes it and picks a built-in or a registered function. Text enters the log through append,
 * which counts wrapped rows; refresh then drops the oldest entries and returns the view to the
 * newest line. drawContent wraps with the same rowsOf, so the stored row counts match what is
 * painted.
 */
#include "vorrel/debug/VorConsole.h"

#include "runtime/Bitmap.h"
#include "runtime/KeyEvent.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugFont.h"
#include "vorrel/debug/VorDebugger.h"
#include "vorrel/debug/VorMemoryTracker.h"
#include "vorrel/debug/VorPerfomance.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

namespace {

const std::string RULE(55, '-');

// One code point as UTF-8 (the input line holds UTF-8).
std::string utf8(int32_t c) {
    std::string s;
    // Values outside this range give an empty string, so typed() then adds nothing. 0xE9 takes the
    // two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
    if (c < 0 || c > 0x10FFFF) return s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Drops the last code point of UTF-8 text.
void popCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes have the form 10xxxxxx, so the loop goes on past them and stops once
        // it has removed a lead or ASCII byte. For C3 A9 it removes A9, then C3.
        if ((c & 0xC0) != 0x80) break;
    }
}

// Splits at every occurrence of sep: two separators in a row give an empty piece.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        // The last piece runs to the end of the text, so even an empty string gives one piece;
        // runInput relies on that when it reads pieces[0].
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// The log wraps at LOG_WIDTH pixels; the face is monospaced, so a row holds a fixed
// number of characters.
size_t charsPerRow() {
    static const size_t n = [] {
        // Measured once, on the first call, and then kept. The inner max avoids a division by
        // zero; the outer one keeps a row at one character or more, without which rowsOf would not
        // advance. An "M" 6 pixels wide gives 558 / 6 = 93.
        int w = VorDebugFont::textWidth("M");
        return size_t(std::max(1, VorConsole::LOG_WIDTH / std::max(1, w)));
    }();
    return n;
}

// The displayed rows of one entry.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    const size_t n = charsPerRow();
    for (const std::string& part : split(text, '\n')) {
        size_t at = 0;
        // The body runs once even for an empty part, so a blank line still takes a row. With 93 to
        // a row, 200 ASCII characters give rows of 93, 93 and 14.
        do {
            rows.push_back(part.substr(at, n));
            at += n;
        } while (at < part.size());
    }
    return rows;
}

} // namespace

VorConsole::VorConsole(VorDebugger* parentWindow)
    : VorDebugWindow(parentWindow, "Console", 10, 24, 618, 180) {
    // Becomes entry number 1. mirrorToStderr is still false here, so this line is not copied to
    // standard error.
    log(WELCOME);
}

uint32_t VorConsole::colorOf(int kind) const {
    // Kind 0 is resolved when a line is written and the colour is stored with it, so a later
    // change of outputColor leaves older lines as they are.
    if (kind == 0) kind = int(outputColor);
    switch (kind) {
    case 2:
        return 0xD65558;
    case 3:
        return 0x7EA460;
    case 4:
        return 0xF1E590;
    default:
        return 0xFFFFFF;
    }
}

void VorConsole::log(const std::string& value, int kind) {
    if (mirrorToStderr) std::fprintf(stderr, "%s%s\n", kind == int(ERROR) ? "error: " : "", value.c_str());
    append(": " + value, colorOf(kind));
    refresh();
}

void VorConsole::append(const std::string& text, uint32_t color) {
    ++_linecount;
    // The row count is fixed here and added to _rows; refresh subtracts the same number when the
    // entry goes, which keeps _rows equal to the sum over _lines. Trimming is left to refresh, so
    // callers run it after appending.
    Line line{_linecount, text, color, int32_t(rowsOf(text).size())};
    _rows += line.rows;
    _lines.push_back(std::move(line));
}

void VorConsole::echo() {
    append("> " + _commandStr, ECHO_COLOR);
    _commandStr.clear();
    refresh();
}

void VorConsole::refresh() {
    // Log and numbers lose their oldest entry together; a while keeps the log bounded
    // even when entries span several displayed lines.
    while (_rows >= MAX_LINES && !_lines.empty()) {
        // Entries go whole until fewer than MAX_LINES rows remain. With 998 rows held, a new entry
        // of 3 makes 1001, and old entries are dropped until the sum is 999 or less.
        _rows -= _lines.front().rows;
        _lines.pop_front();
    }
    _scroll = 0;
}

void VorConsole::registerCommand(const std::string& name, Command function, const std::string& hint) {
    _functions[name] = std::move(function);
    _hints.emplace_back(name, hint);
}

void VorConsole::unregister(const std::string& name) {
    _functions.erase(name);
    auto it = std::find_if(_hints.begin(), _hints.end(), [&](const auto& h) { return h.first == name; });
    if (it != _hints.end()) _hints.erase(it);
}

void VorConsole::show() {
    if (_isVisible) return;
    VorDebugWindow::show();
}

void VorConsole::hide() {
    VorDebugWindow::hide();
}

std::vector<std::string> VorConsole::splitArguments(const std::string& word) {
    if (word.empty()) return {};
    return split(word, ',');
}

void VorConsole::runInput() {
    const std::vector<std::string> pieces = split(_commandStr, ' ');
    // Both words are copies because echo() clears _commandStr before the command runs. Words after
    // the second are ignored: "-gc a,b c" passes a and b.
    const std::string command = pieces[0];
    const std::string argument = pieces.size() > 1 ? pieces[1] : std::string();
    // An empty line, or one that starts with a space, has an empty first piece; it stays in the
    // input and is not stored in the history.
    if (command.empty()) return;

    // A distinct line is kept once, at the place of its first use. A new one sets _lastIndex one
    // past the end, so the next historyBack() recalls it; a repeated one leaves the index where it
    // was.
    if (std::find(_lastCommands.begin(), _lastCommands.end(), _commandStr) == _lastCommands.end()) {
        _lastCommands.push_back(_commandStr);
        _lastIndex = int32_t(_lastCommands.size());
    }

    if (command == "-clear") {
        _lines.clear();
        // Zeroed together with _lines, or refresh would trim too early. Numbering restarts, so the
        // welcome line is number 1 again; the command history stays.
        _rows = 0;
        _linecount = 0;
        log(WELCOME);
        _commandStr.clear();
    } else if (command == "-help") {
        echo();
        help();
    } else if (command == "-regs") {
        echo();
        regs();
    } else if (command == "-gc") {
        echo();
        VorMemoryTracker::gcAndCheck(splitArguments(argument));
    } else if (command == "-sys") {
        echo();
        sys();
    } else {
        echo();
        // Built-in names are tested first, so a function registered under one of them is not
        // reached from the input line.
        auto it = _functions.find(command);
        if (it == _functions.end()) {
            log(command + " - Unknown command", ERROR);
        } else {
            // Copied: the command may unregister itself. A command that fails is reported
            // here and the console goes on.
            Command fn = it->second;
            try {
                fn(splitArguments(argument));
            } catch (const std::exception& e) {
                log(command + " - " + e.what(), ERROR);
            } catch (...) {
                log(command + " - command failed", ERROR);
            }
        }
    }
    refresh();
}

void VorConsole::help() {
    // The lines below are logged with kind 0 and so take their colour from outputColor. Afterwards
    // it goes back to DEFAULT, not to the value it had before.
    outputColor = DATA;
    for (const std::string& line :
         {std::string("  Default commands"), RULE, std::string("  -help - displays this information;"),
          std::string("  -clear - clear console;"),
          std::string("  -regs - shows list of registered commands;"),
          std::string("  -gc - activates GC and shows list of alive objects in "
                      "VorMemoryTracker;"),
          std::string("  -sys - shows system information"), std::string(),
          std::string("  Use \"PageUp\" & \"PageDown\" to scroll console"), std::string()})
        log(line);
    outputColor = DEFAULT;
}

void VorConsole::regs() {
    outputColor = DATA;
    log("  Registered commands");
    log(RULE);
    if (_functions.empty()) {
        log("  no registered commands");
    } else {
        // The map is sorted, so commands are listed by name and not in the order they were
        // registered.
        for (const auto& [name, fn] : _functions) {
            std::string hint;
            for (const auto& h : _hints)
                if (h.first == name) {
                    hint = h.second;
                    break;
                }
            log("  " + name + " " + hint);
        }
    }
    log("");
    outputColor = DEFAULT;
}

void VorConsole::sys() {
    // Facts the runtime cannot tell read "unknown".
    outputColor = DATA;
    log("  System Information");
    log(RULE);
    log("  Language: unknown");
#if defined(__linux__)
    log("  OS: Linux");
#else
    log("  OS: unknown");
#endif
    log("  Pixel aspect ratio: 1");
    log("  Player type: Desktop");
    log("  Screen DPI: unknown");
    log("  Screen resolution: unknown");
    log(std::string("  Version: ") + VorG::LIB_NAME + " " + std::to_string(VorG::LIB_MAJOR_VERSION) + "." +
        std::to_string(VorG::LIB_MINOR_VERSION));
#ifdef NDEBUG
    log("  Debugger: false");
#else
    log("  Debugger: true");
#endif
    log("");
    if (auto bytes = VorPerfomance::totalMemory()) {
        std::ostringstream s;
        s << "  Memory usage: " << *bytes / 1024.0 << " Kb";
        log(s.str());
    } else {
        log("  Memory usage: unknown");
    }
    log("");
    outputColor = DEFAULT;
}

void VorConsole::historyBack() {
    if (_lastCommands.empty()) return;
    // Positions form a ring of n + 1 places, where place n is an empty input line. With the
    // history a, b and the index at 2, repeated calls give b, a, the empty line, then b again.
    const int32_t n = int32_t(_lastCommands.size());
    if (_lastIndex >= n)
        _lastIndex = n - 1;
    else if (_lastIndex == 0)
        _lastIndex = n;
    else
        --_lastIndex;
    _commandStr = _lastIndex < n ? _lastCommands[size_t(_lastIndex)] : std::string();
}

void VorConsole::historyForward() {
    if (_lastCommands.empty()) return;
    const int32_t n = int32_t(_lastCommands.size());
    // The same ring in the other direction: from the empty place n it goes on to the oldest
    // command.
    if (_lastIndex >= n)
        _lastIndex = 0;
    else if (_lastIndex == n - 1)
        _lastIndex = n;
    else
        ++_lastIndex;
    _commandStr = _lastIndex < n ? _lastCommands[size_t(_lastIndex)] : std::string();
}

double VorConsole::lineStep() const {
    return VorDebugFont::lineHeight();
}

// The log's band: from 14 pixels below the top to 18 above the bottom; its newest
// line ends 20 pixels above the bottom edge when not scrolled.
void VorConsole::scrollUp() {
    // Scrolls back while the top of the oldest line is at or above the window's top. With y 24,
    // height 180, 20 rows and a step of 12, logTop is -56, then -12, then 32, so _scroll stops at
    // 88.
    const double logTop = y + height - 20 - _rows * lineStep() + _scroll;
    if (logTop <= y) _scroll += 44;
}

void VorConsole::scrollDown() {
    const double logBottom = y + height - 20 + _scroll;
    // True when _scroll is above 20. As _scroll moves in steps of 44 from 0, it comes back to
    // exactly 0 and does not turn negative.
    if (logBottom > y + height) _scroll -= 44;
}

void VorConsole::typed(int32_t charCode) {
    _commandStr += utf8(charCode);
    _cursorVisible = true;
    _blinkInterval = 0.5;
}

void VorConsole::onKeyDown(const rt::KeyEvent& event) {
    keyDown(event.keyCode, event.charCode, event.ctrlKey, event.altKey, event.shiftKey);
}

void VorConsole::keyDown(int32_t keyCode, int32_t charCode, bool ctrl, bool alt, bool shift) {
    std::string name;
    if (charCode != 0) {
        if (ctrl) name += "CTRL + ";
        if (alt) name += "ALT + ";
        if (shift) name += "SHIFT + ";
        name += std::to_string(charCode);
    }
    // Tested before the visibility check, so the overlay can be opened while the console is
    // hidden. The name includes the modifiers: 96 with Shift held does not match and is typed as
    // text.
    if (name == "96" || name == "CTRL + SHIFT + 126") {
        if (_parent) {
            if (_parent->isVisible())
                _parent->hide();
            else
                _parent->show();
        }
        return;
    }
    if (!_isVisible) return;
    if (name == "13") {
        runInput();
    } else if (name == "8") {
        if (!_commandStr.empty()) {
            popCodePoint(_commandStr);
            _cursorVisible = true;
            _blinkInterval = 0.5;
        }
    } else if (name == "27") {
        hide();
    } else {
        // These keys are told by keyCode, since as a charCode 38 is the character '&', which
        // belongs in the input line.
        switch (keyCode) {
        case 38:
            historyBack();
            break;
        case 40:
            historyForward();
            break;
        case 33:
            scrollUp();
            break;
        case 34:
            scrollDown();
            break;
        default:
            break;
        }
        if (charCode != 0) typed(charCode);
    }
}

void VorConsole::update() {
    if (VorG::mouse) followPointer(VorG::mouse->screenX, VorG::mouse->screenY);
    // Drains at twice VorG::elapsed, so 0.5 lasts for 0.25 of elapsed time per phase. Typing and
    // deleting restart it with the cursor visible.
    _blinkInterval -= 2 * VorG::elapsed;
    if (_blinkInterval <= 0) {
        _cursorVisible = !_cursorVisible;
        _blinkInterval = 0.5;
    }
}

void VorConsole::drawContent(rt::Bitmap& target) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const int bandTop = iy + TITLE_HEIGHT, bandBottom = iy + int(height) - 18;
    const int step = int(lineStep());
    // From the newest line upwards; lines outside the band are not drawn.
    double bottom = iy + height - 20 + _scroll;
    for (auto it = _lines.rbegin(); it != _lines.rend(); ++it) {
        const double top = bottom - it->rows * step;
        if (top >= bandBottom) {
            // A line scrolled below the band still moves bottom up by its height, or the older
            // lines would be placed too low.
            bottom = top;
            continue;
        }
        // Older lines lie higher still, so none of them can reach the band.
        if (bottom <= bandTop) break;
        const std::string number = std::to_string(it->number);
        // Right-aligned to end 2 pixels before the text, on the first row of the entry only.
        VorDebugFont::drawText(target, ix + LOG_LEFT - 2 - VorDebugFont::textWidth(number), int(top), number,
                               NUMBER_COLOR, bandTop, bandBottom);
        int row = 0;
        for (const std::string& part : rowsOf(it->text))
            VorDebugFont::drawText(target, ix + LOG_LEFT, int(top) + row++ * step, part, it->color, bandTop,
                                   bandBottom);
        bottom = top;
    }
    const std::string inputLine = "> " + _commandStr + (_cursorVisible ? "_" : "");
    VorDebugFont::drawText(target, ix + LOG_LEFT, iy + int(height) - 20 + (16 - step) / 2, inputLine,
                           INPUT_COLOR);
}
