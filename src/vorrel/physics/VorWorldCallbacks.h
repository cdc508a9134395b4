#pragma once
// Inside the bridge only: what the engine world calls back. Box2D reports one
// begin and end per touching pair; the framework's listener is told per contact
// point, so the points are derived here from each pair's manifold (compared by
// point id from step to step). Sensor pairs have no manifold: each counts as one
// point, persisting on every step after the one it began in.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class VorPhysicsManager;
class VorContactManager;
class VorContactPoint;

class VorWorldCallbacks : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit VorWorldCallbacks(VorPhysicsManager& manager) : _manager(manager) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // After each step: the persist notices of sensor pairs.
    void afterStep();
    // Forgets every pair (the world is gone).
    void reset();

private:
    struct SensorPair {
        b2Contact* contact;
        uint32_t beganAt;
    };
    void notify(void (VorContactManager::*notice)(const VorContactPoint&), const VorContactPoint& p);
    void fillPoint(VorContactPoint& p, b2Contact* contact, const b2Manifold* manifold, int index) const;

    VorPhysicsManager& _manager;
    // Last manifold of every touching solid pair, for the points that end with it.
    std::unordered_map<const b2Contact*, b2Manifold> _touching;
    std::vector<SensorPair> _sensors;
    uint32_t _stepCount = 0;
};
