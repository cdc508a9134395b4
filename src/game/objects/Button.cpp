/*
 * Passes a use-key press to the objects of the target alias and flips the switch once one of them
 * answers. make() sets the look before create(), which places the marker by it, and the state
 * last. action() starts the delay and gives the targets a callback holding the number of the
 * press; answer() accepts it only while that number is current. create(), kill() and each accepted
 * press raise the number. create() enters the button in the object controller, and kill() and the
 * destructor take it out.
 */
#include "game/objects/Button.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

namespace {
// Where the marker stands above a look.
VorPoint markerOffset(const std::string& look) {
    // Offsets are from the button's centre and negative y is up: a wall button at (100, 200) has
    // its marker at (99, 184). The last line serves the basic button and unknown looks.
    if (look == Button::WALL_BUTTON) return VorPoint(-1, -16);
    if (look == Button::VELEVATOR_CONTROL) return VorPoint(0, -24);
    if (look == Button::HELEVATOR_CONTROL) return VorPoint(0, -14);
    return VorPoint(-2, -38);
}
} // namespace

Button::Button() : _marker(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("Button");
    tag = int32_t(Kind::BUTTON);
    layer = Universe::LAYER_BG_OBJECTS;
    _allowTrueBounds = true;
    addAnimFromCache(Art::BUTTON, BASIC_BUTTON, true);
    addAnimFromCache(Art::BUTTON_WALL, WALL_BUTTON);
    addAnimFromCache(Art::VELEVATOR_CONTROL_STATIC, VELEVATOR_CONTROL);
    addAnimFromCache(Art::HELEVATOR_CONTROL_STATIC, HELEVATOR_CONTROL);
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

Button::~Button() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string Button::getStat() {
    return InstanceCount::getStat("Button");
}

Button* Button::make(const std::string& look, const std::string& state, double px, double py) {
    Universe* u = G::universe;
    Button* b = takeOrMake<Button>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::BUTTON));
    b->setPosition(px, py);
    b->switchAnimation(look, true);
    b->create();
    // Comes after the look, because the frame is chosen within the animation now shown.
    b->setCurrentState(state);
    return b;
}

bool Button::isPlain() const {
    return currentAnimationName() == BASIC_BUTTON || currentAnimationName() == WALL_BUTTON;
}

void Button::create() {
    if (Universe* u = G::universe) u->objects->add(this);
    setCanMove(false);
    BasicObject::create();
    _isActivated = false;
    _delay = 0;
    _callback = nullptr;
    _isDoCallback = false;
    ++_press; // answers of a press before the button was made again count for nothing
    const VorPoint o = markerOffset(currentAnimationName());
    // Placed only here: the button cannot move, so update() has no need to carry the marker along.
    _marker->reset(x + o.x, y + o.y);
    _marker->visible = true;
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
}

void Button::setCurrentState(const std::string& state) {
    _currentState = state == "up" || state == "left" || state == "on" ? 1 : 2;
    gotoAndStop(_currentState);
}

void Button::update() {
    if (_delay > 0) _delay -= 2 * VorG::elapsed;
    if (_marker->visible) _marker->update();
    BasicObject::update();
}

void Button::render() {
    BasicObject::render();
    if (_marker->visible && _marker->exists) _marker->render();
}

void Button::kill() {
    _marker->stop();
    if (Universe* u = G::universe) u->objects->remove(this);
    ++_press;
    _callback = nullptr;
    BasicObject::kill();
}

void Button::action(Callback callback) {
    // A refused press drops its callback without calling it.
    if (_delay > 0 || _isActivated || !exists) return;
    _callback = std::move(callback);
    _isDoCallback = false;
    const uint64_t press = ++_press;
    // The delay and the single press are set before any target can answer.
    _delay = REARM_TIME;
    if (once) {
        _isActivated = true;
        _marker->visible = false;
    }
    // With press 6 accepted, a late answer to press 5 fails the number check in answer() and
    // changes nothing.
    if (Universe* u = G::universe) u->objects->callAction(targetAlias, [this, press] { answer(press); }, _alias);
}

void Button::answer(uint64_t press) {
    if (press != _press || _isDoCallback || !exists) return;
    _isDoCallback = true;
    if (isPlain()) changeState();
    if (_callback) {
        // A copy is called because the callback may kill or remake this button, which would clear
        // _callback while it runs.
        Callback cb = _callback;
        cb();
    }
}

void Button::changeState() {
    if (VorG::sound) VorG::sound->play(Media::ACTION_BUTTON, this);
    _currentState = _currentState == 1 ? 2 : 1;
    gotoAndStop(_currentState);
}
