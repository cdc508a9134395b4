// One frame of the start-up demo in the headless runtime (input, the cache's
// timers, the scene's update and drawing into the screen buffer, the physics
// step; no composition) against one frame of the engine over an empty state,
// so the scene's own share shows in one run. The demo's scene keeps itself at
// about a dozen crates, so after its first seconds every frame costs alike.
#include "game/DemoState.h"
#include "runtime/App.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorState.h"
#include "vorrel/Vorrel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class BareState : public VorState {};

template <class S> void frames(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::setAssetsDir((std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string());
    VorG::reset();
    rt::AppOptions o;
    o.headless = true;
    rt::App app(o);
    auto engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<S>());
    VorG::setFramerate(35);
    app.stage().addChild(engine.get());
    app.runFrames(600, 28); // cached, built and filled up
    for (auto _ : state)
        app.runFrames(1, 28);
    state.SetItemsProcessed(state.iterations());
    engine.reset();
}

void BM_DemoFrame(benchmark::State& s) {
    frames<DemoState>(s);
}
void BM_BareEngineFrame(benchmark::State& s) {
    frames<BareState>(s);
}

BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareEngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
