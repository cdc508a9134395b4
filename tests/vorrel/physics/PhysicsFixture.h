/*
 * Gives a physics test a fresh world and a body type that counts the notices sent to it. SetUp
 * enters the managers in the global registry, make() builds bodies in that world, frame() moves it
 * forward, and logged() searches the captured log lines. Bodies local to a test are gone before
 * TearDown drops the world.
 */
#pragma once
// A physics world without an engine: the registry's type manager and processor,
// and one frame = the processor's pass (postponed requests) then one step.
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorTypeManager.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A body that records the notices it hears.
class ProbeBody : public VorBody {
public:
    int adds = 0, removes = 0, sensorAdds = 0;
    std::vector<VorContact> added;
    std::function<void(const VorContact&)> onAdd;
    void addContact(const VorContact& c) override {
        ++adds;
        added.push_back(c);
        if (auto hook = onAdd) hook(c); // a copy: the hook may replace itself
    }
    void removeContact(const VorContact&) override { ++removes; }
    void addSensorContact(const VorContact&) override { ++sensorAdds; }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The registry is emptied first, because a later reset would wipe the entries made here.
    void SetUp() override {
        VorG::reset();
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
        physics = std::make_unique<VorPhysicsManager>();
        VorG::physics = physics.get();
        physics->setBounds(-10000, -10000, 10000, 10000);
        physics->setGravity(VorPoint(0, 20));
        physics->create();
        physics->pause = false;
    }
    void TearDown() override {
        // The manager goes while the registry still points at the type manager and processor. The
        // reset then drops the log handler, which holds a pointer to this fixture.
        physics.reset();
        VorG::reset();
    }

    // A request postponed during one step waits for the processor's pass at the start of the next
    // frame.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            processor.update();
            physics->update();
        }
    }

    // A body of one shape at (x, y) pixels, made in the world.
    template <class T = ProbeBody>
    std::unique_ptr<T> make(double x, double y, uint32_t kind = VorShape::BOX, double w = 20, double h = 20,
                            bool canMove = true) {
        auto b = std::make_unique<T>();
        auto s = std::make_shared<VorShape>();
        s->setKind(kind);
        s->setWidth(w);
        s->setHeight(h);
        s->setRadius(w / 2);
        s->setFriction(0.5);
        b->setShapes({s});
        b->setCanMove(canMove);
        b->x = x;
        b->y = y;
        b->create();
        return b;
    }

    int engineBodies() const {
        return VorBridge::world(*physics) ? VorBridge::world(*physics)->GetBodyCount() : 0;
    }

    bool logged(const std::string& text) const {
        for (auto& l : logs)
            if (l.first == text) return true;
        return false;
    }

    // Declared before physics, so that types and processor are destroyed after it.
    VorTypeManager types;
    VorProcessor processor;
    std::unique_ptr<VorPhysicsManager> physics;
    std::vector<std::pair<std::string, int>> logs;
};
