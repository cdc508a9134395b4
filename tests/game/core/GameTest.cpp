/*
 * Drives the game flow through screen changes, level loading, restarts and console commands, with
 * screens and levels that only note what is done to them. The fixture swaps the static tables of
 * screen and level makers for its own and puts them back afterwards. A screen change is not
 * finished when makeScreen returns: the old screen hides through queued tasks, so tests call frame
 * before looking at the result. Levels report through events, which a test sends itself to end a
 * load when it chooses.
 */
#include "game/WorldFixture.h"

#include "game/core/Game.h"
#include "game/core/Tracker.h"
#include "game/gui/BasicMenu.h"
#include "game/levels/LevelBase.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/VorTaskManager.h"
#include "runtime/App.h"
#include "runtime/AppOptions.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen that notes what happens to it; hiding takes two queued steps before the callback.
class NotedScreen : public BasicMenu {
public:
    // The log is borrowed and shared by all screens of a test, so it records the order of calls
    // across screens, as in "1 hide" followed by "4 show".
    NotedScreen(int32_t id, std::vector<std::string>* log) : _log(log) { screenId = id; }
    void show(Callback callback = nullptr) override {
        note("show");
        BasicMenu::show(std::move(callback));
    }
    void hide(Callback callback = nullptr) override {
        note("hide");
        // Queued ahead of the base class's own hiding tasks, so the callback cannot arrive within
        // the makeScreen call. That leaves a gap in which a second request can come in.
        _tm->addPause(0.05);
        BasicMenu::hide(std::move(callback));
    }
    void free() override {
        note("free");
        BasicMenu::free();
    }

private:
    void note(const std::string& what) { _log->push_back(std::to_string(screenId) + " " + what); }
    std::vector<std::string>* _log;
};

// The heads-up display keeps its state: it ignores free.
class NotedHud : public NotedScreen {
public:
    using NotedScreen::NotedScreen;
    // Nothing is noted either, so "4 free" is absent from the expected logs. The fixture's one
    // display can be shown again later.
    void free() override {}
};

class NotedLevel : public LevelBase {
public:
    std::vector<bool> loads;
    int quickReports = 0; // loaded reports sent before a load without tile maps returns
    // The reports are sent from inside load, before it returns to the flow. The base load is not
    // called, so no level content is built.
    void load(bool withTileMaps) override {
        loads.push_back(withTileMaps);
        if (!withTileMaps)
            for (int i = 0; i < quickReports; ++i) eventLoaded.send();
    }
};

class GameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // These tables are static and shared with other tests, so they are copied here and written
        // back in TearDown. The makers below capture this fixture and must not outlive it.
        savedScreens = Game::screenClasses();
        savedLevels = Game::levelClasses();
        Game::screenClasses().clear();
        Game::levelClasses().clear();
        // Ids 7, 8 and 9 get no maker, and 4 is missing because the gameplay screen comes from
        // gameplayScreen below.
        for (uint32_t id : {1u, 2u, 3u, 5u, 6u, 10u})
            Game::screenClasses()[id] = [this, id] { return std::make_unique<NotedScreen>(int32_t(id), &log); };
        // Hands out a pointer to the fixture's own display, unlike the other makers, which pass on
        // ownership.
        Game::gameplayScreen = [this] { return &hud; };
        // The one level class available, so "level3" is the one alias that can really be loaded
        // here.
        Game::levelClasses()["Level03"] = [this] {
            auto l = std::make_unique<NotedLevel>();
            // A borrowed pointer for the test to look at; it refers to the latest level made,
            // since each load runs the maker again.
            lastLevel = l.get();
            return l;
        };
        VorG::console = &console;
        game = std::make_unique<Game>();
        G::game = game.get();
    }
    void TearDown() override {
        // The flow goes first, while the display, log and console that it may use still exist.
        game.reset();
        Game::screenClasses() = savedScreens;
        Game::levelClasses() = savedLevels;
        Game::gameplayScreen = nullptr;
        VorG::console = nullptr;
        WorldTest::TearDown();
    }
    void run(const std::string& line) {
        console.setInput(line);
        console.runInput();
    }

    std::map<uint32_t, Game::ScreenClass> savedScreens;
    std::map<std::string, Game::LevelClass> savedLevels;
    std::vector<std::string> log;
    // Takes the address of log, which is declared above it and so is constructed earlier and
    // destroyed later.
    NotedHud hud{4, &log};
    NotedLevel* lastLevel = nullptr;
    VorConsole console;
    std::unique_ptr<Game> game;
};

