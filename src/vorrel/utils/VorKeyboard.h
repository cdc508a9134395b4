#pragma once
// The keyboard as the frame's code polls it. Key states: 0 up, 2 went down since
// the last step (just pressed), 1 held, -1 went up since the last step (just
// released). Events (from the runtime, between frames) move a key to 2 or -1;
// the per-frame step moves 2 to 1 and -1 to 0.
//
// Key names are the vocabulary of the saved control keys: "A".."Z", "ZERO"..
// "NINE", "SPACEBAR", "LEFT", ... (see the table in the .cpp). Every code from 0
// to 90 is also reachable by its one-character name ("0" and "ZERO" both ask for
// key 48), but only the table's names are fields that isDown() reads.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {
struct KeyEvent;
}

// The names that carry a boolean field, in one list so that the fields and the
// name lookup cannot drift apart.
#define VOR_KEY_FIELDS(KEY)                                                                                  \
    KEY(A)                                                                                                   \
    KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) \
        KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(ZERO) KEY(ONE) KEY(TWO)    \
            KEY(THREE) KEY(FOUR) KEY(FIVE) KEY(SIX) KEY(SEVEN) KEY(EIGHT) KEY(NINE) KEY(NUMPAD_0)            \
                KEY(NUMPAD_1) KEY(NUMPAD_2) KEY(NUMPAD_3) KEY(NUMPAD_4) KEY(NUMPAD_5) KEY(NUMPAD_6)          \
                    KEY(NUMPAD_7) KEY(NUMPAD_8) KEY(NUMPAD_9) KEY(NUMPAD_MULTIPLY) KEY(NUMPAD_ADD)           \
                        KEY(NUMPAD_ENTER) KEY(NUMPAD_SUBTRACT) KEY(NUMPAD_DECIMAL) KEY(NUMPAD_DIVIDE)        \
                            KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) \
                                KEY(F11) KEY(F12) KEY(F13) KEY(F14) KEY(F15) KEY(COLON) KEY(EQUALS)          \
                                    KEY(UNDERSCORE) KEY(QUESTION_MARK) KEY(TILDE) KEY(OPEN_BRACKET)          \
                                        KEY(BACKWARD_SLASH) KEY(CLOSED_BRACKET) KEY(QUOTES) KEY(LESS_THAN)   \
                                            KEY(GREATER_THAN) KEY(BACKSPACE) KEY(TAB) KEY(CLEAR) KEY(ENTER)  \
                                                KEY(SHIFT) KEY(CONTROL) KEY(ALT) KEY(CAPS_LOCK) KEY(ESC)     \
                                                    KEY(SPACEBAR) KEY(PAGE_UP) KEY(PAGE_DOWN) KEY(END)       \
                                                        KEY(HOME) KEY(LEFT) KEY(UP) KEY(RIGHT) KEY(DOWN)     \
                                                            KEY(INSERT) KEY(DELETE) KEY(HELP) KEY(NUM_LOCK)

class VorKeyboard {
public:
    struct KeyRecord {
        std::string name;
        int32_t current = 0; // the state
        int32_t last = 0;    // the state at the last step
    };

    VorKeyboard();

    // One field per named key: true from its down event to its up event.
#define VOR_KEY_FIELD(n) bool n = false;
    VOR_KEY_FIELDS(VOR_KEY_FIELD)
#undef VOR_KEY_FIELD

    // True while the key is down. The name must be a field name; another name is
    // logged once as an error and reads false.
    bool isDown(const std::string& name) const;
    // Whether the key the name leads to is in state 2 (just pressed). A name not in
    // the table is logged once as an error and reads false.
    bool isPressed(const std::string& name) const;
    // Whether any key is held (state 1); keys in state 2 or -1 do not count.
    bool isPressedAny() const;
    // Whether the key the name leads to is in state -1 (just released).
    bool isReleased(const std::string& name) const;

    // The per-frame step; the engine calls it after the task queues, before the state's update.
    void update();
    // Every key up at once, without a release state.
    void reset();

    // Runs fn (no arguments) each time the named key goes down, auto-repeats included;
    // replaces an earlier callback of that name.
    void registerKey(const std::string& name, std::function<void()> fn);
    void unregister(const std::string& name);

    // The runtime's key events. A code without a record is ignored; an exception
    // from a callback is logged and goes no further.
    void onKeyDown(const rt::KeyEvent& event);
    void onKeyUp(const rt::KeyEvent& event);
    void keyDown(int32_t keyCode);
    void keyUp(int32_t keyCode);

    // The state of a key code (0 for a code without a record).
    int32_t state(int32_t keyCode) const;
    const KeyRecord* record(int32_t keyCode) const;

    // The table of key names: the code a name leads to (none for an unknown name),
    // and the name of a code's record ("" for a code without one).
    static std::optional<int32_t> keyCode(const std::string& name);
    static std::string keyName(int32_t keyCode);
    // Whether a name is one of the table's named keys (a saved control key must be).
    static bool isKeyName(const std::string& name);

    std::map<std::string, int32_t> _keys;
    std::array<std::optional<KeyRecord>, 256> _map;
    std::map<std::string, std::function<void()>> _functions;

private:
    void addKey(const std::string& name, int32_t code);
    bool* field(const std::string& name);
    const bool* field(const std::string& name) const;
    int32_t stateOf(const std::string& name, const char* operation) const;
    void complain(const std::string& name, const char* operation) const;

    mutable std::set<std::string> _complained;
};
