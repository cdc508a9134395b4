/*
 * Turns the engine's callbacks per pair into notices per contact point for the manager's listener.
 * For solid pairs, PreSolve compares the old and new manifolds and keeps a copy in _touching, from
 * which EndContact reports the points that end. Sensor pairs are listed in _sensors from
 * BeginContact to EndContact, and afterStep reports them in between. afterStep must run once after
 * each engine step, because it advances the count that tells a new sensor pair from an older one.
 */
#include "vorrel/physics/VorWorldCallbacks.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorContactFilter.h"
#include "vorrel/physics/VorContactManager.h"
#include "vorrel/physics/VorContactPoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <exception>
#include <string>

namespace {

// One sensor fixture is enough to make the pair a sensor pair.
bool isSensorPair(const b2Contact* c) {
    return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

bool holdsId(const b2Manifold& m, uint32_t key) {
    for (int32 i = 0; i < m.pointCount; ++i)
        if (m.points[i].id.key == key) return true;
    return false;
}

} // namespace

void VorWorldCallbacks::notify(void (VorContactManager::*notice)(const VorContactPoint&),
                               const VorContactPoint& p) {
    // An exception must not unwind through the engine's step: the world would stay locked.
    try {
        (_manager._listener->*notice)(p);
    } catch (const std::exception& e) {
        VorG::log(std::string("VorContactManager - A contact notice failed: ") + e.what(),
                  rt::LogKind::ERROR);
    } catch (...) {
        VorG::log("VorContactManager - A contact notice failed.", rt::LogKind::ERROR);
    }
}

// With a manifold, index must be below its pointCount; without one, the id is 0.
void VorWorldCallbacks::fillPoint(VorContactPoint& p, b2Contact* c, const b2Manifold* m, int index) const {
    p.shape1 = handle(c->GetFixtureA());
    p.shape2 = handle(c->GetFixtureB());
    p.contact = handle(c);
    p.scale = _manager.scale;
    p.manifold = handle(m);
    p.index = index;
    p.id = m ? m->points[index].id.key : 0;
}

void VorWorldCallbacks::BeginContact(b2Contact* contact) {
    // Solid pairs: PreSolve follows at once in the same update and reports the new points.
    if (!isSensorPair(contact)) return;
    _sensors.push_back({contact, _stepCount});
    VorContactPoint p;
    fillPoint(p, contact, nullptr, 0);
    notify(&VorContactManager::onContactAdd, p);
}

void VorWorldCallbacks::EndContact(b2Contact* contact) {
    auto it = _touching.find(contact);
    if (it != _touching.end()) {
        // The engine has already emptied the manifold when the shapes parted: the
        // points that end are those of the last step.
        b2Manifold last = it->second;
        // The entry goes before the notices are sent, which is why they read from a copy.
        _touching.erase(it);
        for (int32 i = 0; i < last.pointCount; ++i) {
            VorContactPoint p;
            fillPoint(p, contact, &last, i);
            notify(&VorContactManager::onContactRemove, p);
        }
        return;
    }
    for (size_t i = 0; i < _sensors.size(); ++i) {
        if (_sensors[i].contact != contact) continue;
        // The last pair fills the gap, so the list keeps no order.
        _sensors[i] = _sensors.back();
        _sensors.pop_back();
        VorContactPoint p;
        fillPoint(p, contact, nullptr, 0);
        notify(&VorContactManager::onContactRemove, p);
        return;
    }
}

void VorWorldCallbacks::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    const b2Manifold* now = contact->GetManifold();
    // A pair seen for the first time gets an empty entry here.
    b2Manifold& last = _touching[contact];
    VorContactPoint p;
    // Ended points are reported before the current ones. With old ids 5 and 9 and new ids 9 and
    // 12, 5 is removed, then 9 persists and 12 is added.
    for (int32 i = 0; i < oldManifold->pointCount; ++i) {
        if (holdsId(*now, oldManifold->points[i].id.key)) continue;
        fillPoint(p, contact, oldManifold, i);
        notify(&VorContactManager::onContactRemove, p);
    }
    for (int32 i = 0; i < now->pointCount; ++i) {
        fillPoint(p, contact, now, i);
        if (holdsId(*oldManifold, now->points[i].id.key))
            notify(&VorContactManager::onContactPersist, p);
        else
            notify(&VorContactManager::onContactAdd, p);
    }
    // Kept for EndContact, which can no longer read these points from the contact.
    last = *now;
}

void VorWorldCallbacks::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const b2Manifold* now = contact->GetManifold();
    VorContactPoint p;
    for (int32 i = 0; i < impulse->count && i < now->pointCount; ++i) {
        fillPoint(p, contact, now, i);
        p.normalImpulse = impulse->normalImpulses[i];
        p.tangentImpulse = impulse->tangentImpulses[i];
        notify(&VorContactManager::onContactResult, p);
    }
}

bool VorWorldCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _manager._filter->shouldCollide(handle(a), handle(b));
}

// Box2D calls this when a joint goes because one of its bodies is destroyed, not for a direct
// DestroyJoint, and frees the joint right afterwards.
void VorWorldCallbacks::SayGoodbye(b2Joint* joint) {
    _manager.jointDestroyedWithBody(handle(joint));
}

void VorWorldCallbacks::afterStep() {
    // A sensor pair persists on every step after the one in which it began.
    const uint32_t step = _stepCount;
    // The length is taken once and checked again in the loop, so a pair that ends during a notice
    // cannot make the index run past the end.
    const size_t count = _sensors.size();
    VorContactPoint p;
    for (size_t i = 0; i < count && i < _sensors.size(); ++i) {
        // A pair begun at count 7 is skipped by the afterStep that still sees 7 and first persists
        // in the next one, at 8.
        if (_sensors[i].beganAt >= step) continue;
        fillPoint(p, _sensors[i].contact, nullptr, 0);
        notify(&VorContactManager::onContactPersist, p);
    }
    ++_stepCount;
}

// Both containers hold raw contact pointers, which are invalid once the world is gone. The step
// count may run on, since no pair is left to compare with it.
void VorWorldCallbacks::reset() {
    _touching.clear();
    _sensors.clear();
}
