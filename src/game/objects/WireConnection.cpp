/*
 * Keeps invisible static anchors for wires and detects when a wire has been cut. An OUT anchor
 * joins the object registry in create; testWire then follows the Rope segments from firstBody
 * through the bodies they are jointed to, and calls action at the first one that no longer exists.
 * action calls the target, drops the chain and leaves the registry, so it works once per create.
 * An IN anchor is neither registered nor tested.
 */
#include "game/objects/WireConnection.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/DynamicElectroEffect.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Rope.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>

WireConnection::WireConnection() {
    InstanceCount::constructed("WireConnection");
    tag = int32_t(Kind::WIRE_CONNECTION);
    collisionFlag = Flag::GROUND;
    visible = false;
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::ORIENTED_BOX);
    s->setDensity(0.5);
    s->setFriction(1);
    s->setRestitution(0);
    setShapes({s});
    setCanMove(false);
}

WireConnection::~WireConnection() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string WireConnection::getStat() {
    return InstanceCount::getStat("WireConnection");
}

WireConnection* WireConnection::make(uint32_t variety, double px, double py, double w, double h, double rotation) {
    Universe* u = G::universe;
    auto* c = u ? dynamic_cast<WireConnection*>(u->staticGroup.getAvail(int32_t(Kind::WIRE_CONNECTION))) : nullptr;
    if (!c) c = own(u ? &u->staticGroup : nullptr, std::make_unique<WireConnection>());
    const std::shared_ptr<VorShape>& s = c->shapes().front();
    s->setAngle(rotation);
    s->setWidth(w);
    s->setHeight(h);
    s->setRadius(std::max(w, h) / 2);
    // Must be set before create, which reads it to decide on registration. targetAlias and
    // firstBody must be set after make, since create resets them.
    c->variety = variety;
    c->setPosition(px, py);
    c->create();
    return c;
}

void WireConnection::create() {
    _alias.clear();
    targetAlias = "null";
    firstBody = nullptr;
    if (variety == OUT)
        if (Universe* u = G::universe) u->objects->add(this);
    _isActivated = false;
    BasicObject::create();
}

void WireConnection::kill() {
    // Once action has run, the anchor is already out of the registry and firstBody is null.
    if (variety == OUT && !_isActivated) {
        firstBody = nullptr;
        if (Universe* u = G::universe) u->objects->remove(this);
    }
    BasicObject::kill();
}

void WireConnection::testWire() {
    if (variety != OUT || _isActivated) return;
    auto* current = dynamic_cast<Rope*>(firstBody);
    Rope* previous = nullptr;
    int32_t steps = 0;
    while (current) {
        if (!current->exists) {
            action();
            // When the very first segment is dead there is no live one before it, so no sparks
            // appear.
            if (previous) {
                DynamicElectroEffect* sparks = DynamicElectroEffect::make(previous->x, previous->y, 16, 16);
                sparks->target = previous;
                sparks->action();
                sparks->timeLife = VorMath::randomRangeNumber(1.5, 2);
            }
            return;
        }
        auto* a = dynamic_cast<Rope*>(current->body1);
        auto* b = dynamic_cast<Rope*>(current->body2);
        // Either body may be the way onward, so the walk takes a Rope other than the one it came
        // from. A body that is not a Rope casts to null and ends the chain.
        Rope* next = a && a != previous ? a : b && b != previous ? b : nullptr;
        previous = current;
        current = next;
        // Bounds the walk, even on a closed loop: the 100th live segment fires the target without
        // sparks.
        if (++steps >= MAX_STEPS) {
            action();
            return;
        }
    }
}

void WireConnection::action(Callback callback) {
    if (_isActivated) return;
    Universe* u = G::universe;
    if (u) u->objects->callAction(targetAlias, {}, _alias);
    if (callback) callback();
    firstBody = nullptr;
    if (u) u->objects->remove(this);
    _isActivated = true;
}
