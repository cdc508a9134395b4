#pragma once
#include <cstdint>

namespace rt {

// A key event as the game reads it: keyCode is the game's code of the key
// (65..90 for letters, 37..40 for the arrows, see KeyCodes), charCode the
// character it types (0 for keys that type none).
struct KeyEvent {
    enum class Type { KeyDown, KeyUp };
    Type type = Type::KeyDown;
    int keyCode = 0;
    int charCode = 0;
    bool shiftKey = false, ctrlKey = false, altKey = false;
    bool repeat = false; // an automatic repetition of a held key
};

} // namespace rt
