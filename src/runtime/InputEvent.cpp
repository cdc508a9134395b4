/*
 * Builds input events by filling in the fields a kind needs and leaving the others at their
 * defaults. The makers build on one another: a release starts as the matching press and a press of
 * the button as a move, then the kind is replaced. fromSdl goes through the same makers, so input
 * from a window and injected input take the same form.
 */
#include "runtime/InputEvent.h"

#include <SDL.h>

namespace rt {

InputEvent InputEvent::of(Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

InputEvent InputEvent::keyDown(int32_t key, uint16_t mods, int32_t scancode, bool repeat) {
    InputEvent e = of(Kind::KeyDown);
    e.key = key;
    e.mods = mods;
    e.scancode = scancode;
    e.repeat = repeat;
    return e;
}

InputEvent InputEvent::keyUp(int32_t key, uint16_t mods, int32_t scancode) {
    // repeat is left at false, as a release never repeats.
    InputEvent e = keyDown(key, mods, scancode);
    e.kind = Kind::KeyUp;
    return e;
}

InputEvent InputEvent::mouseMove(double x, double y) {
    InputEvent e = of(Kind::MouseMove);
    e.x = x;
    e.y = y;
    return e;
}

InputEvent InputEvent::mouseDown(double x, double y, int button) {
    InputEvent e = mouseMove(x, y);
    e.kind = Kind::MouseDown;
    e.button = button;
    return e;
}

InputEvent InputEvent::mouseUp(double x, double y, int button) {
    InputEvent e = mouseDown(x, y, button);
    e.kind = Kind::MouseUp;
    return e;
}

InputEvent InputEvent::mouseWheel(int notches) {
    InputEvent e = of(Kind::MouseWheel);
    e.wheel = notches;
    return e;
}

std::optional<InputEvent> InputEvent::fromSdl(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return of(Kind::Quit);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym& k = e.key.keysym;
        if (e.type == SDL_KEYDOWN) return keyDown(k.sym, k.mod, k.scancode, e.key.repeat != 0);
        return keyUp(k.sym, k.mod, k.scancode);
    }
    case SDL_MOUSEMOTION:
        return mouseMove(e.motion.x, e.motion.y);
    case SDL_MOUSEBUTTONDOWN:
        // SDL counts buttons as the field does, 1 left, 2 middle, 3 right; further buttons pass
        // through with their own numbers.
        return mouseDown(e.button.x, e.button.y, e.button.button);
    case SDL_MOUSEBUTTONUP:
        return mouseUp(e.button.x, e.button.y, e.button.button);
    case SDL_MOUSEWHEEL: {
        int y = e.wheel.y;
        // With reversed scrolling SDL flips the sign; turning it back keeps positive as up.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        // A purely sideways scroll has no vertical part and gives no event.
        if (y == 0) return std::nullopt;
        return mouseWheel(y);
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_ENTER:
            return of(Kind::MouseEnter);
        case SDL_WINDOWEVENT_LEAVE:
            return of(Kind::MouseLeave);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return of(Kind::FocusGained);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return of(Kind::FocusLost);
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

} // namespace rt
