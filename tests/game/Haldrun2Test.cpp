/*
 * Drives the game's start-up on a headless runtime, with its outside steps replaced by functions
 * that append a word to a shared trace. The tests run frames until a stage is reached, then check
 * the trace, the frame count and the display list together. A separate test checks the asset
 * folder report against a temporary directory.
 */
#include "game/Haldrun2.h"

#include "game/core/G.h"
#include "game/gui/CachingBar.h"
#include "game/interfaces/ITulvexService.h"
#include "runtime/App.h"
#include "runtime/ArtLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorState.h"
#include "vorrel/debug/VorDebugger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Shared by the fixture's steps, the state and the tests; it lives outside the fixture, so SetUp
// must empty it.
std::vector<std::string> trace;

// Its create marks the moment the engine builds its first state.
class TracedState : public VorState {
public:
    void create() override { trace.push_back("world create"); }
};

// Does nothing when submitted to; the tests only need an object whose pointer they can follow.
class TracedService : public ITulvexService {
public:
    void submit(const std::string&) override {}
    std::string toString() const override { return "[traced service]"; }
};

class Haldrun2Test : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        // Both registries are global, so whatever an earlier test left there goes before the game
        // is built.
        VorG::reset();
        G::reset();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        rt::AppOptions o;
        o.headless = true;
        app = std::make_unique<rt::App>(o);
        // The steps are only stored here; a test may build the game later, and none of them has
        // run yet.
        steps.initialState = Vorrel::stateClass<TracedState>();
        steps.initSounds = [] { trace.push_back("sounds"); };
        steps.initAnimationCache = [] { trace.push_back("art"); };
        steps.initialize = [] { trace.push_back("initialize"); };
        steps.createGame = [] { trace.push_back("flow create"); };
        // The fixture keeps ownership of root, so its address can be compared with the top child
        // at the end.
        steps.gameRoot = [this] { return &root; };
        steps.service = [] {
            trace.push_back("service");
            return std::make_unique<TracedService>();
        };
        steps.gotoSponsor = [] { trace.push_back("sponsor page"); };
    }
    void TearDown() override {
        // The game sits on the app's stage, so it is destroyed while that stage still exists.
        game.reset();
        app.reset();
        // This pointer is static and would otherwise carry over into the next test.
        Haldrun2::tulvexAchievements = nullptr;
        G::reset();
        VorG::reset();
        rt::ArtLibrary::clearCache();
        rt::setAssetsDir("");
    }
    // Adding the game to the stage is what triggers its init, so the first steps have run when
    // this returns.
    void start() {
        game = std::make_unique<Haldrun2>(steps);
        app->stage().addChild(game.get());
    }
    // Frames until the condition holds; the number run (at most limit).
    template <class F> int framesUntil(F done, int limit = 400) {
        int n = 0;
        // The condition is tested before each frame, so one that already holds gives 0. A
        // condition that never comes true gives the limit, which fails an exact count instead of
        // hanging the test.
        while (!done() && n < limit) {
            app->runFrames(1, 28);
            ++n;
        }
        return n;
    }

    std::unique_ptr<rt::App> app;
    Haldrun2::Steps steps;
    rt::DisplayObject root;
    std::unique_ptr<Haldrun2> game;
};

