// A full level load: three section layouts side by side on a grid of 72 by 7 cells (each
// section 3072 by 896 pixels with drawn art in every cell, a background art clip beside it,
// and 125 placed instances: planks, rocks, places and joint markers, crates, ground shapes,
// camera anchors and scene starters), read, grounded, the three tile maps cut and the cells
// around the start built. Beside it, in the same run, the tile cutting of the same clips
// alone, the part of the load that draws. The far background (cut once a run) is left out of
// both. With the tools built, level 1 itself too: its layout and background from the assets,
// loaded into the game's own world (booted headless by the automated player) with its tile
// maps cut at once. Run it on one core: taskset -c 2 build/bench/bench_level
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/levels/LevelBase.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorTileMap.h"
#include "vorrel/physics/VorTypeManager.h"

#include <benchmark/benchmark.h>

#ifdef HALDRUN2_BENCH_LEVEL01
#include "autoplay/AutoPlayer.h"
#include "autoplay/Route.h"
#include "game/levels/LevelClasses.h"

#include <cstdlib>
#include <filesystem>
#endif

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int COLS = 24, ROWS = 7, SECTIONS = 3;

std::string section(int s, bool withInstances) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3072\" height=\"896\">";
    char b[512];
    // Art: a back wall band, a floor slab with its lip and a pipe in every cell.
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            const int x = c * 128, y = r * 128;
            std::snprintf(b, sizeof b,
                          "<rect x=\"%d\" y=\"%d\" width=\"128\" height=\"128\" fill=\"#%02x%02x%02x\"/>"
                          "<path d=\"M%d %d l128 0 l0 24 l-128 0 z\" fill=\"#56657A\" stroke=\"#0C1016\" "
                          "stroke-width=\"3\"/>"
                          "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"#3E4C5E\" opacity=\"0.8\"/>",
                          x, y, 0x2C + (c * 3 + s) % 16, 0x38 + r % 8, 0x46, x, y + 100,
                          x + 40 + (r * 13) % 48, y + 50, 10 + (c + r) % 14);
            out += b;
        }
    if (withInstances) {
        // 15 planks jointed to 15 places (45), 15 loose planks, 20 rocks, 20 ground boxes,
        // 10 circles, 5 + 5 crates, 3 camera anchors and 2 scene starters: 125.
        for (int i = 0; i < 15; ++i) {
            const int x = 100 + i * 190, y = 200 + (i % 4) * 120;
            std::snprintf(b, sizeof b,
                          "<rect data-name=\"connect_place\" x=\"%d\" y=\"%d\" width=\"20\" height=\"20\"/>"
                          "<rect data-name=\"wood%d\" x=\"%d\" y=\"%d\" width=\"120\" height=\"16\"/>"
                          "<rect data-name=\"joint_basic\" x=\"%d\" y=\"%d\" width=\"6\" height=\"6\"/>"
                          "<rect data-name=\"wood%d\" x=\"%d\" y=\"%d\" width=\"120\" height=\"16\"/>",
                          x, y, 1 + i % 8, x + 4, y + 2, x + 7, y + 7, 1 + (i + 3) % 8, x + 40, y + 300);
            out += b;
        }
        for (int i = 0; i < 20; ++i) {
            std::snprintf(b, sizeof b,
                          "<rect data-name=\"rock%d\" x=\"%d\" y=\"%d\" width=\"48\" height=\"48\"/>"
                          "<rect data-name=\"ground\" x=\"%d\" y=\"%d\" width=\"140\" height=\"24\" "
                          "transform=\"rotate(%d %d %d)\"/>",
                          1 + i % 21, 60 + i * 150, 760, 30 + i * 150, 830, (i % 5) * 6, 100 + i * 150, 842);
            out += b;
        }
        for (int i = 0; i < 10; ++i) {
            std::snprintf(b, sizeof b, "<circle data-name=\"circle\" cx=\"%d\" cy=\"%d\" r=\"30\"/>",
                          150 + i * 300, 700);
            out += b;
        }
        for (int i = 0; i < 5; ++i) {
            std::snprintf(b, sizeof b,
                          "<rect data-kind=\"BoxBig_com\" x=\"%d\" y=\"600\" width=\"60\" height=\"60\"/>"
                          "<rect data-kind=\"BoxSmall_com\" x=\"%d\" y=\"620\" width=\"40\" height=\"40\"/>",
                          200 + i * 600, 500 + i * 600);
            out += b;
        }
        for (int i = 0; i < 3; ++i) {
            std::snprintf(
                b, sizeof b,
                "<rect data-kind=\"CameraAnchor_com\" data-p-alias=\"camera%d_%d\" x=\"%d\" y=\"300\" "
                "width=\"16\" height=\"16\"/>",
                s, i, 500 + i * 1000);
            out += b;
        }
        for (int i = 0; i < 2; ++i) {
            std::snprintf(
                b, sizeof b,
                "<rect data-kind=\"Script_com\" data-p-alias=\"script%d_%d\" data-p-scriptName=\"s1_intro\" "
                "x=\"%d\" y=\"400\" width=\"128\" height=\"128\"/>",
                s, i, 900 + i * 1200);
            out += b;
        }
    }
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            std::snprintf(
                b, sizeof b,
                "<rect data-name=\"e_tile\" x=\"%d\" y=\"%d\" width=\"128\" height=\"128\" fill=\"none\"/>",
                c * 128, r * 128);
            out += b;
        }
    return out + "</svg>";
}

