#include "game/objects/ItemContainer.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

ItemContainer::ItemContainer(ItemDrop::Owner owner, const std::string& openSound, double markerAbove)
    : _drop(owner), _openSound(openSound), _markerAbove(markerAbove) {
    _marker = std::make_unique<VorSprite>();
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

ItemContainer::~ItemContainer() = default;

Universe* ItemContainer::world() const {
    return _universe ? _universe : G::universe;
}

void ItemContainer::create() {
    _isActivated = false;
    _drop.stop();
    repeat = false;
    gotoAndStop(1);
    BasicObject::create();
    Universe* u = world();
    if (u && u->objects) u->objects->add(this);
    _marker->setPosition(x, y - _markerAbove);
    _marker->visible = true;
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
}

void ItemContainer::kill() {
    _drop.stop();
    _marker->stop();
    Universe* u = world();
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}

void ItemContainer::action(Callback callback) {
    (void)callback;
    if (_isActivated || !exists) return;
    animSpeed = G::getAnimSpeed(0.5);
    repeat = false;
    gotoAndPlay(1);
    if (VorG::sound) VorG::sound->play(_openSound, this);
    _drop.start(*this);
    _isActivated = true;
    Universe* u = world();
    if (u && u->objects) {
        u->objects->callAction(targetAlias, {}, _alias);
        u->objects->remove(this);
    }
    _marker->stop();
    opened(u);
}
