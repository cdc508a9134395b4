// The busiest frame of level 1 beside the crate scene's frame, in one run. The automated player
// plays level 1's routes once each, counting every frame what is on screen (creatures, props,
// ragdoll pieces, debris, effects); then it plays the route again up to that frame, where each
// frame's world update, physics step and drawing are timed apart. Then, in the same world
// cleared as a level load clears it, a stack of 100 big crates is broken into its boards and
// the settling frames are timed the same way. Run it on one core: taskset -c 2 build/bench/bench_frame
#include "autoplay/AutoPlayer.h"
#include "autoplay/Route.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxBigPart.h"
#include "game/objects/Ground.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Level 1's route from respawn1 to the exit.
const char* ROUTES[] = {HALDRUN2_ASSETS_DIR "/../tests/data/routes/level01.route"};

struct OnScreen {
    int objects = 0, creatures = 0;
    // A creature thinks, walks and falls apart: it weighs as much as a few props.
    int weight() const { return objects + 4 * creatures; }
};

// Existing members of the world's object and effect layers inside the view.
OnScreen onScreen() {
    OnScreen n;
    Universe* w = G::universe;
    if (!w) return n;
    const double left = -VorG::scroll.x, top = -VorG::scroll.y;
    for (VorGroup* g : {&w->bgObjectsGroup, &w->objectsGroup, &w->sortedGroup, &w->fgObjectsGroup,
                        &w->effectsGroup, &w->bgEffects, &w->frontEffectsGroup})
        for (VorObject* o : g->members) {
            if (!o || !o->exists) continue;
            if (o->x < left - 50 || o->x > left + 850 || o->y < top - 50 || o->y > top + 650) continue;
            ++n.objects;
            if (auto* e = dynamic_cast<BasicEnemy*>(o); e && !e->dead) ++n.creatures;
        }
    return n;
}

std::string storeDir() {
    auto d = std::filesystem::temp_directory_path() / "bench_frame_store";
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d.string();
}

struct Run {
    Route route;
    int busiestFrame = 0;
    OnScreen busiest, measured;
    std::unique_ptr<AutoPlayer> player;
    std::vector<BoxBig*> crates;
    double levelFrameMs = 0;

    Run() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (const char* path : ROUTES) {
            const Route candidate = Route::load(path);
            AutoPlayer first(HALDRUN2_ASSETS_DIR, storeDir());
            bool busier = false;
            first.onFrame = [&](int f) {
                const OnScreen n = onScreen();
                if (n.weight() > busiest.weight()) {
                    busiest = n;
                    busiestFrame = f;
                    busier = true;
                }
            };
            if (!first.start(candidate)) std::fprintf(stderr, "bench_frame: level 1 did not start\n");
            const AutoReport r = first.play(candidate);
            if (busier) route = candidate;
            std::fprintf(stderr, "bench_frame: %s: %s; busiest so far: frame %d, %d objects, %d creatures on screen\n",
                         path, r.text().c_str(), busiestFrame, busiest.objects, busiest.creatures);
        }
        player = std::make_unique<AutoPlayer>(HALDRUN2_ASSETS_DIR, storeDir());
        player->start(route);
        // The replay plays the same seed, so the same game; it stops at the first frame near the
        // busiest one that is nearly as busy (or 150 frames after it).
        player->stopAtFrame = busiestFrame + 150;
        player->onFrame = [this](int f) {
            if (f >= busiestFrame - 150 && onScreen().weight() * 10 >= busiest.weight() * 8) player->stopAtFrame = f;
        };
        player->play(route);
        measured = onScreen();
    }
    void makeCrates() {
        Universe* w = G::universe;
        w->clear();
        w->reset(0, 0);
        if (!w->isStarted()) w->start();
        Ground::make(Ground::RECT, 400, 560, 2000, 80);
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                crates.push_back(BoxBig::make(220 + col * 40, 500 - row * 39));
        for (int i = 0; i < 40; ++i)
            frame();
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, 0, -2000, 0, 1, 40)->setDamage(1);
        for (BoxBig* c : crates)
            c->bulletCollision(b, VorPoint(c->x - 19, c->y));
        b->kill();
        for (BoxBig* c : crates) {
            c->update();
            w->bodies->clear();
        }
        for (VorObject* o : w->objectsGroup.members)
            if (auto* p = dynamic_cast<BoxBigPart*>(o)) p->autoKill = false;
        frame();
    }
    static void frame() {
        G::universe->update();
        VorG::physics->update();
        G::universe->render();
    }
};

Run& run() {
    static Run r;
    return r;
}

double timeFrames(benchmark::State& state) {
    double update = 0, step = 0, draw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        G::universe->update();
        auto t1 = Clock::now();
        VorG::physics->update();
        auto t2 = Clock::now();
        G::universe->render();
        auto t3 = Clock::now();
        update += ms(t0, t1);
        step += ms(t1, t2);
        draw += ms(t2, t3);
    }
    const double n = double(state.iterations());
    state.counters["update_ms"] = update / n;
    state.counters["step_ms"] = step / n;
    state.counters["draw_ms"] = draw / n;
    state.counters["frame_ms"] = (update + step + draw) / n;
    return (update + step + draw) / n;
}

// Level 1 at the busiest moment of the automated player's run (the hero stands there).
void BM_Level01Busiest(benchmark::State& state) {
    Run& r = run();
    state.counters["busiest_frame"] = r.busiestFrame;
    state.counters["objects"] = r.measured.objects;
    state.counters["creatures"] = r.measured.creatures;
    r.levelFrameMs = timeFrames(state);
}
BENCHMARK(BM_Level01Busiest)->Unit(benchmark::kMillisecond)->Iterations(60);

// Then the crate scene in the same world: 100 crates broken into boards, settling.
void BM_CratesSettling(benchmark::State& state) {
    Run& r = run();
    if (r.crates.empty()) r.makeCrates();
    const double crates = timeFrames(state);
    state.counters["level_per_crates"] = crates > 0 ? r.levelFrameMs / crates : 0;
}
BENCHMARK(BM_CratesSettling)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
