/*
 * SDL keys with their modifier bits go in, and the resulting key codes and character codes are
 * compared with expected numbers. The key code follows the key and, on the keypad, Num Lock, while
 * Shift and Caps Lock affect the character code alone. A table covers ordinary keys; a second test
 * covers letters of another script, where the scancode decides the key code.
 */
#include "runtime/KeyCodes.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// One table row: the key and modifiers are the input, the two codes the expected output. A
// charCode of 0 means that the key types no character.
struct KeyCase {
    SDL_Keycode key;
    uint16_t mods;
    int keyCode;
    int charCode;
};
} // namespace

TEST(KeyCodes, TableSamples) {
    // Shift and Caps Lock cancel each other on letters: either one alone gives 'A', both together
    // give 'a', and the key code stays 65 throughout.
    const KeyCase cases[] = {
        {SDLK_a, 0, 65, 'a'},
        {SDLK_a, KMOD_LSHIFT, 65, 'A'},
        {SDLK_a, KMOD_CAPS, 65, 'A'},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 65, 'a'},
        {SDLK_z, 0, 90, 'z'},
        {SDLK_0, 0, 48, '0'},
        {SDLK_1, KMOD_SHIFT, 49, '!'},
        {SDLK_9, 0, 57, '9'},
        {SDLK_SPACE, 0, 32, ' '},
        {SDLK_RETURN, 0, 13, 13},
        {SDLK_ESCAPE, 0, 27, 27},
        {SDLK_BACKSPACE, 0, 8, 8},
        {SDLK_TAB, 0, 9, 9},
        {SDLK_DELETE, 0, 46, 127},
        {SDLK_LEFT, 0, 37, 0},
        {SDLK_UP, 0, 38, 0},
        {SDLK_RIGHT, 0, 39, 0},
        {SDLK_DOWN, 0, 40, 0},
        {SDLK_PAGEUP, 0, 33, 0},
        {SDLK_PAGEDOWN, 0, 34, 0},
        {SDLK_END, 0, 35, 0},
        {SDLK_HOME, 0, 36, 0},
        {SDLK_INSERT, 0, 45, 0},
        {SDLK_LSHIFT, 0, 16, 0},
        {SDLK_RCTRL, 0, 17, 0},
        {SDLK_LALT, 0, 18, 0},
        {SDLK_CAPSLOCK, 0, 20, 0},
        {SDLK_NUMLOCKCLEAR, 0, 144, 0},
        {SDLK_F1, 0, 112, 0},
        {SDLK_F12, 0, 123, 0},
        {SDLK_BACKQUOTE, 0, 192, 96},                       // the console's key
        {SDLK_BACKQUOTE, KMOD_SHIFT | KMOD_CTRL, 192, 126}, // its other chord
        {SDLK_SEMICOLON, 0, 186, ';'},
        {SDLK_EQUALS, KMOD_SHIFT, 187, '+'},
        {SDLK_COMMA, 0, 188, ','},
        {SDLK_MINUS, KMOD_SHIFT, 189, '_'},
        {SDLK_PERIOD, 0, 190, '.'},
        {SDLK_SLASH, KMOD_SHIFT, 191, '?'},
        {SDLK_LEFTBRACKET, 0, 219, '['},
        {SDLK_BACKSLASH, 0, 220, '\\'},
        {SDLK_RIGHTBRACKET, 0, 221, ']'},
        {SDLK_QUOTE, KMOD_SHIFT, 222, '"'},
        {SDLK_KP_0, KMOD_NUM, 96, '0'},
        {SDLK_KP_9, KMOD_NUM, 105, '9'},
        {SDLK_KP_MULTIPLY, KMOD_NUM, 106, '*'},
        {SDLK_KP_PLUS, 0, 107, '+'},
        {SDLK_KP_ENTER, 0, 108, 13},
        {SDLK_KP_MINUS, 0, 109, '-'},
        {SDLK_KP_PERIOD, KMOD_NUM, 110, '.'},
        {SDLK_KP_DIVIDE, 0, 111, '/'},
        // Num Lock off: the keypad acts as the keys printed on it.
        {SDLK_KP_8, 0, 38, 0},
        {SDLK_KP_4, 0, 37, 0},
        {SDLK_KP_7, 0, 36, 0},
        {SDLK_KP_PERIOD, 0, 46, 127},
        {SDLK_MENU, 0, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // The rows carry no scancode, so SDL looks one up for the key in its current layout.
        EXPECT_EQ(c.keyCode, rt::KeyCodes::keyCode(c.key, SDL_GetScancodeFromKey(c.key), c.mods));
        EXPECT_EQ(c.charCode, rt::KeyCodes::charCode(c.key, c.mods));
    }
}

TEST(KeyCodes, KeysOfOtherScriptsKeepTheCodeOfTheirPosition) {
    // A Cyrillic layout: the key in the place of W types "ц".
    const SDL_Keycode tse = 0x0446;
    // The letter has no key code of its own, so the position of W supplies 87, while charCode
    // below still returns the letter typed.
    EXPECT_EQ(87, rt::KeyCodes::keyCode(tse, SDL_SCANCODE_W));
    EXPECT_EQ(0x0446, rt::KeyCodes::charCode(tse));
    EXPECT_EQ(186, rt::KeyCodes::keyCode(0x0436, SDL_SCANCODE_SEMICOLON)); // "ж"
    // A digit is known by its symbol and its position alike, and both lead to 49.
    EXPECT_EQ(49, rt::KeyCodes::keyCode(0x0031, SDL_SCANCODE_1));
}
