/*
 * Coordinates two DoorPart leaves and a lamp as one door. create makes the leaves and enters the
 * door in the object registry; action lights the lamp and sets both leaves moving; the upper
 * leaf's callback then reaches onEnd, which copies the new state, calls the target alias and puts
 * the lamp out. kill undoes the registration and forgets the leaves.
 */
#include "game/objects/DoorDouble.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicObject.h"
#include "game/objects/DoorPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

DoorDouble::DoorDouble() {
    InstanceCount::constructed("DoorDouble");
    tag = int32_t(Kind::DOOR_DOUBLE);
    layer = Universe::LAYER_FRONT_EFFECTS;
    addAnimFromCache(Art::DOOR_DOUBLE, "def", true);
    _sFlasher = std::make_unique<VorSprite>();
    _sFlasher->addAnimFromCache(Art::FLASHER_LAMP1, "def", true);
    _sFlasher->visible = false;
    _sFlasher->stop();
}

DoorDouble::~DoorDouble() = default;

std::string DoorDouble::getStat() {
    return InstanceCount::getStat("DoorDouble");
}

DoorDouble* DoorDouble::make(double x, double y, bool isOpen, bool once) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->frontEffectsGroup : nullptr;
    DoorDouble* d = nullptr;
    if (u) d = dynamic_cast<DoorDouble*>(u->getAvailFrom(Universe::LAYER_FRONT_EFFECTS, int32_t(Kind::DOOR_DOUBLE)));
    if (!d) d = BasicObject::own(g, std::make_unique<DoorDouble>());
    // Both flags must be set before create, which passes isOpen on to the new leaves.
    d->isOpen = isOpen;
    d->once = once;
    d->setPosition(x, y);
    d->create();
    return d;
}

void DoorDouble::create() {
    _partTop = DoorPart::make(DoorPart::DOOR_DOUBLE_TOP, x, y, isOpen);
    _partBottom = DoorPart::make(DoorPart::DOOR_DOUBLE_BOTTOM, x, y, isOpen);
    BasicSprite::create();
    _sFlasher->setPosition(x, y - 65);
    _isActivated = false;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
}

void DoorDouble::kill() {
    lampOff();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    // With the pointers cleared, a later action on this door returns early until create makes new
    // leaves.
    _partTop = _partBottom = nullptr;
    BasicSprite::kill();
}

void DoorDouble::action(Callback callback) {
    // The flag is set by the first successful action and cleared only in create, so a one-use door
    // ignores later calls. Other doors may be worked during a travel, which turns the leaves back.
    if (_isActivated && once) return;
    if (!_partTop || !_partBottom) return;
    lampOn();
    // The leaves cover equal distances at equal speed, so the upper one's callback stands for
    // both.
    _partTop->action([this] { onEnd(); });
    _partBottom->action();
    _isActivated = true;
    if (VorG::sound) VorG::sound->play(Media::ACTION_DOOR_DOUBLE, this);
    if (callback) callback();
}

void DoorDouble::onEnd() {
    // A leaf can finish its travel after the door was killed; that late call is dropped here.
    if (!exists || !_partTop) return;
    isOpen = _partTop->isOpen;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
    lampOff();
}

void DoorDouble::lampOn() {
    // The flag keeps adding and removing the lamp paired: a second action during a travel would
    // otherwise put it in the layer twice.
    if (_lampShown) return;
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->addToLayer(_sFlasher.get(), Universe::LAYER_FRONT_EFFECTS);
    _sFlasher->reset(_sFlasher->x, _sFlasher->y);
    _sFlasher->visible = true;
    _sFlasher->animSpeed = G::getAnimSpeed(0.5);
    _sFlasher->play();
    _lampShown = true;
}

void DoorDouble::lampOff() {
    if (!_lampShown) return;
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->removeFromLayer(_sFlasher.get(), Universe::LAYER_FRONT_EFFECTS);
    _sFlasher->visible = false;
    _sFlasher->stop();
    _lampShown = false;
}
