/*
 * Turns pointer events into a button's state and look: the handlers change flags and height, then
 * updateLook picks the frame and opacity from them. A click needs a press and a release with no
 * leaving or ghosting in between. Fades run on _animation, and updateLook leaves the opacity alone
 * until they end.
 */
#include "game/gui/GraphicButton.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"

#include <utility>

GraphicButton::GraphicButton(uint32_t kind) : _kind(kind) {
    _sprite = GuiArt::make(ART, int(kind));
    addChild(_sprite.get());
    mouseChildren = false;
    useHandCursor = true;
    mouseOver.add([this](const rt::MouseEvent&) { pointerOver(); });
    mouseOut.add([this](const rt::MouseEvent&) { pointerOut(); });
    mouseDown.add([this](const rt::MouseEvent&) { pointerDown(); });
    mouseUp.add([this](const rt::MouseEvent&) { pointerUp(); });
    setAnimation(std::make_unique<FadeAnimation>());
    alpha = 0;
    visible = false;
    updateLook();
}

GraphicButton::~GraphicButton() {
    if (_animation) _animation->free();
}

void GraphicButton::setDisable(bool v) {
    _disable = v;
    updateLook();
}

void GraphicButton::setGhost(bool v) {
    _ghost = v;
    // A ghost takes no pointer: hover and press are forgotten.
    mouseEnabled = !v;
    useHandCursor = !v;
    if (v) {
        // A button ghosted while pressed is raised here, since pointerUp ignores ghosts; without a
        // press _restY may be stale.
        if (_isDown) y = _restY;
        _isOver = _isDown = false;
    }
    updateLook();
}

void GraphicButton::updateLook() {
    // Disabled wins over hover: BUY, kind 7, gives frame 7 normally, 8 under the pointer and 9
    // when disabled.
    const int frame = int(_kind) + (_disable ? 2 : _isOver ? 1 : 0);
    _sprite->gotoAndStop(frame);
    if (_visible && !(_animation && _animation->running())) alpha = _ghost ? 0.5 : 1;
}

void GraphicButton::show(Callback callback) {
    // When already shown, the new callback is dropped uncalled.
    if (_visible) return;
    _visible = true;
    BasicElement::show(std::move(callback));
    alpha = _ghost ? 0.5 : 1;
    _animation->show([this] { doCallback(); });
}

void GraphicButton::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    BasicElement::hide(std::move(callback));
    _animation->hide([this] { doCallback(); });
}

void GraphicButton::free() {
    onClick = nullptr;
    if (_animation) _animation->free();
    detach();
}

void GraphicButton::pointerOver() {
    if (_ghost) return;
    _isOver = true;
    updateLook();
}

void GraphicButton::pointerOut() {
    if (_ghost) return;
    _isOver = false;
    // Leaving cancels the press, so a release after coming back runs no click.
    if (_isDown) {
        _isDown = false;
        y = _restY;
    }
    updateLook();
}

void GraphicButton::pointerDown() {
    // A repeated press must not save the sunk height: from y 100, _restY would become 102 and the
    // button would stay low.
    if (_ghost || _isDown) return;
    _isDown = true;
    _restY = y;
    y = _restY + 2;
    updateLook();
    if (_disable && VorG::sound) VorG::sound->play(SOUND_DISABLED);
}

void GraphicButton::pointerUp() {
    if (_ghost || !_isDown) return;
    _isDown = false;
    y = _restY;
    updateLook();
    // The handler may take the handler away (or hide the button): call a copy.
    if (onClick) {
        auto click = onClick;
        click();
    }
    GuiArt::playClick();
}
