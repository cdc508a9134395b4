/*
 * Turns key events into states that can be polled by name or code. The constructor gives each
 * known code one record; keyDown and keyUp then change its state and boolean field, and update()
 * ages the states once per frame. Queries take two routes: isDown reads the boolean field, while
 * isPressed and isReleased find the code in _keys and read the record. The record's name joins the
 * two, since keyDown uses it to find both the field and the callback.
 */
#include "vorrel/utils/VorKeyboard.h"

#include "runtime/KeyEvent.h"
#include "vorrel/VorG.h"

#include <exception>
#include <utility>

namespace {

struct NamedKey {
    const char* name;
    int32_t code;
};

// The named keys in registration order; each replaces the one-character record of its code.
constexpr NamedKey NAMED_KEYS[] = {
    {"ZERO", 48},
    {"ONE", 49},
    {"TWO", 50},
    {"THREE", 51},
    {"FOUR", 52},
    {"FIVE", 53},
    {"SIX", 54},
    {"SEVEN", 55},
    {"EIGHT", 56},
    {"NINE", 57},
    {"NUMPAD_0", 96},
    {"NUMPAD_1", 97},
    {"NUMPAD_2", 98},
    {"NUMPAD_3", 99},
    {"NUMPAD_4", 100},
    {"NUMPAD_5", 101},
    {"NUMPAD_6", 102},
    {"NUMPAD_7", 103},
    {"NUMPAD_8", 104},
    {"NUMPAD_9", 105},
    {"NUMPAD_MULTIPLY", 106},
    {"NUMPAD_ADD", 107},
    {"NUMPAD_ENTER", 108},
    {"NUMPAD_SUBTRACT", 109},
    {"NUMPAD_DECIMAL", 110},
    {"NUMPAD_DIVIDE", 111},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"COLON", 186},
    {"EQUALS", 187},
    {"UNDERSCORE", 189},
    {"QUESTION_MARK", 191},
    {"TILDE", 192},
    {"OPEN_BRACKET", 219},
    {"BACKWARD_SLASH", 220},
    {"CLOSED_BRACKET", 221},
    {"QUOTES", 222},
    {"LESS_THAN", 188},
    {"GREATER_THAN", 190},
    {"BACKSPACE", 8},
    {"TAB", 9},
    {"CLEAR", 12},
    {"ENTER", 13},
    {"SHIFT", 16},
    {"CONTROL", 17},
    {"ALT", 18},
    {"CAPS_LOCK", 20},
    {"ESC", 27},
    {"SPACEBAR", 32},
    {"PAGE_UP", 33},
    {"PAGE_DOWN", 34},
    {"END", 35},
    {"HOME", 36},
    {"LEFT", 37},
    {"UP", 38},
    {"RIGHT", 39},
    {"DOWN", 40},
    {"INSERT", 45},
    {"DELETE", 46},
    {"HELP", 47},
    {"NUM_LOCK", 144},
};

using Field = bool VorKeyboard::*;

// Built once from the same macro list as the fields. It holds pointers to members, not addresses,
// so one table serves every keyboard object.
const std::map<std::string, Field, std::less<>>& fieldTable() {
    static const std::map<std::string, Field, std::less<>> table = {
#define VOR_KEY_ENTRY(n) {#n, &VorKeyboard::n},
        VOR_KEY_FIELDS(VOR_KEY_ENTRY)
#undef VOR_KEY_ENTRY
    };
    return table;
}

// The same registration as the constructor's, once, for the static lookups.
struct NameTable {
    std::map<std::string, int32_t, std::less<>> codes;
    std::array<std::string, 256> names;
    NameTable() {
        // The character is the code itself: 65 gives "A" and 48 gives "0". Code 0 gives a string
        // holding one zero character, not an empty name.
        for (int32_t c = 0; c <= 90; ++c) {
            std::string name(1, char(c));
            codes[name] = c;
            names[size_t(c)] = name;
        }
        // Must run second so that the named key wins: names[48] changes from "0" to "ZERO", while
        // codes keeps both names for 48.
        for (const NamedKey& k : NAMED_KEYS) {
            codes[k.name] = k.code;
            names[size_t(k.code)] = k.name;
        }
    }
};

const NameTable& nameTable() {
    static const NameTable table;
    return table;
}

} // namespace

VorKeyboard::VorKeyboard() {
    for (int32_t c = 0; c <= 90; ++c)
        addKey(std::string(1, char(c)), c);
    for (const NamedKey& k : NAMED_KEYS)
        addKey(k.name, k.code);
}

// The code must be from 0 to 255, as the index is not checked. A second name for a code replaces
// the record, but the earlier name stays in _keys and still leads there.
void VorKeyboard::addKey(const std::string& name, int32_t code) {
    _keys[name] = code;
    _map[size_t(code)] = KeyRecord{name, 0, 0};
}

bool* VorKeyboard::field(const std::string& name) {
    auto& t = fieldTable();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &(this->*(it->second));
}

const bool* VorKeyboard::field(const std::string& name) const {
    auto& t = fieldTable();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &(this->*(it->second));
}

