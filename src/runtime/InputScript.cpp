/*
 * Turns lines of timed input into a list of events sorted by frame, then hands out those of a
 * given frame. load reads the whole file and leaves the work to parse, which checks each line,
 * adds one to three entries for it and sorts once at the end. The search in at depends on that
 * order. One bad line throws, so no partly read script is returned.
 */
#include "runtime/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rt {

namespace {

// The whole word has to be used up: "12px" stops at the p and fails.
bool number(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// A pointer position: a finite number of pixels, at most FARTHEST from the screen's corner
// (positions become whole pixels on the way through the game).
constexpr double FARTHEST = 1e6;

bool position(const std::string& s, double& out) {
    // from_chars also reads "inf" and "nan" as numbers, so they are turned away here.
    return number(s, out) && std::isfinite(out) && std::fabs(out) <= FARTHEST;
}

bool whole(const std::string& s, int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

InputScript InputScript::parse(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank lines and comments count too, so the number in a message matches the line in the
        // file.
        ++n;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty()) continue;
        // Always throws, so the code after a check can rely on what was checked.
        auto fail = [&](const std::string& why) {
            throw std::invalid_argument("input script line " + std::to_string(n) + ": " + why);
        };
        int64_t frame = 0;
        if (!whole(w[0], frame) || frame < 1) fail("a frame number of at least 1 comes first");
        if (w.size() < 2) fail("an event follows the frame");
        const std::string& kind = w[1];
        auto point = [&](double& x, double& y) {
            // The word count is tested first; only then do w[2] and w[3] exist.
            if (w.size() != 4 || !position(w[2], x) || !position(w[3], y))
                fail(kind + " takes X and Y, each a number of pixels from -1000000 to 1000000");
        };
        double x = 0, y = 0;
        if (kind == "key") {
            // The name is one word, so a key that SDL names with a space, such as "Left Shift", is
            // refused here.
            if (w.size() != 4 || (w[2] != "down" && w[2] != "up")) fail("key takes down or up and a key name");
            SDL_Keycode key = SDL_GetKeyFromName(w[3].c_str());
            if (key == SDLK_UNKNOWN) fail("no key is named \"" + w[3] + "\"");
            SDL_Scancode code = SDL_GetScancodeFromKey(key);
            script._entries.push_back({frame, w[2] == "down" ? InputEvent::keyDown(key, 0, code)
                                                             : InputEvent::keyUp(key, 0, code)});
        } else if (kind == "move") {
            point(x, y);
            script._entries.push_back({frame, InputEvent::mouseMove(x, y)});
        } else if (kind == "down" || kind == "up" || kind == "click") {
            point(x, y);
            // A click adds move, down and up, in that order; down adds the first two, and up only
            // the release, which carries its own position.
            if (kind != "up") script._entries.push_back({frame, InputEvent::mouseMove(x, y)});
            if (kind != "up") script._entries.push_back({frame, InputEvent::mouseDown(x, y)});
            if (kind != "down") script._entries.push_back({frame, InputEvent::mouseUp(x, y)});
        } else if (kind == "wheel") {
            int64_t notches = 0;
            if (w.size() != 3 || !whole(w[2], notches)) fail("wheel takes a whole number of notches");
            script._entries.push_back({frame, InputEvent::mouseWheel(int(notches))});
        } else {
            fail("unknown event \"" + kind + "\"");
        }
    }
    // The sort has to be stable, or the move, down and up of one click could change places.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::invalid_argument("the input script \"" + path + "\" cannot be read");
    std::ostringstream s;
    s << f.rdbuf();
    return parse(s.str());
}

std::vector<InputEvent> InputScript::at(int64_t frame) const {
    std::vector<InputEvent> out;
    // Finds the first entry not before the frame. With entries at 1, 3, 3 and 7, frame 3 gives two
    // events, while frame 4 lands on the 7 and gives none.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), frame,
                               [](const Entry& e, int64_t f) { return e.frame < f; });
    for (; it != _entries.end() && it->frame == frame; ++it)
        out.push_back(it->event);
    return out;
}

} // namespace rt
