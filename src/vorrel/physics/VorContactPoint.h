#pragma once
// One contact-point notice of the physics world, in engine units (metres,
// metres per second). The bridge derives per-point notices from each touching
// pair's manifold; a sensor pair gives one point. Valid during the call only.
#include "vorrel/VorPoint.h"
#include "vorrel/physics/VorEngine.h"

#include <cstdint>

class VorBody;

class VorContactPoint {
public:
    VorEngineShape* shape1 = nullptr;
    VorEngineShape* shape2 = nullptr;
    VorEngineContact* contact = nullptr;
    // The manifold point's id: the same for one point from step to step.
    uint32_t id = 0;
    // Pixels per metre of the world that reports the point.
    double scale = 30;
    // Solver impulses of the point (result notices only), newton-seconds.
    double normalImpulse = 0, tangentImpulse = 0;

    // The VorBody owning each shape, or null (engine bodies of other code).
    VorBody* body1() const;
    VorBody* body2() const;
    bool isSensor1() const;
    bool isSensor2() const;

    // World point in metres.
    VorPoint position() const;
    // Unit normal from the first shape to the second (zero for sensors).
    VorPoint normal() const;
    // Velocity of the second body relative to the first at the point, metres per second.
    VorPoint velocity() const;
    // Metres; negative while the shapes overlap (0 for sensors).
    double separation() const;

    // Set by the bridge: which manifold and point the notice stands for.
    const VorEngineManifold* manifold = nullptr;
    int index = 0;
};
