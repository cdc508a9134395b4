/*
 * Adds the locker's picture, use marker and pooling to the shared container. The marker is
 * animated until the locker is activated, and opening it hides the marker for good.
 */
#include "game/objects/Locker.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSprite.h"

Locker::Locker() : ItemContainer(ItemDrop::Owner::Locker, Media::ACTION_OPEN_LOCKER, 38) {
    InstanceCount::constructed("Locker");
    tag = int32_t(Kind::LOCKER);
    layer = Universe::LAYER_BG_OBJECTS;
    addAnimFromCache(Art::LOCKER, "def", true);
}

Locker::~Locker() = default;

std::string Locker::getStat() {
    return InstanceCount::getStat("Locker");
}

Locker* Locker::make(double x, double y) {
    Universe* u = G::universe;
    // A pooled locker is reused when there is one; its position is set before create() runs.
    Locker* l = takeOrMake<Locker>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::LOCKER));
    l->setPosition(x, y);
    l->create();
    return l;
}

void Locker::update() {
    BasicObject::update();
    if (exists && !_isActivated) _marker->update();
}

void Locker::render() {
    BasicObject::render();
    // Drawn after the base picture, so the marker lies on top of the locker.
    if (exists && visible && _marker->visible) _marker->render();
}

void Locker::opened(Universe*) {
    _marker->visible = false;
}
