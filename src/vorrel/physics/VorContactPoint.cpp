/*
 * Answers questions about one contact point from the engine's shapes, transforms and manifold as
 * they are at the call; nothing is cached. Position and velocity also work for a sensor pair,
 * through the overlap centre, while normal and separation need a manifold. Where something needed
 * is null, the answer is zero.
 */
#include "vorrel/physics/VorContactPoint.h"

#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace {

// The manifold holds its points in body-local form, so both transforms and shape radii are needed
// to place them in the world. Callers check the shapes and the manifold for null first.
b2WorldManifold worldManifold(const VorContactPoint& p) {
    b2WorldManifold wm;
    const b2Transform& xfA = engine(p.shape1)->GetBody()->GetTransform();
    const b2Transform& xfB = engine(p.shape2)->GetBody()->GetTransform();
    wm.Initialize(engine(p.manifold), xfA, engine(p.shape1)->GetShape()->m_radius, xfB, engine(p.shape2)->GetShape()->m_radius);
    return wm;
}

// A sensor pair has no manifold: the middle of the overlap of the two shapes' boxes.
b2Vec2 overlapCentre(const VorContactPoint& p) {
    b2AABB a, b;
    engine(p.shape1)->GetShape()->ComputeAABB(&a, engine(p.shape1)->GetBody()->GetTransform(), 0);
    engine(p.shape2)->GetShape()->ComputeAABB(&b, engine(p.shape2)->GetBody()->GetTransform(), 0);
    // On one axis, boxes spanning 0 to 2 and 1 to 4 overlap from 1 to 2, which gives 1.5 as the
    // centre.
    b2Vec2 lo = b2Max(a.lowerBound, b.lowerBound);
    b2Vec2 hi = b2Min(a.upperBound, b.upperBound);
    return 0.5f * (lo + hi);
}

b2Vec2 worldPoint(const VorContactPoint& p) {
    if (!p.manifold) return overlapCentre(p);
    return worldManifold(p).points[p.index];
}

} // namespace

VorBody* VorContactPoint::body1() const {
    return VorPhysicsManager::bodyOf(shape1);
}
VorBody* VorContactPoint::body2() const {
    return VorPhysicsManager::bodyOf(shape2);
}
bool VorContactPoint::isSensor1() const {
    return shape1 && engine(shape1)->IsSensor();
}
bool VorContactPoint::isSensor2() const {
    return shape2 && engine(shape2)->IsSensor();
}

VorPoint VorContactPoint::position() const {
    if (!shape1 || !shape2) return VorPoint();
    b2Vec2 w = worldPoint(*this);
    return VorPoint(w.x, w.y);
}

VorPoint VorContactPoint::normal() const {
    if (!shape1 || !shape2 || !manifold) return VorPoint();
    b2Vec2 n = worldManifold(*this).normal;
    return VorPoint(n.x, n.y);
}

double VorContactPoint::separation() const {
    if (!shape1 || !shape2 || !manifold) return 0;
    return worldManifold(*this).separations[index];
}

VorPoint VorContactPoint::velocity() const {
    if (!shape1 || !shape2) return VorPoint();
    b2Vec2 w = worldPoint(*this);
    // Taken at the point rather than at the centres of mass, so spin counts too: a body turning in
    // place still has a velocity here.
    b2Vec2 v = engine(shape2)->GetBody()->GetLinearVelocityFromWorldPoint(w) -
               engine(shape1)->GetBody()->GetLinearVelocityFromWorldPoint(w);
    return VorPoint(v.x, v.y);
}
