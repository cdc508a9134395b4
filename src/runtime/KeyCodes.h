#pragma once
// The translation of SDL keys into the game's key codes and character codes.
// Key codes are the ones the framework's keyboard table names: letters 65..90,
// digits 48..57, the keypad 96..111, F1..F15 112..126, punctuation 186..192
// and 219..222, arrows 37..40, and so on. Character codes follow a US layout
// (shift gives the upper signs); keys of other layouts that type a character
// outside it keep their key code from the key's position.
#include <cstdint>

namespace rt {

class KeyCodes {
public:
    KeyCodes() = delete;

    // sdlKey is an SDL_Keycode, scancode an SDL_Scancode, mods SDL_Keymod bits.
    // 0 for a key the game has no code for.
    static int keyCode(int32_t sdlKey, int32_t scancode = 0, uint16_t mods = 0);
    // The character the key types (13 for Enter, 8 for Backspace, 27 for
    // Escape, 127 for Delete); 0 for keys that type none.
    static int charCode(int32_t sdlKey, uint16_t mods = 0);
};

} // namespace rt
