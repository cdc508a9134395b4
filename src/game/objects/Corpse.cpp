/*
 * Gives a pooled object a short life as a shootable prop. make takes or builds a corpse, sets its
 * place and variety, and calls create, which sizes the box and readies the body. A fatal bullet
 * marks the corpse dead, and the next update turns that mark into the burst and the kill.
 */
#include "game/objects/Corpse.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorShape.h"

Corpse::Corpse() {
    tag = int32_t(Kind::CORPSE);
    collisionFlag = Flag::RAGDOLL;
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::CORPSE, "def", true);
    _allowDust = true;
    _allowDeathFromCar = true;
    _allowDeathFromWheel = true;
}

Corpse::~Corpse() = default;

VorPoint Corpse::boxSize(uint32_t v) {
    switch (v) {
    case 1: return {16, 16};
    case 2: return {16, 24};
    case 3: return {6, 24};
    case 4: return {6, 20};
    case 5:
    case 6: return {6, 16};
    default: return {5, 5};
    }
}

Corpse* Corpse::make(uint32_t kind, double px, double py, double turn) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->objectsGroup : nullptr;
    Corpse* c = takeOrMake<Corpse>(g, int32_t(Kind::CORPSE));
    if (g) {
        // A reused corpse would otherwise keep the slot, and so the place in the list, of its
        // former life.
        g->remove(c);
        g->add(c, false);
    }
    c->setPosition(px, py);
    c->angle = turn;
    c->variety = kind;
    c->create();
    return c;
}

void Corpse::create() {
    // The shape is built once and kept through every reuse; later lives change its width and
    // height before the base create runs.
    if (!_box) {
        _box = std::make_shared<VorShape>();
        _box->setDensity(0.5);
        _box->setFriction(0.2);
        _box->setRestitution(0.1);
        setShapes({_box});
    }
    const VorPoint size = boxSize(variety);
    _box->setWidth(size.x);
    _box->setHeight(size.y);
    gotoAndStop(variety);
    health = 1;
    BasicObject::create();
    _dustDelay = G::universe ? G::universe->elapsedTime : 0;
}

void Corpse::update() {
    if (dead && exists) {
        makeDeadBody();
        kill();
    }
    BasicObject::update();
}

void Corpse::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!exists || dead || !bullet) return;
    // Health starts at 1, so a hit of 0.75 leaves 0.25 and a second one marks the corpse dead.
    health -= bullet->damage;
    if (health <= 0) markDead(point, bullet->speed);
}

void Corpse::makeDeadBody() {
    EffectExplosion::make(EffectExplosion::ROCK, x, y, 0, VorMath::random() < 0.5 ? -1 : 1);
}
