#include "vorrel/VorTileMap.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const rt::ClipData> clip(const std::string& body, const std::string& name = "Art_mc") {
    return rt::ClipData::parse("<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>", name + ".svg",
                               name);
}

std::string marker(double x, double y, double w = 128, double h = 128) {
    return "<rect data-name=\"e_tile\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"none\"/>";
}

// cols x rows markers on the 128-pixel grid, over a red field.
std::shared_ptr<const rt::ClipData> grid(int cols, int rows) {
    std::string body = "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(cols * 128) + "\" height=\"" +
                       std::to_string(rows * 128) + "\" fill=\"#ff0000\"/>";
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            body += marker(c * 128, r * 128);
    return clip(body);
}

// The step timer, driven by hand.
struct Timers {
    std::map<int, std::function<void()>> running;
    int lastId = 0;
    int ticks = 0;
    void install(VorTileMap& m) {
        m.startInterval = [this](uint32_t, std::function<void()> f) {
            running[++lastId] = std::move(f);
            return lastId;
        };
        m.stopInterval = [this](int id) { running.erase(id); };
    }
    // Fires the one running timer; false when none runs.
    bool tick() {
        if (running.empty()) return false;
        ++ticks;
        auto f = running.begin()->second;
        f();
        return true;
    }
    void drain() {
        while (tick()) {
        }
    }
};

class TileMap : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::width = 800;
        VorG::height = 600;
        VorG::logHandler = [this](const std::string& t, int k) { logs.emplace_back(t, k); };
        timers.install(map);
    }
    void TearDown() override { VorG::reset(); }
    VorTileMap map;
    Timers timers;
    std::vector<std::pair<std::string, int>> logs;
};

} // namespace

TEST_F(TileMap, CutsInStepsWithProgressAndCompletion) {
    std::vector<std::string> events;
    map.onStart = [&] { events.push_back("start"); };
    map.onProcess = [&](double p) { events.push_back(std::to_string(int(p))); };
    map.onComplete = [&] {
        events.push_back("complete");
        EXPECT_FALSE(map.isProcessing());
    };
    map.setTileSize(128, 128);
    map.setGrid(5, 5);
    map.kill();
    map.addToQueue(grid(5, 5), std::nullopt, 10);
    EXPECT_EQ(map.totalProcessingTiles(), 25);
    map.startProcessing();
    timers.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "40", "80", "complete"}));
    EXPECT_EQ(timers.ticks, 3);
    EXPECT_TRUE(map.exists);
    EXPECT_EQ(map.x, 0);
    EXPECT_EQ(map.size(), 25);
    VorTile* t = map.getTile(3, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tag, 13);
    EXPECT_EQ(t->x, 384);
    EXPECT_EQ(t->y, 256);
    ASSERT_NE(t->pixels(), nullptr);
    EXPECT_EQ(t->pixels()->width(), 128);
    EXPECT_EQ(t->pixels()->getPixel(64, 64), 0xFFFF0000u);
    EXPECT_TRUE(logs.empty());
    // A completed map does nothing on a plain start, even with a job queued after the run.
    map.addToQueue(grid(1, 1));
    map.startProcessing();
    EXPECT_TRUE(timers.running.empty());
    map.startProcessing(true);
    timers.drain();
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(map.size(), 26); // every tile exists, so the job made a new one
}