// The set is shared by all queries, so a name first reported by isDown is not reported again by
// isPressed.
void VorKeyboard::complain(const std::string& name, const char* operation) const {
    // Asked every frame by a bad control set: one line per name is enough.
    if (!_complained.insert(name).second) return;
    VorG::log(std::string("VorKeyboard::") + operation + "() - Unknown key name \"" + name + "\".",
              rt::LogKind::ERROR);
}

bool VorKeyboard::isDown(const std::string& name) const {
    if (const bool* f = field(name)) return *f;
    complain(name, "isDown");
    return false;
}

// Goes through _keys rather than the fields, so "0" works here as well as "ZERO" and reads the
// same record.
int32_t VorKeyboard::stateOf(const std::string& name, const char* operation) const {
    auto it = _keys.find(name);
    if (it == _keys.end()) {
        complain(name, operation);
        return 0;
    }
    return state(it->second);
}

bool VorKeyboard::isPressed(const std::string& name) const {
    return stateOf(name, "isPressed") == 2;
}

bool VorKeyboard::isReleased(const std::string& name) const {
    return stateOf(name, "isReleased") == -1;
}

bool VorKeyboard::isPressedAny() const {
    for (const auto& r : _map)
        if (r && r->current == 1) return true;
    return false;
}

// A state moves on only when it was already there at the previous step, so a press or release can
// be seen for one whole frame. A key going down between frames has current 2 and last 0; the first
// step only copies 2 into last, and the second turns 2 into 1. Without last, the first step would
// wipe out the press before the frame's code could poll it.
void VorKeyboard::update() {
    for (auto& r : _map) {
        if (!r) continue;
        if (r->last == -1 && r->current == -1)
            r->current = 0;
        else if (r->last == 2 && r->current == 2)
            r->current = 1;
        r->last = r->current;
    }
}

// Clears last together with current, so no earlier state carries over into the next step.
// Callbacks stay registered.
void VorKeyboard::reset() {
    for (auto& r : _map)
        if (r) r->current = r->last = 0;
    for (auto& [name, f] : fieldTable())
        this->*f = false;
}

// An empty function unregisters the name. The name must be the one in the key's record, "ZERO" and
// not "0", because keyDown looks callbacks up by it.
void VorKeyboard::registerKey(const std::string& name, std::function<void()> fn) {
    if (fn)
        _functions[name] = std::move(fn);
    else
        _functions.erase(name);
}

void VorKeyboard::unregister(const std::string& name) {
    _functions.erase(name);
}

int32_t VorKeyboard::state(int32_t keyCode) const {
    const KeyRecord* r = record(keyCode);
    return r ? r->current : 0;
}

const VorKeyboard::KeyRecord* VorKeyboard::record(int32_t keyCode) const {
    if (keyCode < 0 || keyCode >= int32_t(_map.size()) || !_map[size_t(keyCode)]) return nullptr;
    return &*_map[size_t(keyCode)];
}

void VorKeyboard::keyDown(int32_t keyCode) {
    if (keyCode < 0 || keyCode >= int32_t(_map.size()) || !_map[size_t(keyCode)]) return;
    KeyRecord& r = *_map[size_t(keyCode)];
    // A repeated down event finds a positive state and gives 1, so it is not a new press; from 0
    // or -1 the key goes to 2.
    r.current = r.current > 0 ? 1 : 2;
    bool* f = field(r.name);
    // A key whose record name has no field still changes state, but runs no callback.
    if (!f) return;
    *f = true;
    auto it = _functions.find(r.name);
    if (it == _functions.end()) return;
    // Copied: the callback may unregister itself.
    auto fn = it->second;
    try {
        fn();
    } catch (const std::exception& e) {
        VorG::log(std::string("VorKeyboard - key callback \"") + r.name + "\" failed: " + e.what(),
                  rt::LogKind::ERROR);
    } catch (...) {
        VorG::log(std::string("VorKeyboard - key callback \"") + r.name + "\" failed.", rt::LogKind::ERROR);
    }
}

void VorKeyboard::keyUp(int32_t keyCode) {
    if (keyCode < 0 || keyCode >= int32_t(_map.size()) || !_map[size_t(keyCode)]) return;
    KeyRecord& r = *_map[size_t(keyCode)];
    // Only a key that was down gets a release state. If reset() cleared it while it was held, the
    // later up event gives 0, not -1.
    r.current = r.current > 0 ? -1 : 0;
    if (bool* f = field(r.name)) *f = false;
}

void VorKeyboard::onKeyDown(const rt::KeyEvent& event) {
    keyDown(event.keyCode);
}

void VorKeyboard::onKeyUp(const rt::KeyEvent& event) {
    keyUp(event.keyCode);
}

// Static, so names can be looked up without a keyboard object; the one-character names are found
// too.
std::optional<int32_t> VorKeyboard::keyCode(const std::string& name) {
    auto& t = nameTable().codes;
    auto it = t.find(name);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

std::string VorKeyboard::keyName(int32_t keyCode) {
    if (keyCode < 0 || keyCode > 255) return "";
    return nameTable().names[size_t(keyCode)];
}

// Tests the fields, not the codes: "0" has a code but is no key name, while "ZERO" is one.
bool VorKeyboard::isKeyName(const std::string& name) {
    return fieldTable().count(name) != 0;
}
