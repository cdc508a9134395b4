/*
 * Builds the ship or its door from one class, the variety choosing box, collision category and
 * picture. It is set first, then create makes the body and enters the object in the registry,
 * which both kill and the destructor leave again.
 */
#include "game/objects/SpaceShip.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/physics/VorShape.h"

#include <memory>

SpaceShip::SpaceShip() {
    InstanceCount::constructed("SpaceShip");
    tag = int32_t(Kind::SPACE_SHIP);
    group = Kind::GROUP_UNKNOWN;
    layer = Universe::LAYER_OBJECTS;
    _allowDust = true;
    addAnimFromCache(Art::SPACE_SHIP, "def0", true);
    addAnimFromCache(Art::SPACE_SHIP_DOOR, "def1");
}

SpaceShip::~SpaceShip() {
    if (Universe* u = G::universe)
        if (u->objects && u->objects->contains(this)) u->objects->remove(this);
}

std::string SpaceShip::getStat() {
    return InstanceCount::getStat("SpaceShip");
}

SpaceShip* SpaceShip::make(uint32_t v, double px, double py, double rotation) {
    Universe* u = G::universe;
    SpaceShip* s = own(u ? &u->objectsGroup : nullptr, std::make_unique<SpaceShip>());
    // Values other than DOOR fall back to SHIP, so 7 gives a ship. Variety must be set before
    // create, which reads it.
    s->variety = v == DOOR ? DOOR : SHIP;
    s->angle = rotation;
    s->setPosition(px, py);
    s->create();
    return s;
}

void SpaceShip::create() {
    const bool door = variety == DOOR;
    auto box = std::make_shared<VorShape>();
    box->setWidth(door ? 40 : 100);
    box->setHeight(door ? 56 : 128);
    // By area times density the ship weighs 100 * 128 * 5 = 64000 against the door's 40 * 56 * 0.5
    // = 1120, about 57 times as much.
    box->setDensity(door ? 0.5 : 5);
    box->setFriction(5);
    box->setRestitution(0.01);
    setShapes({box});
    collisionFlag = door ? Flag::RAGDOLL : Flag::OBJECT;
    switchAnimation(door ? "def1" : "def0", true);
    BasicObject::create();
    health = HEALTH;
    gotoAndStop(1);
    Universe* u = _universe ? _universe : G::universe;
    // The check keeps a repeated create from registering the object twice.
    if (u && u->objects && !u->objects->contains(this)) u->objects->add(this);
}

void SpaceShip::kill() {
    if (Universe* u = _universe ? _universe : G::universe) {
        if (u->objects && u->objects->contains(this)) u->objects->remove(this);
        u->objectsGroup.remove(this);
    }
    BasicObject::kill();
}