TEST_F(TileMap, QueueCountsAndOffsets) {
    auto four = clip(marker(0, 0) + marker(128, 0) + marker(256, 0) + marker(384, 0));
    auto none = clip("<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>", "Empty_mc");
    auto six = clip(marker(0, 0) + marker(128, 0) + marker(0, 128) + marker(128, 128) + marker(256, 0) +
                    marker(256, 128));
    map.setTileSize(128, 128);
    map.setGrid(24, 14);
    map.addToQueue(four, VorPoint(1024, 0), 10);
    map.addToQueue(none, std::nullopt, 10);
    map.addToQueue(six, std::nullopt, 10);
    EXPECT_EQ(map.totalProcessingTiles(), 10);
    map.startProcessing();
    EXPECT_EQ(map.totalProcessingTiles(), 4); // the first clip's count once it is being cut
    timers.drain();
    EXPECT_EQ(map.size(), 10);
    // A job queued without an offset is cut with the offset before it.
    EXPECT_NE(map.getTile(8 + 2, 1), nullptr);
    EXPECT_EQ(map.getTile(8 + 2, 1)->x, 1280);
    // The clip without markers gives a line and the run goes on.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, 2);
    EXPECT_NE(logs[0].first.find("Empty_mc.svg"), std::string::npos);
    EXPECT_TRUE(map.processingCompleted());
}

TEST_F(TileMap, MarkersOffTheCellCornerAndSharedCells) {
    auto art = clip("<rect x=\"0\" y=\"0\" width=\"512\" height=\"512\" fill=\"#0000ff\"/>"
                    "<rect x=\"150\" y=\"40\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>" +
                    marker(150, 40, 64, 32) + marker(130, 10, 20, 20) + marker(-200, -10, 16, 16));
    map.setTileSize(128, 128);
    map.quicklyMakeFromClip(art);
    ASSERT_EQ(map.size(), 3);
    VorTile* a = static_cast<VorTile*>(map.members[0]);
    EXPECT_EQ(a->x, 128); // drawn at the cell's corner, art from the marker's own rectangle
    EXPECT_EQ(a->y, 0);
    EXPECT_EQ(a->width, 64);
    EXPECT_EQ(a->pixels()->getPixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(a->pixels()->getPixel(20, 0), 0xFF0000FFu);
    // Two markers in one cell: the lower slot wins.
    EXPECT_EQ(map.getTile(1, 0), a);
    // Left of and above the origin: a negative cell.
    VorTile* c = static_cast<VorTile*>(map.members[2]);
    EXPECT_EQ(c->x, -256);
    EXPECT_EQ(c->y, -128);
    EXPECT_EQ(c->scrollFactor.x, 1);       // the quick builder leaves the scroll factor alone
    EXPECT_EQ(map.getTile(8, 8), nullptr); // index 72 of 64
}

TEST_F(TileMap, KillDuringARunStopsItAndTilesAreReused) {
    int completes = 0, progress = 0;
    map.onComplete = [&] { ++completes; };
    map.onProcess = [&](double) { ++progress; };
    map.setTileSize(128, 128);
    map.makeFromClip(grid(3, 1), std::nullopt, 1);
    ASSERT_TRUE(timers.tick());
    EXPECT_EQ(map.size(), 1);
    map.kill();
    EXPECT_TRUE(timers.running.empty());
    EXPECT_FALSE(timers.tick());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(map.members[0]->exists);
    // The next build takes the killed tile again before it makes new ones.
    VorObject* first = map.members[0];
    map.makeFromClip(grid(2, 1), std::nullopt, 5);
    timers.drain();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.members[0], first);
    EXPECT_TRUE(first->exists);
}

TEST_F(TileMap, ScrollFactorOfTheMapReachesTilesCutLater) {
    map.setTileSize(128, 128);
    map.scrollFactor = VorPoint(0.1, 0.1);
    map.setScrollFactor(VorPoint(0.5, 0.5)); // no tiles yet: changes nothing
    map.makeFromClip(grid(2, 1), std::nullopt, 10);
    timers.drain();
    EXPECT_DOUBLE_EQ(map.members[1]->scrollFactor.x, 0.1);
    map.setScrollFactor(VorPoint(0.5, 0.25));
    EXPECT_DOUBLE_EQ(map.members[1]->scrollFactor.y, 0.25);
    EXPECT_DOUBLE_EQ(map.scrollFactor.x, 0.1);
}