class BenchLevel : public LevelBase {
public:
    BenchLevel(const std::vector<std::shared_ptr<const rt::ClipData>>& fg,
               const std::vector<std::shared_ptr<const rt::ClipData>>& bg) {
        for (int s = 0; s < SECTIONS; ++s) {
            addForeground(fg[size_t(s)], s * COLS * TILE_SIZE);
            addBackground(bg[size_t(s)], s * COLS * TILE_SIZE);
        }
        _gridSize.setPoint(COLS * SECTIONS, ROWS);
    }

protected:
    std::string farBackgroundClass() const override { return "NoFarBackground_mc"; }
};

std::shared_ptr<VorAnimation> standIn(uint32_t frames) {
    auto a = std::make_shared<VorAnimation>();
    a->x = -8, a->y = -8, a->width = 16, a->height = 16;
    a->totalFrames = frames;
    for (uint32_t i = 1; i <= frames; ++i)
        a->frames->push_back(std::make_shared<const rt::Bitmap>(16, 16, 0xFF808080u));
    return a;
}

struct Scene {
    VorTypeManager types;
    VorProcessor processor;
    VorAnimCache cache;
    std::unique_ptr<Universe> world;
    std::vector<std::shared_ptr<const rt::ClipData>> fg, bg;
    size_t instances = 0;

    Scene() {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        VorG::elapsed = 1.0 / 35 * 0.5;
        VorG::logHandler = [](const std::string&, int) {};
        Flag::registerTypes(types);
        for (const char* key : {Art::WOOD, Art::ROCK, Art::BOX_BIG, Art::BOX_SMALL})
            cache._cachedAnimations.setValue(key, standIn(22));
        VorG::animationCache = &cache;
        world = std::make_unique<Universe>();
        world->create();
        G::universe = world.get();
        for (int s = 0; s < SECTIONS; ++s) {
            char name[32];
            std::snprintf(name, sizeof name, "BenchLevel%c_mc", 'a' + s);
            fg.push_back(rt::ClipData::parse(section(s, true), std::string(name) + ".svg", name));
            std::snprintf(name, sizeof name, "BenchLevel%cBG_mc", 'a' + s);
            bg.push_back(rt::ClipData::parse(section(s + 7, false), std::string(name) + ".svg", name));
            for (const rt::ClipChild& c : fg.back()->childrenOfFrame(1))
                instances += c.name != LevelBase::TILE_MARKER;
        }
    }
    ~Scene() {
        world.reset();
        G::universe = nullptr;
        VorG::animationCache = nullptr;
    }
};

std::unique_ptr<Scene>& sceneHolder() {
    static std::unique_ptr<Scene> s;
    return s;
}

Scene& scene() {
    if (!sceneHolder()) sceneHolder() = std::make_unique<Scene>();
    return *sceneHolder();
}

