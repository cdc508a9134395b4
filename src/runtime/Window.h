#pragma once
// The SDL window of a windowed App: one renderer, one streaming ARGB8888
// texture updated once a frame, the picture scaled and letterboxed into the
// window whatever its size (SDL_RenderSetLogicalSize, which also maps pointer
// positions back to picture pixels).
#include "runtime/Bitmap.h"
#include "runtime/InputEvent.h"

#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace rt {

class Window {
public:
    // Throws std::runtime_error with SDL's reason when no window can be opened.
    Window(int width, int height, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends the input of every pending SDL event.
    void poll(std::vector<InputEvent>& out);
    // Shows a frame of the window's picture size.
    void present(const Bitmap& frame);
    bool fullscreen() const { return _fullscreen; }
    void setFullscreen(bool on);
    // The arrow or the hand over the window.
    void setHandCursor(bool hand);

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _width, _height;
    bool _fullscreen = false;
    SDL_Cursor* _hand = nullptr;
    bool _handShown = false;
};

} // namespace rt
