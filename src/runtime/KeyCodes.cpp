/*
 * Translates an SDL key into two numbers: keyCode says which key it is, charCode which character
 * it types. keyCode asks up to three tables in turn and takes the first answer that is not 0:
 * keypad navigation, the SDL key code, then the position on the keyboard. charCode applies Shift,
 * Caps Lock and Num Lock itself from the modifier bits. Both return 0 for a key they do not know.
 */
#include "runtime/KeyCodes.h"

#include <SDL.h>

namespace rt {

namespace {

// Keypad keys with Num Lock off act as the navigation keys printed on them.
int keypadNavigation(int32_t k) {
    // 0 means no navigation key. The keypad's operators and Enter are left out, so they keep their
    // codes whatever Num Lock says.
    switch (k) {
    case SDLK_KP_0:
        return 45; // insert
    case SDLK_KP_1:
        return 35; // end
    case SDLK_KP_2:
        return 40; // down
    case SDLK_KP_3:
        return 34; // page down
    case SDLK_KP_4:
        return 37; // left
    case SDLK_KP_5:
        return 12; // clear
    case SDLK_KP_6:
        return 39; // right
    case SDLK_KP_7:
        return 36; // home
    case SDLK_KP_8:
        return 38; // up
    case SDLK_KP_9:
        return 33; // page up
    case SDLK_KP_PERIOD:
        return 46; // delete
    default:
        return 0;
    }
}

int fromKeycode(int32_t k) {
    // SDL's letter codes are the lower case characters, while the result is the upper case one:
    // SDLK_c gives 67.
    if (k >= SDLK_a && k <= SDLK_z) return 65 + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return 48 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // A range of its own, because SDL's codes jump between F12 and F13 although the results run on
    // from 123 to 124.
    if (k >= SDLK_F13 && k <= SDLK_F15) return 124 + (k - SDLK_F13);
    switch (k) {
    // The keypad digits get here from keyCode only with Num Lock on; without it keypadNavigation
    // has already answered.
    case SDLK_KP_0:
        return 96;
    case SDLK_KP_1:
        return 97;
    case SDLK_KP_2:
        return 98;
    case SDLK_KP_3:
        return 99;
    case SDLK_KP_4:
        return 100;
    case SDLK_KP_5:
        return 101;
    case SDLK_KP_6:
        return 102;
    case SDLK_KP_7:
        return 103;
    case SDLK_KP_8:
        return 104;
    case SDLK_KP_9:
        return 105;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    // Differs from the main Return key, 13, though charCode gives 13 for both.
    case SDLK_KP_ENTER:
        return 108;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_PERIOD:
        return 110;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_CLEAR:
        return 12;
    case SDLK_RETURN:
        return 13;
    case SDLK_RETURN2:
        return 13;
    // Left and right modifier keys share one code, so the result does not tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_PAUSE:
        return 19;
    case SDLK_CAPSLOCK:
        return 20;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_SPACE:
        return 32;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_HELP:
        return 47;
    case SDLK_NUMLOCKCLEAR:
        return 144;
    case SDLK_SCROLLLOCK:
        return 145;
    default:
        return 0;
    }
}

// The key at a position of the US layout, for layouts whose keys type other scripts.
int fromScancode(int32_t s) {
    // A key that types a Cyrillic letter has no entry in fromKeycode; at the position of Q it
    // gives 81, as Q does.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 65 + (s - SDL_SCANCODE_A);
    // SDL numbers the positions 1 to 9 first and 0 after them, so 0 needs its own case.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return 49 + (s - SDL_SCANCODE_1);
    switch (s) {
    case SDL_SCANCODE_0:
        return 48;
    case SDL_SCANCODE_SEMICOLON:
        return 186;
    case SDL_SCANCODE_EQUALS:
        return 187;
    case SDL_SCANCODE_COMMA:
        return 188;
    case SDL_SCANCODE_MINUS:
        return 189;
    case SDL_SCANCODE_PERIOD:
        return 190;
    case SDL_SCANCODE_SLASH:
        return 191;
    case SDL_SCANCODE_GRAVE:
        return 192;
    case SDL_SCANCODE_LEFTBRACKET:
        return 219;
    case SDL_SCANCODE_BACKSLASH:
        return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
        return 221;
    case SDL_SCANCODE_APOSTROPHE:
        return 222;
    default:
        return 0;
    }
}

// Shifted signs of the US layout.
int shifted(int c) {
    // Characters without a pair here, such as the space, come back unchanged.
    switch (c) {
    case '1':
        return '!';
    case '2':
        return '@';
    case '3':
        return '#';
    case '4':
        return '$';
    case '5':
        return '%';
    case '6':
        return '^';
    case '7':
        return '&';
    case '8':
        return '*';
    case '9':
        return '(';
    case '0':
        return ')';
    case '-':
        return '_';
    case '=':
        return '+';
    case '[':
        return '{';
    case ']':
        return '}';
    case '\\':
        return '|';
    case ';':
        return ':';
    case '\'':
        return '"';
    case ',':
        return '<';
    case '.':
        return '>';
    case '/':
        return '?';
    case '`':
        return '~';
    default:
        return c;
    }
}

} // namespace

int KeyCodes::keyCode(int32_t sdlKey, int32_t scancode, uint16_t mods) {
    // Has to come first: fromKeycode knows the keypad digits too and would answer with the digit.
    // Keypad 8 gives 38 with Num Lock off and 104 with it on.
    if (!(mods & KMOD_NUM))
        if (int nav = keypadNavigation(sdlKey)) return nav;
    // The key code goes before the position, so on a layout that moves the letters the key that
    // types A gives 65 wherever it lies.
    if (int code = fromKeycode(sdlKey)) return code;
    return fromScancode(scancode);
}

int KeyCodes::charCode(int32_t sdlKey, uint16_t mods) {
    bool shift = (mods & KMOD_SHIFT) != 0;
    bool num = (mods & KMOD_NUM) != 0;
    // These keys give the same character with or without Shift; only the keypad's point looks at
    // Num Lock.
    switch (sdlKey) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_DELETE:
        return 127;
    case SDLK_KP_MULTIPLY:
        return '*';
    case SDLK_KP_PLUS:
        return '+';
    case SDLK_KP_MINUS:
        return '-';
    case SDLK_KP_DIVIDE:
        return '/';
    case SDLK_KP_PERIOD:
        // Without Num Lock this key is Delete, in step with the 46 from keyCode.
        return num ? '.' : 127;
    default:
        break;
    }
    // With Num Lock off these keys move the cursor and type nothing. SDL places the keypad's 0
    // after its 9, hence the separate line below.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return num ? '1' + (sdlKey - SDLK_KP_1) : 0;
    if (sdlKey == SDLK_KP_0) return num ? '0' : 0;
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        // Shift and Caps Lock cancel each other: either alone gives upper case, both together
        // lower case.
        bool upper = shift != ((mods & KMOD_CAPS) != 0);
        // Upper case lies 32 below lower case in ASCII: 97 becomes 65.
        return upper ? sdlKey - 32 : sdlKey;
    }
    // Caps Lock has no effect on digits and signs, only Shift.
    if (sdlKey >= 32 && sdlKey < 127) return shift ? shifted(sdlKey) : sdlKey;
    // Keys of other layouts: SDL gives the character they type (lower case).
    if (!(sdlKey & SDLK_SCANCODE_MASK) && sdlKey >= 160 && sdlKey < 0x110000) return sdlKey;
    // Arrows, function keys and others whose SDL code is made from a scancode type no character.
    return 0;
}

} // namespace rt
