// Renders the game's whole art catalogue (the 412 keys that are not weak, from assets/art)
// through the animation cache as at start-up, parsing included: on one render thread and on
// every core, with the game's five clips a step and with the whole queue in one step.
#include "runtime/ArtLibrary.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>

namespace {

struct Catalogue {
    std::vector<std::pair<std::string, std::string>> keys; // key, clip (weak keys left out)
    size_t frames = 0;
    Catalogue() {
        auto assets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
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

void BM_ArtCatalogue(benchmark::State& state) {
    static Catalogue cat;
    for (auto _ : state) {
        rt::ArtLibrary::clearCache();
        VorAnimCache cache;
        cache.renderThreads = uint32_t(state.range(0));
        cache.countPerStep = int32_t(state.range(1));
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

// (render threads, clips a step): 1 thread; one per core (0) with the game's 5 a step; one per
// core with the whole queue in one step.
BENCHMARK(BM_ArtCatalogue)
    ->Args({1, 5})
    ->Args({0, 5})
    ->Args({0, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

BENCHMARK_MAIN();
