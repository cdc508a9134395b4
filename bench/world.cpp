// The world state's own bookkeeping against the physics step it serves, in one run.
//
// A started world of 500 bodies in the objects layer (a ground and 499 boxes and balls
// falling into piles, 100 pairs of them joined by registered joints too strong to break)
// and 200 objects in the object registry (half of them asking for updates), with the game's
// contact listener. Each frame is the world's full update (camera, registries with every
// joint's reaction force read, earthquake, every layer's members copying their bodies back,
// the clock) followed by one physics step; both are timed within the same frames and
// reported per frame: "update_us", "step_us" and "update_per_step" (the aim is below 1).
// Drawing is left out: it is the sprites' cost, measured by the drawing benchmarks.
#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BODIES = 500;
constexpr int JOINTS = 100;
constexpr int OBJECTS = 200;
constexpr int SETTLE_FRAMES = 60;

// A registered object of the kind levels are full of (a switch, a marker): cheap to update.
class Marker : public IActiveObject {
public:
    Marker(std::string alias, bool needsUpdate) : _alias(std::move(alias)), _needsUpdate(needsUpdate) {}
    void update() override { ++ticks; }
    void action(Callback) override {}
    void changeState() override {}
    VorPoint getActionPoint() override { return {}; }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return _needsUpdate; }
    int64_t ticks = 0;

private:
    std::string _alias;
    bool _needsUpdate;
};

struct Scene {
    VorTypeManager types;
    VorProcessor processor;
    VorKeyboard keys;
    VorMouse mouse;
    std::unique_ptr<Universe> world;
    std::vector<std::unique_ptr<VorJoint>> joints;
    std::vector<std::unique_ptr<Marker>> markers;

    explicit Scene(bool canSleep) {
        VorG::reset();
        G::reset();
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::keys = &keys;
        VorG::mouse = &mouse;
        VorG::elapsed = 1.0 / 35 * 0.5;
        VorG::logHandler = [](const std::string&, int) {};
        world = std::make_unique<Universe>();
        world->create();
        world->camera->setArea(3000, 1200);

        auto body = [&](double x, double y, double w, double h, bool circle, bool moves) {
            auto* b = world->addToLayer(std::make_unique<BasicObject>(), Universe::LAYER_OBJECTS);
            auto s = std::make_shared<VorShape>();
            s->setKind(circle ? VorShape::CIRCLE : VorShape::BOX);
            s->setWidth(w);
            s->setHeight(h);
            s->setRadius(w / 2);
            s->setFriction(0.5);
            b->setShapes({s});
            b->setCanMove(moves);
            b->setCanSleep(canSleep);
            b->x = x;
            b->y = y;
            b->create();
            return b;
        };
        body(1500, 1180, 3000, 40, false, false);
        std::vector<BasicObject*> loose;
        for (int i = 1; i < BODIES; ++i) {
            const int col = i % 50, row = i / 50;
            const double size = 16 + (i * 7) % 9;
            loose.push_back(
                body(150.0 + col * 54 + (row % 2) * 9, 1120.0 - row * 40, size, size, i % 3 == 0, true));
        }
        // Pairs side by side, joined between them.
        for (int j = 0; j < JOINTS; ++j) {
            BasicObject* a = loose[size_t(2 * j)];
            BasicObject* b = loose[size_t(2 * j + 1)];
            auto joint = std::make_unique<VorJoint>();
            joint->x = (a->x + b->x) / 2;
            joint->y = (a->y + b->y) / 2;
            joint->create(a, b);
            world->joints->add(joint.get(), 1e9, "joint", "jointDead");
            joints.push_back(std::move(joint));
        }
        for (int i = 0; i < OBJECTS; ++i) {
            markers.push_back(std::make_unique<Marker>("marker" + std::to_string(i), i % 2 == 0));
            world->objects->add(markers.back().get());
        }
        world->camera->setTarget(loose[250]);
        world->start();
        for (int i = 0; i < SETTLE_FRAMES; ++i)
            frame();
    }
    ~Scene() {
        world->objects->clear();
        world->joints->clear();
        world.reset();
        G::reset();
        VorG::reset();
    }
    void frame() {
        processor.update();
        world->update();
        VorG::physics->update();
    }
};

void BM_WorldUpdateAgainstTheStep(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    using Clock = std::chrono::steady_clock;
    double updateNs = 0, stepNs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        scene.processor.update();
        const auto t0 = Clock::now();
        scene.world->update();
        const auto t1 = Clock::now();
        VorG::physics->update();
        const auto t2 = Clock::now();
        updateNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
        stepNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count());
        ++frames;
    }
    if (frames > 0) {
        state.counters["update_us"] = updateNs / double(frames) / 1000;
        state.counters["step_us"] = stepNs / double(frames) / 1000;
        state.counters["update_per_step"] = stepNs > 0 ? updateNs / stepNs : 0;
    }
    state.counters["joints_left"] = double(scene.world->joints->size());
}
// 1: bodies fall asleep once the piles rest (the usual case, the cheapest step); 0: they stay awake.
BENCHMARK(BM_WorldUpdateAgainstTheStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
