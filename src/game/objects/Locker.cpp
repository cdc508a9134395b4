#include "game/objects/Locker.h"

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

Locker::Locker() {
    InstanceCount::constructed("Locker");
    tag = int32_t(Kind::LOCKER);
    layer = Universe::LAYER_BG_OBJECTS;
    addAnimFromCache(Art::LOCKER, "def", true);
    _marker = std::make_unique<VorSprite>();
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

Locker::~Locker() = default;

std::string Locker::getStat() {
    return InstanceCount::getStat("Locker");
}

Locker* Locker::make(double x, double y) {
    Universe* u = G::universe;
    Locker* l = takeOrMake<Locker>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::LOCKER));
    l->setPosition(x, y);
    l->create();
    return l;
}

void Locker::create() {
    _isActivated = false;
    _drop.stop();
    repeat = false;
    gotoAndStop(1);
    BasicObject::create();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
    _marker->setPosition(x, y - 38);
    _marker->visible = true;
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
}

void Locker::kill() {
    _drop.stop();
    _marker->stop();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}

void Locker::update() {
    BasicObject::update();
    if (exists && !_isActivated) _marker->update();
}

void Locker::render() {
    BasicObject::render();
    if (exists && visible && _marker->visible) _marker->render();
}

void Locker::action(Callback callback) {
    (void)callback;
    if (_isActivated || !exists) return;
    animSpeed = G::getAnimSpeed(0.5);
    repeat = false;
    gotoAndPlay(1);
    if (VorG::sound) VorG::sound->play(Media::ACTION_OPEN_LOCKER, this);
    _drop.start(*this);
    _isActivated = true;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) {
        u->objects->callAction(targetAlias, {}, _alias);
        u->objects->remove(this);
    }
    _marker->stop();
    _marker->visible = false;
}