void BM_FullLevelLoad(benchmark::State& state) {
    Scene& s = scene();
    size_t built = 0;
    for (auto _ : state) {
        BenchLevel level(s.fg, s.bg);
        s.world->level = &level;
        level.load(true);
        for (const LevelBase::StorageCell& c : level.cells())
            built += c.created;
        s.world->level = nullptr;
    }
    state.counters["instances"] = double(s.instances);
    state.counters["cells_built"] = double(built) / double(state.iterations());
    size_t tiles = 0, bodies = 0;
    for (VorTileMap* m : {&s.world->bgTileMap, &s.world->fgTileMap})
        for (VorObject* t : m->members)
            tiles += t && t->exists;
    for (VorGroup* g :
         {&s.world->objectsGroup, &s.world->sortedGroup, &s.world->bgObjectsGroup, &s.world->staticGroup})
        for (VorObject* o : g->members)
            bodies += o && o->exists;
    state.counters["tiles"] = double(tiles);
    state.counters["bodies"] = double(bodies);
}
BENCHMARK(BM_FullLevelLoad)->Unit(benchmark::kMillisecond);

// The same three foreground and three background clips cut by the same two tile maps.
void BM_TileCuttingOnly(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        for (auto [map, clips] :
             {std::pair{&s.world->bgTileMap, &s.bg}, std::pair{&s.world->fgTileMap, &s.fg}}) {
            map->kill();
            map->setTileSize(LevelBase::TILE_SIZE, LevelBase::TILE_SIZE);
            map->setGrid(COLS * SECTIONS, ROWS);
            map->onProcess = nullptr;
            map->onComplete = nullptr;
            for (int i = 0; i < SECTIONS; ++i)
                map->addToQueue((*clips)[size_t(i)], VorPoint(i * COLS * LevelBase::TILE_SIZE, 0), 10);
            map->startProcessing();
        }
    }
}
BENCHMARK(BM_TileCuttingOnly)->Unit(benchmark::kMillisecond);

#ifdef HALDRUN2_BENCH_LEVEL01
// Each level as the game loads it (the argument is the level's number): its class reads
// LevelNN_mc and LevelNNBG_mc from the assets, builds the ground and the things made at once,
// stores the rest in its cells, and cuts both tile maps. The game is booted once per level (the
// automated player starts the level through the screen flow); each iteration clears the world
// and loads a new level object.
// The far background is cut by the first load only, as in a game. The synthetic scene's
// world goes first: the game has to be the only world of the process.
void BM_LevelLoad(benchmark::State& state) {
    const std::string number = std::to_string(state.range(0));
    const std::string alias = "level" + number,
                      className = (state.range(0) < 10 ? "Level0" : "Level") + number;
    sceneHolder().reset();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto store = std::filesystem::temp_directory_path() / "bench_level_store";
    std::filesystem::create_directories(store);
    AutoPlayer player(HALDRUN2_ASSETS_DIR, store.string());
    if (!player.start(Route::parse("level " + alias + " respawn1\n"))) {
        state.SkipWithError((alias + " did not start").c_str());
        return;
    }
    Universe* w = G::universe;
    const auto make = LevelClasses::all().at(className);
    std::unique_ptr<LevelBase> level, previous;
    size_t tiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->stop();
        w->level = nullptr;
        previous = std::move(level);
        w->clear();
        previous.reset();
        // no frame timer between the cutting steps: the cut is timed whole
        for (VorTileMap* m : {&w->bgTileMap, &w->fgTileMap}) {
            m->startInterval = nullptr;
            m->stopInterval = nullptr;
        }
        level = make();
        w->level = level.get();
        state.ResumeTiming();
        level->load(true);
        state.PauseTiming();
        tiles = 0;
        for (VorTileMap* m : {&w->bgTileMap, &w->fgTileMap})
            for (VorObject* t : m->members)
                tiles += t && t->exists;
        state.ResumeTiming();
    }
    state.counters["tiles"] = double(tiles);
    w->level = nullptr;
    level.reset();
}
BENCHMARK(BM_LevelLoad)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(10);
// the bunker of level 15
BENCHMARK(BM_LevelLoad)->Arg(15)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LevelLoad)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->Iterations(10);
// the levels of the catacombs, the wolf's arena and the time machine's lab
BENCHMARK(BM_LevelLoad)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);
// the last lab, with the robot boss and the time machine
BENCHMARK(BM_LevelLoad)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(10);
// the truck roads: three section clips and their backgrounds each
BENCHMARK(BM_LevelLoad)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(10);
// the base's yard and the robot boss's field; the quarry on the road to the base
BENCHMARK(BM_LevelLoad)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(10);
#endif

} // namespace

BENCHMARK_MAIN();