TEST_F(TileMap, NothingToCutIsReported) {
    bool started = false, completed = false;
    map.onStart = [&] { started = true; };
    map.onComplete = [&] { completed = true; };
    map.startProcessing();
    EXPECT_TRUE(started);
    EXPECT_FALSE(completed);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, "VorTileMap::startProcessing() - Not specified targets for caching.");
    map.makeFromClip(nullptr);
    EXPECT_EQ(logs.back().first, "VorTileMap::makeFromClip() - container is null.");
    map.quicklyMakeFromClip(nullptr);
    EXPECT_EQ(logs.size(), 2u);
    // A clip without markers completes on its first tick.
    map.makeFromClip(clip("<rect width=\"5\" height=\"5\"/>"));
    EXPECT_EQ(logs.size(), 3u);
    EXPECT_TRUE(timers.tick());
    EXPECT_TRUE(completed);
}

TEST_F(TileMap, DrawsUnderTheScrollWithItsScrollFactor) {
    rt::Bitmap screen(800, 600, 0xFF000000);
    VorG::buffer = &screen;
    map.setTileSize(128, 128);
    map.setGrid(8, 8);
    map.scrollFactor = VorPoint(0.5, 1);
    map.makeFromClip(grid(2, 1), std::nullopt, 10);
    timers.drain();
    VorG::scroll = VorPoint(-101, -30.5);
    map.render();
    // Tile (1, 0) at world (128, 0): screen x = 128 + floor(-50.5) = 77, y = 0 + floor(-30.5) = -31.
    EXPECT_EQ(screen.getPixel(76, 50), 0xFFFF0000u); // tile 0 ends at 128 - 51 = 77
    EXPECT_EQ(screen.getPixel(77 + 127, 96), 0xFFFF0000u);
    EXPECT_EQ(screen.getPixel(77 + 128, 50), 0xFF000000u);
    EXPECT_EQ(screen.getPixel(100, 97), 0xFF000000u); // 128 - 31 = 97 is below the tiles
    EXPECT_EQ(screen.getPixel(100, 96), 0xFFFF0000u);

    // Off screen: skipped while culling.
    VorG::scroll = VorPoint(-5000, 0);
    screen.fill(0xFF000000);
    map.render();
    EXPECT_EQ(screen.getPixel(0, 0), 0xFF000000u);
}

TEST_F(TileMap, TintIsDrawnFromTheTintedCopy) {
    auto t = std::make_unique<VorTile>(0, 0, 2, 2);
    t->setPixels(std::make_unique<rt::Bitmap>(2, 2, 0xFFFFFFFF));
    EXPECT_EQ(t->framePixels(), nullptr);
    t->setAlpha(0.5);
    ASSERT_NE(t->framePixels(), nullptr);
    EXPECT_NEAR(double(t->framePixels()->getPixel(0, 0) >> 24), 128, 1);
    t->setAlpha(1);
    EXPECT_EQ(t->framePixels(), nullptr);
    t->setColor(0x11FF0000);
    EXPECT_EQ(t->color(), 0xFF0000u);
    ASSERT_NE(t->framePixels(), nullptr);
    EXPECT_EQ(t->framePixels()->getPixel(1, 1), 0xFFFF0000u);
    t->setAlpha(7);
    EXPECT_EQ(t->alpha(), 1);
}

// Cells outside the grid hold no tile: a column past the grid is not a cell of the next row,
// and a tile cut from a marker beyond the grid does not stand in for one inside it.
TEST_F(TileMap, CellsOutsideTheGridGiveNone) {
    map.setTileSize(128, 128);
    map.setGrid(2, 2);
    // Cells (0, 0) and (1, 1) inside; (2, 0) beyond the right edge, (-1, 0) left of the grid.
    map.quicklyMakeFromClip(clip(marker(0, 0) + marker(128, 128) + marker(256, 0) + marker(-128, 0)));
    ASSERT_EQ(map.size(), 4);
    EXPECT_NE(map.getTile(0, 0), nullptr);
    EXPECT_NE(map.getTile(1, 1), nullptr);
    EXPECT_EQ(map.getTile(0, 1), nullptr); // the index of (2, 0), which is not this cell
    EXPECT_EQ(map.getTile(1, 0), nullptr); // the index of (-1, 1)
    const std::pair<int32_t, int32_t> outside[] = {{2, 0},   {-1, 0}, {0, 2},         {0, -1},
                                                   {-1, -1}, {2, 2},  {INT32_MIN, 0}, {0, INT32_MAX}};
    for (auto [col, row] : outside)
        EXPECT_EQ(map.getTile(col, row), nullptr) << col << ", " << row;
}

