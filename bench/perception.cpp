// Perception in a crowded place: 20 creatures on the enemy base (the zombie's body model)
// stand on a floor among 300 static boxes, with the hero among them. Times one round of
// vision and sense (every creature's conditions, as its brain asks them at a think) against
// one physics step of the same world, in the same run.
#include "game/ai/BasicAI.h"
#include "game/ai/BasicStand.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Ground.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorTypeManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A body that only looks: the zombie's shapes and foot, no art.
class Looker : public BasicEnemy {
public:
    Looker() {
        tag = int32_t(Kind::ENEMY_ZOMBIE);
        group = Kind::GROUP_ZOMBIE;
        collisionFlag = Flag::ENEMY;
        setModel(ModelCollection::ENEMY_ZOMBIE_BODY);
        brain = std::make_unique<BasicAI>(this);
        brain->addSchedule(std::make_unique<BasicStand>(this));
    }
    void switchAnimation(const std::string&, bool = false) override {}
    void create() override {
        makeBodyShapes();
        BasicEnemy::create();
        makeFoot();
        brain->reset();
    }
    void getConditions() override { walkerConditions(); }
};

// The hero as the creatures see him: a box of his faction.
class Target : public BasicObject {
public:
    Target() {
        group = Kind::GROUP_PLAYER;
        auto s = std::make_shared<VorShape>();
        s->setWidth(18);
        s->setHeight(36);
        setShapes({s});
        setCanMove(false);
    }
};

struct Scene {
    VorTypeManager types;
    VorProcessor processor;
    ModelCollection models;
    std::unique_ptr<Universe> world;
    std::vector<Looker*> lookers;
    Target hero;

    Scene() {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        VorG::elapsed = 1.0 / 35 * 0.5;
        Flag::registerTypes(types);
        models.add(ModelCollection::ENEMY_ZOMBIE_BODY, ModelCollection::ENEMY_ZOMBIE_BODY);
        G::models = &models;
        world = std::make_unique<Universe>();
        world->create();
        G::universe = world.get();
        Ground::make(Ground::RECT, 1000, 520, 4000, 40);
        // Boxes in a band over the floor: walls and ledges to look past.
        for (int i = 0; i < 300; ++i)
            Ground::make(Ground::RECT, -200 + (i % 60) * 40, 300 - (i / 60) * 60 + (i % 3) * 7, 12, 12);
        for (int i = 0; i < 20; ++i) {
            auto* l = world->addToLayer(std::make_unique<Looker>(), Universe::LAYER_OBJECTS);
            l->setPosition(100 + i * 90, 468);
            l->create();
            lookers.push_back(l);
        }
        hero.setPosition(1000, 482);
        hero.create();
        world->player = &hero;
        world->start();
        for (int i = 0; i < 20; ++i)
            VorG::physics->update();
    }
    ~Scene() {
        world->player = nullptr;
        hero.kill();
        world.reset();
        G::universe = nullptr;
        G::models = nullptr;
    }
    void look() {
        for (Looker* l : lookers) {
            l->brain->conditions.clear();
            l->getConditions();
        }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_VisionOfTwentyCreatures(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.look();
        benchmark::DoNotOptimize(s.lookers.front()->brain->conditions.size());
    }
}
BENCHMARK(BM_VisionOfTwentyCreatures)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOfTheSameWorld(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state)
        VorG::physics->update();
    (void)s;
}
BENCHMARK(BM_PhysicsStepOfTheSameWorld)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
