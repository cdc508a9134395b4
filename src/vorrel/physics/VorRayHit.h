#pragma once
// The first shape met by a ray cast of VorPhysicsManager, in pixels.
#include "vorrel/VorPoint.h"
#include "vorrel/physics/VorEngine.h"

class VorBody;

class VorRayHit {
public:
    VorEngineShape* shape = nullptr;
    VorBody* body = nullptr; // null for engine bodies of other code
    VorPoint point;          // world pixels
    VorPoint normal;         // unit surface normal at the point
    double fraction = 0;     // along the ray from 0 (start) to 1 (end)
};
