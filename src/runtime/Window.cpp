/*
 * Opens an SDL window and shows finished frames in it. The constructor builds window, renderer and
 * texture in that order, each needing the one before, and the destructor releases them in reverse.
 * In use, poll() drains SDL's event queue into InputEvents and present() uploads a frame and shows
 * it.
 */
#include "runtime/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace rt {

namespace {
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
}

Window::Window(int width, int height, const std::string& title) : _width(width), _height(height) {
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0)
        throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
    // Must come before SDL_CreateTexture, because SDL reads the scale hint when a texture is
    // created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (_window) {
        _renderer = SDL_CreateRenderer(_window, -1, 0);
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer) {
        SDL_RenderSetLogicalSize(_renderer, width, height);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                     height);
    }
    // A null texture stands for a failure at any of the three steps. The destructor does not run
    // when a constructor throws, so the parts made so far are released here, and the error text is
    // copied first because the clean-up calls could replace it.
    if (!_texture) {
        std::string reason = SDL_GetError();
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SUBSYSTEMS);
        throw std::runtime_error("Cannot open the window: " + reason);
    }
    // The composed frame is opaque: no blending when it is shown.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
}

Window::~Window() {
    if (_hand) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_hand);
    }
    SDL_DestroyTexture(_texture);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SUBSYSTEMS);
}

void Window::setHandCursor(bool hand) {
    if (hand == _handShown) return;
    if (hand && !_hand) _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (hand && !_hand) return; // the system has none: keep the arrow
    _handShown = hand;
    SDL_SetCursor(hand ? _hand : SDL_GetDefaultCursor());
}

void Window::poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (auto in = InputEvent::fromSdl(e)) out.push_back(*in);
    }
}

void Window::present(const Bitmap& frame) {
    // A frame of another size is not uploaded, as it would not fit the texture and pitch; the
    // texture's earlier content is shown again.
    if (frame.width() == _width && frame.height() == _height)
        SDL_UpdateTexture(_texture, nullptr, frame.pixels(), _width * int(sizeof(Pixel)));
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) _fullscreen = on;
}

} // namespace rt
