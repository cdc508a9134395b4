// Level 1's art as a level load cuts it: each of its three clips (the layout's foreground, the
// background clip, the far background) loaded from assets/layouts and cut into 128-pixel tiles
// through a tile map at once, as the load does; and, beside them in the same run, the art
// renderer alone on the foreground (the picture the tiles are cut from).
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"
#include "vorrel/VorTileMap.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::shared_ptr<const rt::ClipData> load(const std::string& name) {
    return rt::ClipData::load(std::string(HALDRUN2_ASSETS_DIR) + "/layouts/" + name + ".svg", name);
}

void cut(benchmark::State& state, const std::string& name, int cols, int rows) {
    auto clip = load(name);
    if (!clip) {
        state.SkipWithError("no such layout");
        return;
    }
    VorTileMap map;
    map.setTileSize(128, 128);
    map.setGrid(cols, rows);
    for (auto _ : state) {
        map.quicklyMakeFromClip(clip);
        benchmark::DoNotOptimize(map.members.data());
    }
    state.counters["tiles"] = double(VorTileMap::markersOf(*clip).size());
}

void BM_Level01Foreground(benchmark::State& state) {
    cut(state, "Level01_mc", 24, 14);
}
BENCHMARK(BM_Level01Foreground)->Unit(benchmark::kMillisecond);

void BM_Level01Background(benchmark::State& state) {
    cut(state, "Level01BG_mc", 24, 14);
}
BENCHMARK(BM_Level01Background)->Unit(benchmark::kMillisecond);

void BM_FarBackground(benchmark::State& state) {
    cut(state, "Background_mc", 13, 8);
}
BENCHMARK(BM_FarBackground)->Unit(benchmark::kMillisecond);

void BM_Level01ForegroundPictureOnly(benchmark::State& state) {
    auto clip = load("Level01_mc");
    for (auto _ : state) {
        rt::Bitmap b = rt::ClipRenderer::renderFrame(*clip, 1, {0, 0, 3072, 1792}, rt::ClipRenderer::Children::None);
        benchmark::DoNotOptimize(b.pixels());
    }
}
BENCHMARK(BM_Level01ForegroundPictureOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
