#pragma once
// One input event as the App queues it: from SDL in a window, or injected by
// tests and tools in a headless run. Keys carry SDL key codes, scancodes and
// modifier bits; the App translates them into the game's codes (KeyCodes).
#include <cstdint>
#include <optional>

union SDL_Event;

namespace rt {

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        MouseLeave,
        MouseEnter,
        FocusLost,
        FocusGained,
        Quit
    };
    Kind kind = Kind::Quit;
    int32_t key = 0;      // SDL_Keycode
    int32_t scancode = 0; // SDL_Scancode
    uint16_t mods = 0;    // SDL_Keymod bits
    bool repeat = false;
    double x = 0, y = 0; // stage pixels
    int button = 1;      // 1 left (primary), 2 middle, 3 right
    int wheel = 0;       // notches, > 0 up

    static InputEvent keyDown(int32_t key, uint16_t mods = 0, int32_t scancode = 0, bool repeat = false);
    static InputEvent keyUp(int32_t key, uint16_t mods = 0, int32_t scancode = 0);
    static InputEvent mouseMove(double x, double y);
    static InputEvent mouseDown(double x, double y, int button = 1);
    static InputEvent mouseUp(double x, double y, int button = 1);
    static InputEvent mouseWheel(int notches);
    static InputEvent of(Kind kind);

    // The event of an SDL event the game listens to; none for the others.
    static std::optional<InputEvent> fromSdl(const SDL_Event& e);
};

} // namespace rt
