/*
 * Holds the player's eight key bindings and converts them to and from one comma-separated text.
 * fields() gives the bindings a fixed order, which the defaults, keyboard() and setKeyboard()
 * share. Letters are checked against KEYS by exact comparison.
 */
#include "game/core/PlayerController.h"

#include <cstddef>

namespace {

// Paired by index with fields(): "W" is keyUp, "H" is keyUseAidkit. Reordering one without the
// other swaps bindings, and a new order also changes how saved texts are read.
constexpr std::array<const char*, 8> DEFAULTS = {"W", "S", "A", "D", "E", "R", "Q", "H"};

} // namespace

std::array<std::string*, 8> PlayerController::fields() {
    return {&keyUp,     &keyDown,         &keyLeft,       &keyRight,
            &keyAction, &keyReloadWeapon, &keyNextWeapon, &keyUseAidkit};
}

std::array<const std::string*, 8> PlayerController::fields() const {
    return {&keyUp,     &keyDown,         &keyLeft,       &keyRight,
            &keyAction, &keyReloadWeapon, &keyNextWeapon, &keyUseAidkit};
}

void PlayerController::resetByDefaults() {
    auto f = fields();
    for (size_t i = 0; i < f.size(); ++i)
        *f[i] = DEFAULTS[i];
}

// The default bindings give "W,S,A,D,E,R,Q,H", which setKeyboard() reads back.
std::string PlayerController::keyboard() const {
    std::string text;
    for (const std::string* key : fields()) {
        if (!text.empty()) text += ",";
        text += *key;
    }
    return text;
}

void PlayerController::setKeyboard(const std::optional<std::string>& text) {
    // Comes first so that items missing from the text, or not in KEYS, keep their default. "I,K"
    // can change up and down only; items after the eighth are ignored.
    resetByDefaults();
    if (!text) return;
    auto f = fields();
    size_t item = 0, start = 0;
    while (item < f.size() && start <= text->size()) {
        size_t comma = text->find(',', start);
        if (comma == std::string::npos) comma = text->size();
        std::string letter = text->substr(start, comma - start);
        if (isKey(letter)) *f[item] = letter;
        ++item;
        start = comma + 1;
    }
}

bool PlayerController::isUsesKey(const std::string& letter) const {
    for (const std::string* key : fields())
        if (*key == letter) return true;
    return false;
}

int32_t PlayerController::getKeyIndex(const std::string& letter) {
    for (size_t i = 0; i < KEYS.size(); ++i)
        if (letter == KEYS[i]) return int32_t(i);
    // Also the index of the first key, so use isKey() to tell an unknown letter apart.
    return 0;
}

std::string PlayerController::getKeyChar(int32_t index) {
    if (index < 0 || index >= int32_t(KEYS.size())) return "?";
    return KEYS[size_t(index)];
}

bool PlayerController::isKey(const std::string& letter) {
    for (const char* key : KEYS)
        if (letter == key) return true;
    return false;
}
