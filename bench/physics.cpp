// Steps a game-sized scene (300 loose boxes and balls falling into piles and 20
// ragdolls of 10 bodies joined by 9 limited revolute joints each, on a ground
// between two walls) for 200 steps of 0.025 s with 15 iterations: once through
// the physics bridge (per-point contact notices to the bodies, our contact
// filter, the bounds, every body copied back each frame) and once built
// directly on Box2D with no listener. Time per iteration is 200 steps.
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorTypeManager.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int STEPS = 200;
constexpr double SCALE = 30;

struct BodySpec {
    double x, y, w, h; // pixels; a circle's diameter is w
    bool circle, dynamic;
    int group;
};
struct JointSpec {
    int a, b;
    double x, y, lower, upper; // pixels, degrees
};
struct Scene {
    std::vector<BodySpec> bodies;
    std::vector<JointSpec> joints;
};

Scene makeScene() {
    Scene s;
    s.bodies.push_back({0, 620, 2400, 40, false, false, 0});
    s.bodies.push_back({-1180, 300, 40, 600, false, false, 0});
    s.bodies.push_back({1180, 300, 40, 600, false, false, 0});
    for (int i = 0; i < 300; ++i) {
        int col = i % 30, row = i / 30;
        double size = 16 + (i * 7) % 9;
        s.bodies.push_back(
            {-900.0 + col * 62 + (row % 2) * 9, 560.0 - row * 40, size, size, i % 3 == 0, true, 0});
    }
    for (int r = 0; r < 20; ++r) {
        double cx = -950 + r * 100, cy = -260 - (r % 4) * 90;
        int group = -(r + 1), first = int(s.bodies.size());
        auto part = [&](double dx, double dy, double w, double h, bool circle = false) {
            s.bodies.push_back({cx + dx, cy + dy, w, h, circle, true, group});
        };
        part(0, 0, 16, 40);         // 0 torso
        part(0, -30, 18, 18, true); // 1 head
        part(-12, -8, 8, 20);       // 2, 3 upper arms
        part(12, -8, 8, 20);
        part(-12, 14, 8, 20); // 4, 5 forearms
        part(12, 14, 8, 20);
        part(-5, 31, 10, 22); // 6, 7 thighs
        part(5, 31, 10, 22);
        part(-5, 53, 10, 22); // 8, 9 shins
        part(5, 53, 10, 22);
        auto join = [&](int a, int b, double dx, double dy, double lo, double hi) {
            s.joints.push_back({first + a, first + b, cx + dx, cy + dy, lo, hi});
        };
        join(0, 1, 0, -20, -40, 40);
        join(0, 2, -12, -18, -120, 120);
        join(0, 3, 12, -18, -120, 120);
        join(2, 4, -12, 4, -130, 0);
        join(3, 5, 12, 4, -130, 0);
        join(0, 6, -5, 20, -80, 80);
        join(0, 7, 5, 20, -80, 80);
        join(6, 8, -5, 42, 0, 130);
        join(7, 9, 5, 42, 0, 130);
    }
    return s;
}

const Scene& scene() {
    static const Scene s = makeScene();
    return s;
}

constexpr double DEG = std::numbers::pi / 180;

void BM_StepThroughBridge(benchmark::State& state) {
    VorTypeManager types;
    VorProcessor processor;
    VorG::reset();
    VorG::typeManager = &types;
    VorG::processor = &processor;
    for (auto _ : state) {
        auto physics = std::make_unique<VorPhysicsManager>();
        VorG::physics = physics.get();
        physics->setBounds(-10000, -10000, 10000, 10000);
        physics->setGravity(VorPoint(0, 20));
        physics->create();
        physics->pause = false;
        std::vector<std::unique_ptr<VorBody>> bodies;
        for (const BodySpec& b : scene().bodies) {
            auto body = std::make_unique<VorBody>();
            auto shape = std::make_shared<VorShape>();
            shape->setKind(b.circle ? VorShape::CIRCLE : VorShape::BOX);
            shape->setWidth(b.w);
            shape->setHeight(b.h);
            shape->setRadius(b.w / 2);
            shape->setFriction(0.5);
            shape->setRestitution(0.1);
            body->setShapes({shape});
            body->setCanMove(b.dynamic);
            body->setGroupIndex(b.group);
            body->x = b.x;
            body->y = b.y;
            body->create();
            bodies.push_back(std::move(body));
        }
        std::vector<std::unique_ptr<VorJoint>> joints;
        for (const JointSpec& j : scene().joints) {
            auto joint = std::make_unique<VorJoint>();
            joint->x = j.x;
            joint->y = j.y;
            joint->setEnableLimit(true);
            joint->setLowerLimit(j.lower);
            joint->setUpperLimit(j.upper);
            joint->create(bodies[j.a].get(), bodies[j.b].get());
            joints.push_back(std::move(joint));
        }
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < STEPS; ++i) {
            processor.update();
            physics->update();
            for (auto& b : bodies)
                b->update();
        }
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["contacts"] = VorBridge::world(*physics)->GetContactCount();
        state.counters["bodies"] = VorBridge::world(*physics)->GetBodyCount() - 1; // without the ground body
        state.counters["joints"] = VorBridge::world(*physics)->GetJointCount();
        joints.clear();
        bodies.clear();
        VorG::physics = nullptr;
    }
    VorG::reset();
}

void BM_StepBox2DDirectly(benchmark::State& state) {
    for (auto _ : state) {
        b2World world(b2Vec2(0, 20));
        std::vector<b2Body*> bodies;
        for (const BodySpec& b : scene().bodies) {
            b2BodyDef def;
            def.type = b.dynamic ? b2_dynamicBody : b2_staticBody;
            def.position.Set(float(b.x / SCALE), float(b.y / SCALE));
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef fd;
            if (b.circle) {
                circle.m_radius = float(b.w / 2 / SCALE);
                fd.shape = &circle;
            } else {
                box.SetAsBox(float(b.w / 2 / SCALE), float(b.h / 2 / SCALE));
                fd.shape = &box;
            }
            fd.friction = 0.5f;
            fd.restitution = 0.1f;
            fd.density = 1;
            fd.filter.groupIndex = int16(b.group);
            body->CreateFixture(&fd);
            bodies.push_back(body);
        }
        for (const JointSpec& j : scene().joints) {
            b2RevoluteJointDef def;
            def.Initialize(bodies[j.a], bodies[j.b], b2Vec2(float(j.x / SCALE), float(j.y / SCALE)));
            def.enableLimit = true;
            def.lowerAngle = float(j.lower * DEG);
            def.upperAngle = float(j.upper * DEG);
            world.CreateJoint(&def);
        }
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < STEPS; ++i)
            world.Step(0.025f, 15, 15);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bodies[10]->GetPosition());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["contacts"] = world.GetContactCount();
        state.counters["bodies"] = world.GetBodyCount();
        state.counters["joints"] = world.GetJointCount();
    }
}

BENCHMARK(BM_StepThroughBridge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBox2DDirectly)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
