// Renders the game's whole art catalogue (the 412 keys that are not weak, from assets/art)
// through the animation cache as at start-up, five clips a step, parsing included, side by
// side in one run: on one render thread without a frame folder and with an empty one; the
// first start on 8 threads (a smaller machine) and on every core with an empty frame folder
// (every clip drawn and stored); a later start on every core with the frame folder filled
// (every clip read back).
#include "runtime/ArtLibrary.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

struct Catalogue {
    std::vector<std::pair<std::string, std::string>> keys; // key, clip (weak keys left out)
    size_t frames = 0;
    Catalogue() {
        // HALDRUN2_BENCH_ASSETS points the run at another assets folder, so that two versions
        // of the art can be timed by the same binary, one run after the other.
        const char* other = std::getenv("HALDRUN2_BENCH_ASSETS");
        std::filesystem::path assets = other && *other ? other : HALDRUN2_ASSETS_DIR;
        rt::setAssetsDir(assets.string());
        std::ifstream in(assets / "art" / "manifest.json");
        auto man = nlohmann::json::parse(in);
        for (const auto& k : man["keys"]) {
            if (k["weak"]) continue;
            keys.emplace_back(k["key"], k["clip"]);
            frames += man["clips"][k["clip"].get<std::string>()]["frames"].get<size_t>();
        }
    }
};

enum Start { NO_FOLDER, EMPTY_FOLDER, FILLED_FOLDER };

std::string folder() {
    static std::string dir =
        (std::filesystem::temp_directory_path() / ("haldrun2_bench_frames_" + std::to_string(::getpid())))
            .string();
    return dir;
}

void BM_ArtCatalogue(benchmark::State& state) {
    static Catalogue cat;
    const auto start = Start(state.range(2));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder());
        if (start == FILLED_FOLDER) {
            // What the first start leaves behind.
            VorAnimCache fill;
            fill.frameCacheFolder = folder();
            for (const auto& [key, clip] : cat.keys)
                fill.addClip(key, clip);
            fill.start();
        }
        rt::ArtLibrary::clearCache();
        state.ResumeTiming();
        VorAnimCache cache;
        cache.renderThreads = uint32_t(state.range(0));
        cache.countPerStep = int32_t(state.range(1));
        if (start != NO_FOLDER) cache.frameCacheFolder = folder();
        std::deque<std::function<void()>> timeouts;
        cache.setTimeout = [&](uint32_t, std::function<void()> fn) { timeouts.push_back(std::move(fn)); };
        for (const auto& [key, clip] : cat.keys)
            cache.addClip(key, clip);
        cache.start();
        while (!timeouts.empty()) {
            auto fn = std::move(timeouts.front());
            timeouts.pop_front();
            fn();
        }
        benchmark::DoNotOptimize(cache._cachedAnimations.size());
    }
    state.counters["clips"] = double(cat.keys.size());
    state.counters["frames"] = double(cat.frames);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(cat.frames) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// (render threads, clips a step, start): 1 thread without a frame folder and with an empty one;
// 8 threads (a smaller machine's cores) and one per core (0) on the first start; one per core on
// a later one.
BENCHMARK(BM_ArtCatalogue)
    ->ArgNames({"threads", "per_step", "start"})
    ->Args({1, 5, NO_FOLDER})
    ->Args({1, 5, EMPTY_FOLDER})
    ->Args({8, 5, EMPTY_FOLDER})
    ->Args({0, 5, EMPTY_FOLDER})
    ->Args({0, 5, FILLED_FOLDER})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
