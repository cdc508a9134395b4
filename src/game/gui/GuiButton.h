#pragma once
// The heads-up display's button: a clip of three frames that follows hover and press and
// sends eventClick on every release over it (also after a press elsewhere). No sound, no
// show or hide of its own: the display shows and hides the layer that holds it.
#include "game/gui/BasicElement.h"
#include "vorrel/utils/VorEvent.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

class GuiButton : public BasicElement {
public:
    explicit GuiButton(const std::string& art);

    VorEvent eventClick; // sent with the button

    // Replaces the art (the sound and music pictures swap this way).
    void recreate(const std::string& art);

    rt::MovieClip* sprite() const { return _sprite.get(); }
    bool isOver() const { return _isOver; }
    bool isDown() const { return _isDown; }

private:
    void refresh();

    std::unique_ptr<rt::MovieClip> _sprite;
    bool _isOver = false, _isDown = false;
};
