// Composing the stage: the engine's 800x600 screen buffer shown through an
// opaque, untransformed view (a row copy), against the same buffer blended as
// a translucent picture and drawn through a matrix, and a frame of the headless
// App with timers and the frame event.
#include "runtime/App.h"
#include "runtime/BitmapView.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

namespace {

rt::Bitmap screenBuffer() {
    rt::Bitmap b(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            b.setPixel(x, y, 0xFF000000u | uint32_t((x * 7 + y * 13) & 0xFFFFFF));
    return b;
}

void compose(benchmark::State& state, bool opaque, double rotation) {
    rt::Bitmap screen = screenBuffer();
    rt::Stage stage(800, 600);
    rt::BitmapView view(&screen, opaque);
    view.rotation = rotation;
    stage.addChild(&view);
    rt::Bitmap frame(800, 600);
    for (auto _ : state) {
        stage.compose(frame);
        benchmark::DoNotOptimize(frame.pixels());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ComposeOpaqueRowCopy(benchmark::State& s) {
    compose(s, true, 0);
}
void BM_ComposeBlended(benchmark::State& s) {
    compose(s, false, 0);
}
void BM_ComposeThroughMatrix(benchmark::State& s) {
    compose(s, true, 0.001);
}

// One headless frame: input, timers, the frame event and the display tree's
// advance, with 50 objects on the stage and no composition.
void BM_HeadlessFrame(benchmark::State& state) {
    rt::AppOptions o;
    o.headless = true;
    rt::App app(o);
    std::vector<std::unique_ptr<rt::DisplayObject>> objects;
    for (int i = 0; i < 50; ++i)
        objects.push_back(std::make_unique<rt::DisplayObject>());
    for (auto& p : objects)
        app.stage().addChild(p.get());
    int frames = 0;
    app.stage().enterFrame.add([&] { ++frames; });
    app.setInterval([] {}, 5);
    for (auto _ : state)
        app.runFrames(1, 28);
    benchmark::DoNotOptimize(frames);
}

} // namespace

BENCHMARK(BM_ComposeOpaqueRowCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeBlended)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeThroughMatrix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