TEST_F(Haldrun2Test, StartUpRunsInItsOrder) {
    start();
    // At once: the idle engine, 35 frames a second, the backdrop and the splash, the sounds
    // and the achievement service.
    ASSERT_NE(game->engine(), nullptr);
    // The engine object exists from the start but is not created until caching has finished.
    EXPECT_FALSE(game->engine()->created());
    EXPECT_EQ(VorG::framerate(), 35u);
    EXPECT_EQ(game->getChildAt(0), game->backdrop());
    EXPECT_EQ(game->getChildAt(1), game->splash());
    EXPECT_EQ(game->splash()->x, 400);
    EXPECT_EQ(game->splash()->y, 270);
    EXPECT_TRUE(game->splash()->useHandCursor);
    EXPECT_EQ(trace, (std::vector<std::string>{"sounds", "service"}));
    EXPECT_NE(Haldrun2::tulvexAchievements, nullptr);

    // The bar comes at the splash's last frame, centred 96 pixels below the middle.
    int n = framesUntil([&] { return game->cachingBar() != nullptr; });
    // A clip begins on frame 1, so reaching frame N takes N - 1 steps.
    EXPECT_EQ(n, game->splash()->totalFrames() - 1);
    EXPECT_EQ(game->splash()->currentFrame(), game->splash()->totalFrames());
    CachingBar* bar = game->cachingBar();
    EXPECT_EQ(bar->x, 280); // ceil(400 - 240 / 2)
    EXPECT_EQ(bar->y, 396);
    EXPECT_EQ(bar->alpha, 0);
    // Caching starts once the bar is opaque: ten frames of 0.1.
    n = framesUntil([&] { return trace.size() > 2; });
    EXPECT_EQ(n, 10);
    // Nothing to render here: the cache finishes at once and the engine goes on the display.
    EXPECT_EQ(trace, (std::vector<std::string>{"sounds", "service", "art", "world create"}));
    EXPECT_TRUE(game->engine()->created());
    // The engine goes in at the very bottom, beneath the backdrop; once the flow has started it is
    // found one place higher.
    EXPECT_EQ(game->getChildAt(0), game->engine());
    EXPECT_FALSE(VorG::debugger && VorG::debugger->enable);
    // The finish listener must be gone, or a later caching run would call back into the start-up.
    EXPECT_TRUE(VorG::animationCache->eventFinish.listeners.empty());
    ASSERT_NE(game->cover(), nullptr);
    EXPECT_EQ(game->cover()->alpha, 0);

    // The cover fades in by 0.2 a frame; when it is opaque the registry and the flow start.
    n = framesUntil([&] { return game->started(); });
    EXPECT_EQ(n, 5);
    EXPECT_EQ(trace, (std::vector<std::string>{"sounds", "service", "art", "world create", "initialize",
                                               "flow create"}));
    EXPECT_EQ(game->splash(), nullptr);
    EXPECT_EQ(game->cover(), nullptr);
    EXPECT_EQ(G::tulvex, Haldrun2::tulvexAchievements);
    // The bar outlasts the start of the flow, so the children are counted only after it is
    // destroyed.
    framesUntil([&] { return bar->destroyed(); }, 10);
    // Bottom to top: the backdrop, the engine, the screen flow.
    ASSERT_EQ(game->numChildren(), 3);
    EXPECT_EQ(game->getChildAt(0), game->backdrop());
    EXPECT_EQ(game->getChildAt(1), game->engine());
    EXPECT_EQ(game->getChildAt(2), &root);
}

TEST_F(Haldrun2Test, InitWaitsForTheDisplayAndTheSplashOpensTheSponsorPage) {
    game = std::make_unique<Haldrun2>(steps);
    // Off the display nothing happens: no engine and not one step.
    EXPECT_EQ(game->engine(), nullptr);
    EXPECT_TRUE(trace.empty());
    app->stage().addChild(game.get());
    ASSERT_NE(game->engine(), nullptr);
    app->runFrames(1, 28);
    // This is the splash's own position, as checked in the start-up test. A down and an up on the
    // same point make the click.
    app->stage().pointerMove(400, 270);
    app->stage().pointerDown(400, 270);
    app->stage().pointerUp(400, 270);
    EXPECT_EQ(trace.back(), "sponsor page");
    EXPECT_TRUE(app->stage().handCursor());
}

TEST_F(Haldrun2Test, CachingBarShowsTheProgressFrameWithinItsFrames) {
    start();
    framesUntil([&] { return game->cachingBar() != nullptr; });
    CachingBar* bar = game->cachingBar();
    // The expected frames fit percent / 100 * 50, rounded down and held between 1 and 50: 99.9
    // gives 49.95 and so 49, while 1 gives 0.5 and is raised to 1.
    struct Case {
        double percent;
        int frame;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {50, 25}, {99.9, 49}, {100, 50}, {250, 50}};
    for (const auto& c : cases) {
        game->onCachingUpdate(c.percent);
        EXPECT_EQ(bar->sprite()->currentFrame(), c.frame) << c.percent;
    }
}

} // namespace

// The start-up names what of the assets is missing: everything for an empty or missing
// folder, nothing for the game's own.
TEST(Haldrun2Assets, WhatIsMissingFromTheAssetsFolderIsNamed) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("haldrun2_noassets_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::string> all = {"art/",   "layouts/", "models/", "music/",
                                          "scenes/", "sounds/",  "texts/",  "sponsor.json"};
    // At this point the folder does not exist at all.
    EXPECT_EQ(Haldrun2::missingAssets(dir.string()), all);
    fs::create_directories(dir / "art" / "sub");
    EXPECT_EQ(Haldrun2::missingAssets(dir.string()), all) << "an empty folder holds nothing";
    // A file two levels down is enough for art/ to count as present. The temporary stream closes
    // at the end of the statement, so the file is on disk before the check.
    std::ofstream(dir / "art" / "sub" / "A_mc.svg") << "<svg/>";
    std::ofstream(dir / "sponsor.json") << "{}";
    // What remains keeps the order of the full list.
    const std::vector<std::string> rest = {"layouts/", "models/", "music/", "scenes/", "sounds/", "texts/"};
    EXPECT_EQ(Haldrun2::missingAssets(dir.string()), rest);
    EXPECT_TRUE(Haldrun2::missingAssets(HALDRUN2_ASSETS_DIR).empty());
    // Reached even after a failed check, since EXPECT does not leave the test.
    fs::remove_all(dir);
}
