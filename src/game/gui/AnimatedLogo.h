#pragma once
// A logo: a four-frame clip whose glow (frame 4) lies above it in the overlay blend and
// jitters up to 4 pixels sideways. Clickable only while isButton is set: a release after a
// press calls onClick; leaving drops the press.
#include "game/gui/BasicElement.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class VorTaskManager;

class AnimatedLogo : public BasicElement {
public:
    explicit AnimatedLogo(const std::string& art);
    ~AnimatedLogo() override;

    std::function<void()> onClick;

    bool isButton() const { return _isButton; }
    void setIsButton(bool v);

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    rt::MovieClip* sprite() const { return _sprite.get(); }
    rt::MovieClip* glow() const { return _blink.get(); }

private:
    void refresh();

    std::unique_ptr<rt::MovieClip> _sprite, _blink;
    std::unique_ptr<VorTaskManager> _tm;
    int _blinkDelay = 0;
    bool _isOver = false, _isDown = false, _isButton = false;
};
