#pragma once
// A button of the shop drawn from one sheet of frames (GraphicButton_mc): its kind is the
// first of its three frames (normal; under the pointer; disabled). A press sinks it 2
// pixels (and sounds "button_disabled" when disabled); the release over it runs onClick,
// also while disabled, and sounds the click. Ghosted it is half transparent and takes no
// pointer at all.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class MovieClip;
}

class GraphicButton : public BasicElement {
public:
    static constexpr const char* ART = "GraphicButton_mc";
    static constexpr const char* SOUND_DISABLED = "button_disabled";
    static constexpr uint32_t ADD = 1;
    static constexpr uint32_t CLOSE = 4;
    static constexpr uint32_t BUY = 7;
    static constexpr uint32_t SCROLL_UP = 10;
    static constexpr uint32_t SCROLL_DOWN = 13;

    explicit GraphicButton(uint32_t kind);
    ~GraphicButton() override;

    std::function<void()> onClick;

    bool disable() const { return _disable; }
    void setDisable(bool v);
    bool ghost() const { return _ghost; }
    void setGhost(bool v);

    // Fades in to 0.5 when ghosted, else 1; the fade's end calls back. Only when not shown.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    // The pointer's events (the display's signals lead here).
    void pointerOver();
    void pointerOut();
    void pointerDown();
    void pointerUp();

    uint32_t kind() const { return _kind; }
    rt::MovieClip* sprite() const { return _sprite.get(); }
    bool isOver() const { return _isOver; }
    bool isDown() const { return _isDown; }

private:
    void updateLook();

    uint32_t _kind;
    std::unique_ptr<rt::MovieClip> _sprite;
    bool _isOver = false, _isDown = false, _disable = false, _ghost = false;
    double _restY = 0;
};
