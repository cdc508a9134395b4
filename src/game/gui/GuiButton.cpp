#include "game/gui/GuiButton.h"

#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"

GuiButton::GuiButton(const std::string& art) {
    mouseChildren = false;
    recreate(art);
    useHandCursor = true;
    mouseOver.add([this](const rt::MouseEvent&) {
        _isOver = true;
        refresh();
    });
    mouseOut.add([this](const rt::MouseEvent&) {
        _isOver = false; // the press is kept
        refresh();
    });
    mouseDown.add([this](const rt::MouseEvent&) {
        _isDown = true;
        refresh();
    });
    mouseUp.add([this](const rt::MouseEvent&) {
        _isDown = false;
        refresh();
        eventClick.send({VorValue(static_cast<BasicElement*>(this))});
    });
}

void GuiButton::recreate(const std::string& art) {
    if (_sprite) removeChild(_sprite.get());
    _sprite = GuiArt::make(art, 1);
    addChildAt(_sprite.get(), 0);
    refresh();
}

void GuiButton::refresh() {
    if (_sprite) _sprite->gotoAndStop(_isOver && _isDown ? 3 : _isOver ? 2 : 1);
}
