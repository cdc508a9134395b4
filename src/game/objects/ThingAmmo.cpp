/*
 * Keeps ammunition boxes in the world as pooled physics objects. make stores the kind, then create
 * derives the box size and the animation frame from it and registers the box, so the kind must be
 * set before create runs. update and kill carry the highlight and the registration through its
 * life, and collect passes the kind and frame on to flyAway.
 */
#include "game/objects/ThingAmmo.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Player.h"

#include <algorithm>

ThingAmmo::ThingAmmo() {
    InstanceCount::constructed("ThingAmmo");
    tag = int32_t(Kind::AMMO);
    collisionFlag = Flag::THING;
    layer = Universe::LAYER_OBJECTS;
    canTransported = true;
    addAnimFromCache(Art::AMMO, AMMO, true);
    stop();
    makeHighlight();
}

std::string ThingAmmo::getStat() {
    return InstanceCount::getStat("ThingAmmo");
}

ThingAmmo* ThingAmmo::make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse) {
    Universe* u = G::universe;
    ThingAmmo* box = takeOrMake<ThingAmmo>(u ? &u->objectsGroup : nullptr, int32_t(Kind::AMMO));
    box->kind = kind;
    box->variety = kind;
    box->angle = angle;
    box->setPosition(x, y);
    box->create();
    box->applyImpulse(impulse);
    return box;
}

VorPoint ThingAmmo::boxSize(uint32_t kind) {
    switch (kind) {
    case 102:
    case 105: return {16, 6};
    case 103:
    case 104: return {16, 9};
    case 106: return {10, 7};
    case 107: return {12, 7};
    case 108: return {12, 4};
    case 109: return {14, 4};
    case 110: return {14, 10};
    case 111: return {16, 5};
    case 114: return {12, 9};
    case 115: return {16, 12};
    default: return {8, 6};
    }
}

void ThingAmmo::create() {
    const VorPoint size = boxSize(kind);
    makeBox(size.x, size.y);
    BasicObject::create();
    registerThing();
    // Kind 105 shows frame 5. The signed cast keeps a kind below 100 from wrapping to a huge
    // number, so kind 0 gives -100 and is raised to frame 1.
    gotoAndStop(std::max(1.0, double(int64_t(kind) - 100)));
}

void ThingAmmo::update() {
    updateHighlight();
    BasicObject::update();
}

void ThingAmmo::kill() {
    unregisterThing();
    BasicObject::kill();
}

void ThingAmmo::collect() {
    if (!exists) return;
    auto* hero = G::universe ? dynamic_cast<Player*>(G::universe->player) : nullptr;
    // Returning here leaves the box in the world, so a later touch can still take it.
    if (!hero || !hero->isHaveWeapon(kind)) return;
    flyAway(Media::AMMO_COLLECT, AMMO, kind, currentFrame);
}
