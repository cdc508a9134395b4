/*
 * Keeps a rope or wire segment as a breakable body that knows up to two jointed neighbours. A
 * segment comes from make, which prefers a dead one from the objects layer; its create forgets the
 * old links, so addLink may run only after make. Bullets and blows both end in kill, which drops
 * the links and then has the object controller test the wires.
 */
#include "game/objects/Rope.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/physics/VorShape.h"

Rope::Rope() {
    InstanceCount::constructed("Rope");
    tag = int32_t(Kind::ROPE);
    group = Kind::GROUP_BREAKABLE;
    collisionFlag = Flag::FRAGMENT;
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::ROPE, "def", true);
    auto s = std::make_shared<VorShape>();
    s->setWidth(4);
    s->setHeight(14);
    s->setDensity(0.5);
    s->setFriction(0.2);
    s->setRestitution(0.1);
    setShapes({s});
}

std::string Rope::getStat() {
    return InstanceCount::getStat("Rope");
}

Rope* Rope::make(const std::string& variety, double px, double py, double rotation, double weight) {
    (void)weight;
    Universe* u = G::universe;
    Rope* r = u ? dynamic_cast<Rope*>(u->getAvailFrom(int32_t(Universe::LAYER_OBJECTS), int32_t(Kind::ROPE)))
                : nullptr;
    if (!r) r = own(u ? &u->objectsGroup : nullptr, std::make_unique<Rope>());
    r->angle = rotation;
    r->setPosition(px, py);
    // The links are emptied here, and the frame is chosen afterwards, so a reused segment that was
    // a rope can come back as a wire.
    r->create();
    r->gotoAndStop(variety == WIRE ? 2 : 1);
    return r;
}

void Rope::addLink(VorBody* body) {
    if (!body1)
        body1 = body;
    else if (!body2)
        body2 = body;
}

void Rope::create() {
    BasicObject::create();
    body1 = body2 = nullptr;
}

void Rope::kill() {
    body1 = body2 = nullptr;
    // Read before the base kill can change it, so that killing a segment already dead does not
    // test the wires again.
    const bool wasAlive = exists;
    BasicObject::kill();
    Universe* u = G::universe;
    if (wasAlive && u && !u->isClearing() && u->objects) u->objects->wireDies();
}

void Rope::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    (void)bullet, (void)point;
    if (exists) kill();
}

bool Rope::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)impulse, (void)point, (void)pw, (void)byPlayer;
    if (exists) kill();
    return false;
}