// Tiles hold the pixels of one rendering of the art over the union of the markers, for shapes
// across the tiles' borders, markers off the grid, of other sizes and overlapping, and art that
// librsvg draws; both builders give the same tiles.
TEST_F(TileMap, TilesHoldThePixelsOfOneRenderingOfTheArt) {
    const std::string shapes =
        "<rect x=\"-10.5\" y=\"20.25\" width=\"300\" height=\"30.5\" fill=\"#806040\"/>"
        "<circle cx=\"128.3\" cy=\"127.6\" r=\"40.2\" fill=\"#40a0c0\" fill-opacity=\"0.6\" stroke=\"#000\" "
        "stroke-width=\"2\"/>"
        "<path d=\"M5 250 L127 130 L250 251\" fill=\"none\" stroke=\"#C00\" stroke-width=\"5\"/>";
    const std::string markers = marker(0, 0) + marker(128, 0) + marker(0, 128) + marker(128, 128) +
                                marker(256, 0, 64, 200) + marker(100.5, 60.25, 50, 50) + marker(-40, 230, 30, 30);
    const rt::IntRect all{-40, 0, 360, 260}; // the union of the markers
    const std::pair<const char*, std::string> arts[] = {
        {"plain", shapes},
        {"with group opacity", shapes + "<g opacity=\"0.5\"><rect x=\"60\" y=\"60\" width=\"140\" height=\"20\" "
                                        "fill=\"#00ff00\"/></g>"},
    };
    for (const auto& [what, body] : arts) {
        auto art = clip(body + markers);
        const rt::Bitmap whole = rt::ClipRenderer::renderFrame(*art, 1, all, rt::ClipRenderer::Children::None);
        map.setTileSize(128, 128);
        map.quicklyMakeFromClip(art);
        VorTileMap steps;
        timers.install(steps);
        steps.setTileSize(128, 128);
        steps.makeFromClip(art, std::nullopt, 2);
        timers.drain();
        ASSERT_EQ(map.size(), 7) << what;
        ASSERT_EQ(steps.size(), 7) << what;
        int painted = 0;
        for (int i = 0; i < 7; ++i) {
            const rt::ClipChild& m = *VorTileMap::markersOf(*art)[size_t(i)];
            const rt::IntRect area{int(std::floor(m.bounds.x)), int(std::floor(m.bounds.y)), int(m.width),
                                   int(m.height)};
            const rt::Bitmap want = rt::Bitmap::cut(whole, {area.x - all.x, area.y - all.y, area.width, area.height});
            for (VorTileMap* built : {&map, &steps}) {
                const rt::Bitmap& got = *static_cast<VorTile*>(built->members[size_t(i)])->pixels();
                ASSERT_EQ(got.width(), area.width) << what << ", tile " << i;
                ASSERT_EQ(got.height(), area.height) << what << ", tile " << i;
                int differ = 0;
                for (int y = 0; y < got.height(); ++y)
                    for (int x = 0; x < got.width(); ++x) {
                        differ += got.getPixel(x, y) != want.getPixel(x, y);
                        painted += got.getPixel(x, y) != 0;
                    }
                EXPECT_EQ(differ, 0) << what << ", tile " << i << (built == &map ? " (quick)" : " (in steps)");
            }
        }
        EXPECT_GT(painted, 20000) << what;
        map.kill();
    }
}
