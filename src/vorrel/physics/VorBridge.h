#pragma once
// Inside the bridge only (src/vorrel/physics and its tests): the engine objects
// behind the framework's physics objects. Everything else works through
// VorPhysicsManager, VorBody and VorJoint; the layer test refuses this header
// elsewhere.
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <box2d/box2d.h>

#include <functional>

// The framework's opaque names and the engine's types they stand for, both ways.
#define VOR_ENGINE_NAME(Ours, Theirs)                                                                    \
    inline Theirs* engine(Ours* p) { return reinterpret_cast<Theirs*>(p); }                           \
    inline const Theirs* engine(const Ours* p) { return reinterpret_cast<const Theirs*>(p); }          \
    inline Ours* handle(Theirs* p) { return reinterpret_cast<Ours*>(p); }                             \
    inline const Ours* handle(const Theirs* p) { return reinterpret_cast<const Ours*>(p); }
VOR_ENGINE_NAME(VorEngineWorld, b2World)
VOR_ENGINE_NAME(VorEngineBody, b2Body)
VOR_ENGINE_NAME(VorEngineShape, b2Fixture)
VOR_ENGINE_NAME(VorEngineJoint, b2Joint)
VOR_ENGINE_NAME(VorEngineJointDef, b2JointDef)
VOR_ENGINE_NAME(VorEngineContact, b2Contact)
VOR_ENGINE_NAME(VorEngineManifold, b2Manifold)
VOR_ENGINE_NAME(VorEngineDraw, b2Draw)
#undef VOR_ENGINE_NAME

// A body's definition is ours to make, so its opaque name is the engine's type itself.
struct VorEngineBodyDef : b2BodyDef {};

class VorBridge {
public:
    VorBridge() = delete;

    static b2World* world(const VorPhysicsManager& m) { return engine(m._world); }
    static b2Body* ground(const VorPhysicsManager& m) { return engine(m._ground); }
    static b2Body* body(const VorBody& b) { return engine(b._body); }
    static b2Joint* joint(const VorJoint& j) { return engine(j._joint); }
    static VorBody* bodyOf(const b2Body* body) { return VorPhysicsManager::bodyOf(handle(body)); }

    // The engine-level requests, postponed while the world is locked as the
    // framework's own are.
    static b2Body* addBody(VorPhysicsManager& m, const b2BodyDef& def, const void* owner = nullptr,
                           std::function<void(b2Body*)> callback = {}) {
        std::function<void(VorEngineBody*)> made;
        if (callback) made = [callback = std::move(callback)](VorEngineBody* b) { callback(engine(b)); };
        VorEngineBodyDef copy;
        static_cast<b2BodyDef&>(copy) = def;
        return engine(m.addEngineBody(copy, owner, std::move(made)));
    }
    static void removeBody(VorPhysicsManager& m, b2Body* body) { m.removeEngineBody(handle(body)); }
    static b2Joint* addJoint(VorPhysicsManager& m, const b2JointDef& def, const void* owner = nullptr,
                             std::function<void(b2Joint*)> callback = {}) {
        std::function<void(VorEngineJoint*)> made;
        if (callback) made = [callback = std::move(callback)](VorEngineJoint* j) { callback(engine(j)); };
        return engine(m.addEngineJoint(*handle(&def), owner, std::move(made)));
    }
    static void removeJoint(VorPhysicsManager& m, b2Joint* joint) { m.removeEngineJoint(handle(joint)); }
};
