// Renders 400 generated clips of 10 frames each through the animation cache, as at start-up:
// parsing included, five clips a step, on one render thread and on every core.
#include "runtime/ArtLibrary.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr int CLIPS = 400, FRAMES = 10;

// A figure of about 20 shapes a frame, 48 by 64 pixels, its limbs swinging from frame to frame.
std::string figure(int seed) {
    std::string s =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"64\" viewBox=\"-24 -32 48 64\">"
        "<rect data-name=\"e_bounds\" x=\"-24\" y=\"-32\" width=\"48\" height=\"64\" fill=\"none\"/>";
    // Holds one piece of markup at a time. snprintf cuts off what does not fit, which would leave
    // broken SVG, so longer shapes need a larger buffer.
    char buf[512];
    for (int f = 1; f <= FRAMES; ++f) {
        // The seed shifts the phase of a swing within 30 degrees either way, so clip 1 starts in
        // the pose of clip 0's second frame.
        double a = std::sin((f + seed) * 0.6) * 30;
        snprintf(buf, sizeof buf, "<g id=\"f%d\" data-frame=\"%d\">", f, f);
        s += buf;
        for (int limb = 0; limb < 4; ++limb) {
            // Limbs 0 and 1 share a pivot at (0, 4), while 2 and 3 hang at x = -8 and 8. Odd limbs
            // turn by a and even ones by -a, so each pair swings in opposition.
            snprintf(buf, sizeof buf,
                     "<g transform=\"translate(%d %d) rotate(%.1f)\"><rect x=\"-3\" y=\"0\" width=\"6\" "
                     "height=\"14\" rx=\"3\" "
                     "fill=\"#5c7a3a\" stroke=\"#1a2210\" stroke-width=\"1.5\"/><rect x=\"-3\" y=\"12\" "
                     "width=\"6\" "
                     "height=\"12\" rx=\"3\" fill=\"#4a6230\" stroke=\"#1a2210\" stroke-width=\"1.5\"/></g>",
                     limb < 2 ? 0 : (limb == 2 ? -8 : 8), limb < 2 ? 4 : -10, limb % 2 ? a : -a);
            s += buf;
        }
        snprintf(
            buf, sizeof buf,
            "<rect x=\"-8\" y=\"-14\" width=\"16\" height=\"22\" rx=\"4\" fill=\"#%02x7a3a\" "
            "stroke=\"#1a2210\" "
            "stroke-width=\"1.5\"/><circle cx=\"0\" cy=\"-22\" r=\"8\" fill=\"#e8b48a\" stroke=\"#3a2418\" "
            "stroke-width=\"1.5\"/><path d=\"M-8 -24 Q0 -34 8 -24 Z\" fill=\"#4a3424\"/>"
            "<circle cx=\"3\" cy=\"-22\" r=\"1.5\" fill=\"#10151c\"/></g>",
            (seed * 7) % 256);
        s += buf;
    }
    return s + "</svg>";
}

struct Assets {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "haldrun2_bench_animcache";
    Assets() {
        std::filesystem::create_directories(dir / "art");
        // Each stream is a temporary, closed at the end of its statement, so the file is complete
        // before a clip is loaded.
        for (int i = 0; i < CLIPS; ++i)
            std::ofstream(dir / "art" / ("Gen" + std::to_string(i) + "_mc.svg")) << figure(i);
        rt::setAssetsDir(dir.string());
    }
    ~Assets() { std::filesystem::remove_all(dir); }
};

void BM_AnimCache(benchmark::State& state) {
    // Static, so the files are written once, outside the timed loop, even when the benchmark
    // library calls this function repeatedly; they are removed at exit.
    static Assets assets;
    uint32_t threads = uint32_t(state.range(0));
    for (auto _ : state) {
        // Without this, later iterations could reuse clips already loaded and leave out the
        // parsing.
        rt::ArtLibrary::clearCache();
        VorAnimCache cache;
        cache.renderThreads = threads;
        std::deque<std::function<void()>> timeouts;
        // The delay is ignored and the callback queued, so the loop below runs the steps back to
        // back and no waiting is timed.
        cache.setTimeout = [&](uint32_t, std::function<void()> fn) { timeouts.push_back(std::move(fn)); };
        for (int i = 0; i < CLIPS; ++i)
            cache.addClip("Key" + std::to_string(i) + "_mc", "Gen" + std::to_string(i) + "_mc");
        cache.start();
        while (!timeouts.empty()) {
            // Taken off the queue before it runs, since a step may queue the next one; the loop
            // ends when none is left.
            auto fn = std::move(timeouts.front());
            timeouts.pop_front();
            fn();
        }
        benchmark::DoNotOptimize(cache._cachedAnimations.size());
    }
    // Each iteration counts 400 * 10 = 4000 frames, so one that takes 2 seconds reports 2000
    // frames a second.
    state.counters["frames_per_s"] =
        benchmark::Counter(double(CLIPS) * FRAMES * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// 1 thread, and one per core (0); a step renders at most countPerStep (5) clips at once.
BENCHMARK(BM_AnimCache)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
