// Level art through a tile map: cutting a 24 by 14 cell layout (3072 by 1792 pixels) into
// 128-pixel tiles, once with one rendering of the clip (what VorTileMap does, all at once and,
// as the loading screen does, in steps) and, for the ratio, with one rendering per tile; and
// drawing a screen of tiles under a scroll.
// Run the cases alternating, for ratios from one run on a shared machine:
//   bench_tilemap --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTileMap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int COLS = 24, ROWS = 14;

// A floor and wall pattern of a few hundred shapes with a marker in every cell.
std::shared_ptr<const rt::ClipData> level() {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    char buf[256];
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            snprintf(buf, sizeof buf,
                     "<rect x=\"%d\" y=\"%d\" width=\"100\" height=\"40\" fill=\"#%02x6040\"/>", c * 128 + 10,
                     r * 128 + 70, (c * 37 + r * 11) & 255);
            s += buf;
            snprintf(buf, sizeof buf,
                     "<circle cx=\"%d\" cy=\"%d\" r=\"20\" fill=\"#40a0c0\" opacity=\"0.6\"/>", c * 128 + 64,
                     r * 128 + 40);
            s += buf;
        }
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            snprintf(
                buf, sizeof buf,
                "<rect data-name=\"e_tile\" x=\"%d\" y=\"%d\" width=\"128\" height=\"128\" fill=\"none\"/>",
                c * 128, r * 128);
            s += buf;
        }
    return rt::ClipData::parse(s + "</svg>", "bench.svg", "Bench_mc");
}

void BM_CutOnceRendered(benchmark::State& state) {
    auto clip = level();
    VorTileMap map;
    map.setTileSize(128, 128);
    map.setGrid(COLS, ROWS);
    for (auto _ : state) {
        map.quicklyMakeFromClip(clip);
        benchmark::DoNotOptimize(map.members.data());
    }
    state.counters["tiles"] = double(map.size());
}
BENCHMARK(BM_CutOnceRendered)->Unit(benchmark::kMillisecond);

// The stepwise builder (the loading screen's) cuts every tile from one rendering of the whole
// art; here all in one tick.
void BM_CutStepwise(benchmark::State& state) {
    auto clip = level();
    VorTileMap map;
    map.startInterval = nullptr;
    map.setTileSize(128, 128);
    map.setGrid(COLS, ROWS);
    for (auto _ : state) {
        map.kill();
        map.makeFromClip(clip, std::nullopt, COLS * ROWS);
        benchmark::DoNotOptimize(map.members.data());
    }
    state.counters["tiles"] = double(map.size());
}
BENCHMARK(BM_CutStepwise)->Unit(benchmark::kMillisecond);

// The one rendering alone, for what the cut adds to it.
void BM_RenderArtOnce(benchmark::State& state) {
    auto clip = level();
    for (auto _ : state) {
        rt::Bitmap b = rt::ClipRenderer::renderFrame(*clip, 1, {0, 0, COLS * 128, ROWS * 128}, false);
        benchmark::DoNotOptimize(b.pixels());
    }
}
BENCHMARK(BM_RenderArtOnce)->Unit(benchmark::kMillisecond);

void BM_CutRenderPerTile(benchmark::State& state) {
    auto clip = level();
    const auto markers = VorTileMap::markersOf(*clip);
    for (auto _ : state) {
        for (const rt::ClipChild* m : markers) {
            rt::Bitmap b = rt::ClipRenderer::renderFrame(
                *clip, 1, {int(m->bounds.x), int(m->bounds.y), 128, 128}, false);
            benchmark::DoNotOptimize(b.pixels());
        }
    }
    state.counters["tiles"] = double(markers.size());
}
BENCHMARK(BM_CutRenderPerTile)->Unit(benchmark::kMillisecond);

void BM_DrawScreenOfTiles(benchmark::State& state) {
    VorG::width = 800;
    VorG::height = 600;
    rt::Bitmap screen(800, 600, 0xFF000000);
    VorG::buffer = &screen;
    VorTileMap map;
    map.setTileSize(128, 128);
    map.setGrid(COLS, ROWS);
    map.quicklyMakeFromClip(level());
    VorG::scroll = VorPoint(-1000.5, -600.25);
    for (auto _ : state) {
        map.render();
        benchmark::DoNotOptimize(screen.pixels());
    }
    VorG::reset();
}
BENCHMARK(BM_DrawScreenOfTiles)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
