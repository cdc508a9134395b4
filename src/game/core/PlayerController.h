#pragma once
// The control keys: the letters bound to the hero's eight actions. Only the 26 letters of
// KEYS can be bound; the direction actions also answer to the arrow keys whatever is bound.
// The keys stay empty until the preferences are read, which sets them from the stored text
// or resets them to the defaults.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class PlayerController {
public:
    // The letters in keyboard order; the controls screen offers them by index.
    static constexpr std::array<const char*, 26> KEYS = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O",
                                                         "P", "A", "S", "D", "F", "G", "H", "J", "K",
                                                         "L", "Z", "X", "C", "V", "B", "N", "M"};

    std::string keyUp; // the hero jumps
    std::string keyDown;
    std::string keyLeft;
    std::string keyRight;
    std::string keyAction; // the use key
    std::string keyReloadWeapon;
    std::string keyNextWeapon;
    std::string keyUseAidkit;

    virtual ~PlayerController() = default;

    // W, S, A, D, E, R, Q, H.
    void resetByDefaults();

    // The eight letters in the order up, down, left, right, action, reload, next weapon,
    // aid kit, joined by commas.
    std::string keyboard() const;
    // Takes the comma-separated letters in the same order; none resets the defaults. An item
    // that is missing or not one of KEYS leaves its action on its default letter, so that
    // every action is always bound to a key the keyboard knows.
    void setKeyboard(const std::optional<std::string>& text);

    // Whether any of the eight actions is bound to the letter.
    virtual bool isUsesKey(const std::string& letter) const;

    // The letter's index in KEYS; 0 for a text that is not one of them.
    static int32_t getKeyIndex(const std::string& letter);
    // The letter at that index of KEYS; "?" outside 0 to 25.
    static std::string getKeyChar(int32_t index);
    // Whether the text is one of KEYS.
    static bool isKey(const std::string& letter);

private:
    std::array<std::string*, 8> fields();
    std::array<const std::string*, 8> fields() const;
};