TEST_F(GameTest, SecondFlowThrows) {
    try {
        // SetUp has already made the first flow, so this constructor must throw.
        Game second;
        FAIL() << "a second flow was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Game already exists. Use getInstance() method.");
    }
}

TEST_F(GameTest, SwapHidesThenFreesThenShowsAndRecordsTheReplacedScreen) {
    game->create();
    EXPECT_EQ(game->prevScreenId, 1); // none was current
    EXPECT_EQ(log, std::vector<std::string>{"1 show"});
    game->makeScreen(Game::SCREEN_GAMEPLAY);
    // Already recorded when makeScreen returns, before the old screen has finished hiding.
    EXPECT_EQ(game->prevScreenId, 1);
    // Gives the 0.05 pause and the callback time to run; until then the next screen is still
    // waiting.
    frame(5);
    game->makeScreen(Game::SCREEN_PAUSE);
    EXPECT_EQ(game->prevScreenId, 4);
    frame(5);
    game->makeScreen(Game::SCREEN_CONTROLS_MENU);
    EXPECT_EQ(game->prevScreenId, 5);
    frame(5);
    const std::vector<std::string> expected = {"1 show", "1 hide", "1 free", "4 show", "4 hide",
                                               "5 show", "5 hide", "5 free", "10 show"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(game->currentScreen->screenId, 10);
    // The new screen must be the last child, even after several swaps.
    EXPECT_EQ(game->getChildAt(game->numChildren() - 1), game->currentScreen);
}

TEST_F(GameTest, ANewerRequestReplacesTheScreenStillWaitingAndTheHidingScreenIsFreedOnce) {
    // Nothing is current yet, so this screen needs no hiding first and is in place at once; its
    // "show" is cleared from the log.
    game->makeScreen(Game::SCREEN_MAIN_MENU);
    log.clear();
    game->makeScreen(Game::SCREEN_LEVEL_MENU);
    game->makeScreen(Game::SCREEN_LOADING); // the main menu is still hiding
    EXPECT_EQ(game->waitingScreen()->screenId, 3);
    frame(10);
    // The main menu is told to hide once per request but freed once. Screen 2 is replaced while
    // waiting and leaves no entry.
    const std::vector<std::string> expected = {"1 hide", "1 hide", "1 free", "3 show"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(game->currentScreen->screenId, 3);
}

TEST_F(GameTest, AnUnbuiltScreenIsLoggedAndTheCurrentScreenStays) {
    Game::screenClasses().erase(Game::SCREEN_PAUSE);
    game->makeScreen(Game::SCREEN_MAIN_MENU);
    log.clear();
    game->makeScreen(Game::SCREEN_PAUSE);
    frame(5);
    // No "1 hide" either: the missing maker is noticed before the current screen is touched.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game->currentScreen->screenId, 1);
    EXPECT_EQ(lines(2), std::vector<std::string>{"Game::makeScreen() - The screen PauseMenu (5) is not built yet."});
}

TEST_F(GameTest, IdZeroOrOutsideTheTableOnlyTakesTheCurrentScreenAway) {
    // The values just below and just above the ids in use, 1 to 10. Unlike a known but unbuilt
    // screen, they do remove the current one.
    for (uint32_t id : {0u, 11u}) {
        game->makeScreen(Game::SCREEN_MAIN_MENU);
        frame(5);
        log.clear();
        game->makeScreen(id);
        frame(5);
        EXPECT_EQ(log, (std::vector<std::string>{"1 hide", "1 free"})) << id;
        EXPECT_EQ(game->currentScreen, nullptr);
    }
}

TEST_F(GameTest, LevelAliasesAndIndexes) {
    game->create();
    ASSERT_EQ(game->levels().size(), 16u);
    EXPECT_EQ(game->levels()[15].className, "Level16");
    struct Case {
        // Level numbers start at 1 while the vector starts at 0, so levels()[15] is level 16. The
        // numbers 0 and 17 lie just outside and give an empty alias.
        int32_t index;
        const char* alias;
    } cases[] = {{1, "level1"}, {9, "level9"}, {16, "level16"}, {0, ""}, {17, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(game->getLevelAlias(c.index), c.alias) << c.index;
    EXPECT_EQ(game->getLevelIndex("level12"), 12);
    // -1 marks an alias that is no level; "complete" is such a word and is used by nextLevel for
    // the end of the game.
    EXPECT_EQ(game->getLevelIndex("complete"), -1);
}

TEST_F(GameTest, LoadingAnUnknownAliasLogsAndLoadsNothing) {
    game->create();
    // Started on purpose, so that the check below shows that a failed load still leaves the world
    // stopped.
    world->start();
    game->levelAlias = "level99";
    game->makeSaveGame = false;
    game->loadLevel();
    EXPECT_EQ(lines(1).back(), "Universe::loadLevel() - Level with alias \"level99\" not exists!");
    EXPECT_EQ(world->level, nullptr);
    EXPECT_FALSE(world->isStarted());
    EXPECT_FALSE(game->makeSaveGame); // nothing was stored, the flag stays
}

TEST_F(GameTest, LoadLevelMakesTheLevelOfTheAliasAndHandsItTheRespawnAndTheTileMapFlag) {
    game->create();
    game->levelAlias = "level3";
    game->levelRespawnAlias = "respawn2";
    game->makeSaveGame = false;
    game->loadLevel(false);
    ASSERT_NE(lastLevel, nullptr);
    EXPECT_EQ(world->level, lastLevel);
    EXPECT_EQ(lastLevel->levelIndex, 3);
    EXPECT_EQ(lastLevel->respawnAlias, "respawn2");
    EXPECT_EQ(lastLevel->loads, std::vector<bool>{false});
    EXPECT_TRUE(game->makeSaveGame); // switched back on for the next load
    // Progress comes through as whole percentages.
    std::vector<double> got;
    game->eventLoadingProgress.addListener([&](const VorEvent::Args& a) { got.push_back(a[0].number()); });
    // The fraction is cut off, not rounded: 42.7 arrives as 42, where rounding would give 43.
    lastLevel->eventProgress.send({VorValue(42.7)});
    EXPECT_EQ(got, std::vector<double>{42});
}

TEST_F(GameTest, EndOfLoadingGoesToTheLoadingScreenWhileItListensElseStraightToPlay) {
    game->create();
    frame(5);
    game->levelAlias = "level3";
    game->loadLevel();
    int completed = 0;
    auto listener = game->eventLoadingComplete.addListener([&](const VorEvent::Args&) { ++completed; });
    lastLevel->eventLoaded.send();
    EXPECT_EQ(completed, 1);
    // The flow lets go of the level's progress event once loading has ended.
    EXPECT_TRUE(lastLevel->eventProgress.listeners.empty());
    EXPECT_FALSE(world->isStarted());
    // A restart or the console: nobody listens, so the flow starts play itself.
    game->eventLoadingComplete.removeListener(listener);
    // This makes a new level, so lastLevel now points to that one, and the report below comes from
    // it.
    game->loadLevel(false);
    log.clear();
    lastLevel->eventLoaded.send();
    EXPECT_TRUE(world->isStarted());
    frame(5);
    EXPECT_EQ(game->currentScreen->screenId, 4);
}

// A restart reloads without tile maps and the level reports its end twice: the play time
// stays one count of the time the world actually ran.
TEST_F(GameTest, ARestartWhoseLoadReportsTwiceCountsThePlayTimeOnce) {
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options);
    Tracker tracker;
    G::statistic = &tracker;
    // Replaces the fixture's maker with one whose levels report twice from inside a load without
    // tile maps. Each such load tries to start play two times.
    Game::levelClasses()["Level03"] = [this] {
        auto l = std::make_unique<NotedLevel>();
        l->quickReports = 2;
        lastLevel = l.get();
        return l;
    };
    game->create();
    game->levelAlias = "level3";
    game->makeSaveGame = false;
    // Nobody listens for the end of loading, so play starts within this call.
    game->loadLevel(false);
    ASSERT_TRUE(world->isStarted());
    app.advance(1000);
    world->stop(); // the pause screen
    app.advance(5000);
    world->restart();
    ASSERT_TRUE(world->isStarted());
    app.advance(250);
    world->start(false); // the pause screen's own start once it has gone
    app.advance(750);
    world->stop();
    world->stop();
    // The running stretches are 1000, 250 and 750, which add up to 2000. The 5000 spent stopped
    // does not count, and neither the extra start nor the second stop may change the sum.
    EXPECT_EQ(tracker.getStat(Tracker::PLAY_TIME), 2000);
    EXPECT_EQ(world->ID, 1);
    // The tracker is a local, so the global pointer is cleared before it goes out of scope.
    G::statistic = nullptr;
}

TEST_F(GameTest, ConsoleCommands) {
    game->create();
    run("loadlevel level3");
    EXPECT_EQ(game->levelAlias, "level3");
    // Without a second parameter the respawn alias is the word "null", not an empty string.
    EXPECT_EQ(game->levelRespawnAlias, "null");
    EXPECT_EQ(lines(4), std::vector<std::string>{"Begin loading..."});
    ASSERT_NE(lastLevel, nullptr);
    EXPECT_EQ(lastLevel->loads, std::vector<bool>{true});
    // The two parameters are separated by a comma without a space.
    run("loadlevel level3,respawn4");
    EXPECT_EQ(game->levelRespawnAlias, "respawn4");
    EXPECT_EQ(lastLevel->respawnAlias, "respawn4");
    run("loadlevel");
    run("coins");
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Incorrect parametres.", "Incorrect parametres."}));
    struct Case {
        const char* word;
        // Values above 500 are cut to 500, but negative ones pass unchanged. A word has to be a
        // number as a whole: "12abc" gives 0, not 12.
        int32_t coins;
    } cases[] = {{"100000", 500}, {"-5", -5}, {"120", 120}, {"lots", 0}, {"12abc", 0}};
    for (const auto& c : cases) {
        run(std::string("coins ") + c.word);
        EXPECT_EQ(G::numCoins, c.coins) << c.word;
    }
}

TEST_F(GameTest, CompletingTheGameOpensTheCongratulationsAndStoresProgress) {
    int stored = 0;
    Game::storeProgress = [&] { ++stored; };
    game->create();
    world->start();
    // "complete" stands where a level alias would. It stops the world, stores progress and opens
    // screen 6 instead of the loading screen.
    game->nextLevel("complete");
    frame(5);
    EXPECT_FALSE(world->isStarted());
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(game->currentScreen->screenId, 6);
    game->nextLevel("level5", "respawn2");
    frame(5);
    EXPECT_EQ(game->levelAlias, "level5");
    EXPECT_EQ(game->levelRespawnAlias, "respawn2");
    EXPECT_EQ(game->currentScreen->screenId, 3);
    // The hook refers to the local counter, and TearDown does not clear it, so it is removed here.
    Game::storeProgress = nullptr;
}

} // namespace
