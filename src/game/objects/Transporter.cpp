/*
 * A contact hands the conveyor's movement to the body touching it, as long as the conveyor is
 * enabled. action() flips that state, at once or after the delay, and then passes the action on to
 * the target alias, so conveyors and other objects can be chained. kill() drops a waiting flip and
 * takes the conveyor out of the registry.
 */
#include "game/objects/Transporter.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>

int32_t Transporter::_count = 0;

Transporter::Transporter() {
    // Nothing lowers this count, so getStat() reports how many were ever built, not how many are
    // alive.
    ++_count;
    tag = int32_t(Kind::TRANSPORTER);
    visible = false;
}

Transporter::~Transporter() = default;

std::string Transporter::getStat() {
    return std::to_string(_count) + " - Transporter";
}

std::shared_ptr<VorShape> Transporter::getDefaultShape() const {
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::ORIENTED_BOX);
    s->setDensity(0.5);
    s->setFriction(0.1);
    s->setRestitution(0);
    return s;
}

Transporter* Transporter::make(double x, double y, double width, double height, double rotation) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->staticGroup : nullptr;
    Transporter* t = g ? dynamic_cast<Transporter*>(g->getAvail(int32_t(Kind::TRANSPORTER))) : nullptr;
    if (!t) {
        t = own(g, std::make_unique<Transporter>());
        t->setShapes({t->getDefaultShape()});
        t->setCanMove(false);
        t->collisionFlag = Flag::GROUND;
    }
    VorShape& s = *t->shapes().front();
    // The rotation goes into the shape while the body's angle stays 0. The radius is half the
    // longer side: a 200 by 40 belt gets 100. Size and angle are set on every call because a
    // reused conveyor brings its old ones.
    s.setAngle(rotation);
    s.setWidth(width);
    s.setHeight(height);
    s.setRadius(std::max(width, height) / 2);
    t->angle = 0;
    t->setPosition(x, y);
    t->create();
    return t;
}

void Transporter::create() {
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects && !u->objects->contains(this)) u->objects->add(this);
    BasicObject::create();
}

void Transporter::setMovement(double mx, double my) {
    movementX = 4 * mx;
    movementY = 4 * my;
}

void Transporter::addContact(const VorContact& c) {
    if (!enabled) return;
    // The conveyor may be either side of the contact. If the collider is missing or carries the
    // conveyor's tag, the other body is the collidee; a body that is no BasicObject is passed
    // over.
    VorBody* otherBody = c.collider && c.collider->tag != tag ? c.collider : c.collidee;
    if (auto* o = dynamic_cast<BasicObject*>(otherBody))
        if (o->canTransported) o->onTransporter(movementX, movementY);
}

void Transporter::action(Callback callback) {
    (void)callback; // a conveyor never calls back
    // Without a delay the state has already changed when this call returns, and no task queue is
    // needed.
    if (delay == 0) {
        switchNow();
        return;
    }
    if (!_tm) _tm = std::make_unique<VorTaskManager>();
    _tm->addPause(delay);
    _tm->addInstantTask([this] { switchNow(); });
}

void Transporter::switchNow() {
    // Flipped before the target is called, so the target's action already finds the new state.
    enabled = !enabled;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
}

void Transporter::kill() {
    // A switch still waiting belongs to the level being left.
    if (_tm) _tm->clear();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}
