/*
 * Runs a machine that either leads to another level or switches its animation on and off. make
 * places it, and create resets it to the closed state without a marker and lists it in the
 * universe's objects; setCanEnter then opens or closes it by changing the flag, animation and
 * marker together. action reads that flag to choose between the two uses. The marker is a separate
 * sprite, so update, render and kill carry it along by hand.
 */
#include "game/objects/TimeMachine.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/Shutter.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorSprite.h"

TimeMachine::TimeMachine() : _marker(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("TimeMachine");
    tag = int32_t(Kind::TIME_MACHINE);
    layer = Universe::LAYER_BG_OBJECTS;
    sortIndex = 0;
    addAnimFromCache(Art::TIME_MACHINE_WORKS, WORKS);
    addAnimFromCache(Art::TIME_MACHINE, DEF, true);
    animSpeed = ANIM_SPEED;
    _marker->addAnimFromCache(Art::MARKER_ENTER, "def", true);
    _marker->visible = false;
    _marker->stop();
}

// A machine destroyed without kill would leave a dangling pointer in the objects controller; the
// contains check covers one that kill has already removed.
TimeMachine::~TimeMachine() {
    if (Universe* u = G::universe)
        if (u->objects && u->objects->contains(this)) u->objects->remove(this);
}

std::string TimeMachine::getStat() {
    return InstanceCount::getStat("TimeMachine");
}

TimeMachine* TimeMachine::make(bool activated, double px, double py) {
    Universe* u = G::universe;
    TimeMachine* m = takeOrMake<TimeMachine>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::TIME_MACHINE));
    m->setPosition(px, py);
    m->create();
    // The argument just plays the default animation; entering stays closed until
    // setCanEnter(true).
    if (activated)
        m->gotoAndPlay(1);
    else
        m->gotoAndStop(1);
    return m;
}

void TimeMachine::create() {
    _canEnter = false;
    switchAnimation(DEF, true);
    animSpeed = ANIM_SPEED;
    gotoAndStop(1);
    _marker->reset(x + 7, y - 24); // killed with the machine: back for the new life
    showMarker(false);
    sortIndex = 0;
    BasicObject::create();
    Universe* u = _universe ? _universe : G::universe;
    // The check keeps the machine from being listed twice when create runs again without a kill.
    if (u && u->objects && !u->objects->contains(this)) u->objects->add(this);
}

void TimeMachine::showMarker(bool on) {
    _marker->visible = on;
    if (on) {
        _marker->animSpeed = G::getAnimSpeed(0.5);
        _marker->setPosition(x + 7, y - 24);
        _marker->play();
    } else {
        _marker->stop();
    }
}

void TimeMachine::setCanEnter(bool value) {
    // Repeating the same value must not restart the animation from frame 1.
    if (value == _canEnter) return;
    _canEnter = value;
    switchAnimation(value ? WORKS : DEF, true);
    animSpeed = ANIM_SPEED;
    if (value)
        gotoAndPlay(1);
    else
        gotoAndStop(1);
    showMarker(value);
}

void TimeMachine::update() {
    if (_marker->visible) {
        _marker->setPosition(x + 7, y - 24);
        _marker->update();
    }
    BasicObject::update();
}

void TimeMachine::render() {
    BasicObject::render();
    if (exists && visible && _marker->visible) _marker->render();
}

void TimeMachine::kill() {
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects && u->objects->contains(this)) u->objects->remove(this);
    _marker->kill();
    _marker->visible = false;
    BasicObject::kill();
}

void TimeMachine::action(Callback callback) {
    // Entry needs the flag and both aliases; the text "null" in either one leads to the toggle
    // below. The callback runs on the toggle path alone.
    if (_canEnter && levelAlias != "null" && respawnAlias != "null") {
        Universe* u = _universe ? _universe : G::universe;
        if (u) u->takeControl();
        // Captured by value, so the function does not depend on the machine when the shutter runs
        // it.
        const std::string level = levelAlias, respawn = respawnAlias;
        auto next = [level, respawn] {
            if (G::game) G::game->nextLevel(level, respawn);
        };
        Shutter* shutter = G::gameGui ? G::gameGui->shutter : nullptr;
        if (shutter)
            shutter->show(next);
        else
            next();
        _canEnter = false; // the look stays as it is
        return;
    }
    if (playing())
        gotoAndStop(1);
    else
        gotoAndPlay(1);
    if (callback) callback();
}
