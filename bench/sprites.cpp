// 300 animated sprites of 64x64 drawn into an 800x600 buffer, each moving on one frame per
// update, as creatures and effects do. Plain sprites copy the animation's shared frame runs;
// tinted ones prepare their own pixels every frame, which shows what the sharing saves.
#include "runtime/Bitmap.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSprite.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A 17-frame cycle of a soft-edged disc that moves inside its frame: transparent margins,
// an opaque body and a translucent rim, like the game's art.
std::shared_ptr<VorAnimation> cycle() {
    auto a = std::make_shared<VorAnimation>();
    a->x = -32, a->y = -32, a->width = 64, a->height = 64;
    a->totalFrames = 17;
    for (int f = 0; f < 17; ++f) {
        auto b = std::make_shared<rt::Bitmap>(64, 64);
        double cx = 32 + 6 * std::cos(f * 0.37), cy = 32 + 6 * std::sin(f * 0.37);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                double d = std::hypot(x - cx, y - cy);
                double alpha = std::clamp(24 - d, 0.0, 1.0);
                uint32_t a8 = uint32_t(alpha * 255);
                b->setPixel(x, y, (a8 << 24) | ((a8 * 200 / 255) << 16) | ((a8 * 120 / 255) << 8));
            }
        a->frames->push_back(b);
    }
    return a;
}

void sprites(benchmark::State& state, bool tinted) {
    rt::Bitmap screen(800, 600, 0xFF000000);
    VorG::reset();
    VorG::buffer = &screen;
    VorG::width = 800;
    VorG::height = 600;
    auto anim = cycle();
    std::vector<std::unique_ptr<VorSprite>> list;
    for (int i = 0; i < 300; ++i) {
        auto s = std::make_unique<VorSprite>(40 + (i * 37) % 720, 40 + (i * 53) % 520);
        s->addAnimation(VorAnimation::makeCopyFrom(anim), "loop", true);
        s->repeat = true;
        s->gotoAndPlay(1 + i % 17);
        if (tinted) s->setColor(0xFFC0C0);
        list.push_back(std::move(s));
    }
    for (auto _ : state) {
        for (auto& s : list) {
            s->update();
            s->render();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    VorG::reset();
}

} // namespace

BENCHMARK_CAPTURE(sprites, plain_shared_runs, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sprites, tinted_own_pixels, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
