#pragma once
// Inside the bridge only (src/vorrel/physics and its tests): the engine objects
// behind the framework's physics objects. Everything else works through
// VorPhysicsManager, VorBody and VorJoint; the layer test refuses this header
// elsewhere.
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <functional>

class VorBridge {
public:
    VorBridge() = delete;

    static b2World* world(const VorPhysicsManager& m) { return m._world; }
    static b2Body* ground(const VorPhysicsManager& m) { return m._ground; }
    static b2Body* body(const VorBody& b) { return b._body; }
    static b2Joint* joint(const VorJoint& j) { return j._joint; }
    static VorBody* bodyOf(const b2Body* body) { return VorPhysicsManager::bodyOf(body); }

    // The engine-level requests, postponed while the world is locked as the
    // framework's own are.
    static b2Body* addBody(VorPhysicsManager& m, const b2BodyDef& def, const void* owner = nullptr,
                           std::function<void(b2Body*)> callback = {}) {
        return m.addEngineBody(def, owner, std::move(callback));
    }
    static void removeBody(VorPhysicsManager& m, b2Body* body) { m.removeEngineBody(body); }
    static b2Joint* addJoint(VorPhysicsManager& m, const b2JointDef& def, const void* owner = nullptr,
                             std::function<void(b2Joint*)> callback = {}) {
        return m.addEngineJoint(def, owner, std::move(callback));
    }
    static void removeJoint(VorPhysicsManager& m, b2Joint* joint) { m.removeEngineJoint(joint); }
};
