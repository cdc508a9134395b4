/*
 * Runs the loading screen from its first line to the start of play and checks the texts it shows
 * and the order of its steps. A test sets the reports and flags for the level, puts an alias in
 * the game and opens the screen; the condition given to framesUntil then collects the progress
 * line whenever its text changes. Lines are typed out gradually, so waits compare a full line.
 * Where several cases run in a row, the world is stopped first and the main menu reopened
 * afterwards, which keeps one case from ending the waits of the next.
 */
#include "MenuFlowFixture.h"

#include "game/gui/LoadingMenu.h"
#include "game/gui/TextLabel.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using menus::MenuFlowTest;

class LoadingMenuTest : public MenuFlowTest {
protected:
    // The texts of the screen's labels, in member order.
    static std::vector<std::string> lines(LoadingMenu* screen) {
        // A line still being typed comes back as the part shown so far.
        std::vector<std::string> out;
        for (BasicElement* m : screen->members)
            if (auto* l = dynamic_cast<TextLabel*>(m)) out.push_back(l->textField->text());
        return out;
    }
    // Opens the loading screen for the level from the main menu (the backdrop stands).
    LoadingMenu* startLoading(const std::string& alias) {
        game->levelAlias = alias;
        game->makeSaveGame = false;
        return open<LoadingMenu>(Game::SCREEN_LOADING);
    }
    bool playing() const { return game->currentScreen == &hud; }
    // Frames until the screen has its n-th line typed out in full.
    void typed(LoadingMenu* screen, size_t n, const std::string& line) {
        // n counts from 1. The size is tested first, so index n - 1 is not read before that line
        // exists.
        framesUntil([&] { return lines(screen).size() >= n && lines(screen)[n - 1] == line; });
    }
};

TEST_F(LoadingMenuTest, ProgressSpinsThenReadsOkAndPlayBeginsWithTheCurtainOpeningByTheLevelsKind) {
    // The curtain kind follows the script flag; autoFadeOut decides whether the hud fades out once
    // or not at all.
    struct Case {
        bool script, autoFadeOut;
        uint32_t curtain;
    } cases[] = {{false, true, Shutter::BASIC}, {true, true, Shutter::CUT_SCENE}, {false, false, Shutter::BASIC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.script) + std::to_string(c.autoFadeOut));
        hasScript = c.script;
        hud.autoFadeOut = c.autoFadeOut;
        hud.fadeOuts = 0;
        // A world still running from the case before would satisfy isStarted() at once in the
        // waits below.
        world->stop();
        world->isCanLoadSave = false; // the start of play lets it go again
        LoadingMenu* screen = startLoading("level7");
        ASSERT_NE(screen, nullptr);

        // Every report of the level shows in the progress line with the next spinner character.
        std::vector<std::string> seen;
        framesUntil([&] {
            if (screen->progressLabel()) {
                const std::string& t = screen->progressLabel()->textField->text();
                // A text is kept when it differs from the last one, so a report that stands for
                // several frames counts once.
                if (seen.empty() || seen.back() != t) seen.push_back(t);
            }
            return level && !level->eventLoaded.listeners.empty() && screen->progressLabel() &&
                   screen->progressLabel()->textField->text().find("ok") != std::string::npos;
        });
        // The spinner has four characters and then starts again, so the fifth report, 100%, shows
        // the first one once more. Completion replaces it with "- ok".
        const std::vector<std::string> expected = {"caching... 0% |", "caching... 25% /", "caching... 50% -",
                                                   "caching... 75% \\", "caching... 100% |", "caching... 100% - ok"};
        EXPECT_EQ(seen, expected);
        ASSERT_GE(lines(screen).size(), 3u);
        EXPECT_EQ(lines(screen)[0], "please wait");
        EXPECT_EQ(lines(screen)[1], "loading stage 7");
        EXPECT_EQ(screen->progressLabel()->textField->boxWidth, 200);
        EXPECT_FALSE(playing());

        // Then the line that progress is saved, and play follows on its own.
        typed(screen, 4, "your progress is saved...");
        EXPECT_EQ(lines(screen).back(), "your progress is saved...");
        // The world may start once the backdrop has left its parent. Both are looked at during the
        // wait, as their order can no longer be seen when it has ended.
        bool startedBeforeBackdropWent = false;
        framesUntil([&] {
            if (world->isStarted() && game->background->parent()) startedBeforeBackdropWent = true;
            return world->isStarted() && playing();
        });
        EXPECT_FALSE(startedBeforeBackdropWent);
        EXPECT_TRUE(playing());
        EXPECT_FALSE(game->isVisible());
        EXPECT_TRUE(world->isCanLoadSave);
        EXPECT_EQ(level->scriptCalls, 1);
        EXPECT_EQ(hud.curtain->kind, c.curtain);
        EXPECT_EQ(hud.fadeOuts, c.autoFadeOut ? 1 : 0);
        // A listener left here would still be called by the reports of the next case.
        EXPECT_TRUE(game->eventLoadingProgress.listeners.empty());
        EXPECT_TRUE(game->eventLoadingComplete.listeners.empty());
        EXPECT_EQ(level->loads, 1);

        // Back to the menus for the next case.
        game->show();
        game->makeScreen(Game::SCREEN_MAIN_MENU);
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == 1 && game->isVisible(); });
    }
}

TEST_F(LoadingMenuTest, EdgesOfTheReports) {
    // Completion alone moves the screen on. With no report the progress label stays null and the
    // third line keeps 0%; a report of 150 is not clamped; and when the load completes inside its
    // own start, the 40 is overtaken before a frame can show it.
    struct Case {
        std::vector<double> percents;
        bool insideLoad;
        std::vector<std::string> seen; // the progress line's texts; none when no report came
    } cases[] = {
        {{}, false, {}},                                                   // the line stays at 0 %
        {{150}, false, {"caching... 150% |", "caching... 100% - ok"}},     // shown as reported
        {{40}, true, {"caching... 100% - ok"}}, // reported and completed inside the load's start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percents.size());
        percents = c.percents;
        loadedInsideLoad = c.insideLoad;
        world->stop();
        LoadingMenu* screen = startLoading("level7");
        std::vector<std::string> seen;
        framesUntil([&] {
            if (TextLabel* l = screen->progressLabel()) {
                if (seen.empty() || seen.back() != l->textField->text()) seen.push_back(l->textField->text());
            }
            return lines(screen).size() == 4 && lines(screen)[3] == "your progress is saved...";
        });
        EXPECT_EQ(seen, c.seen);
        if (c.seen.empty()) {
            EXPECT_EQ(screen->progressLabel(), nullptr);
            EXPECT_EQ(lines(screen)[2], "caching... 0%");
        }
        EXPECT_EQ(lines(screen).back(), "your progress is saved...");
        framesUntil([&] { return world->isStarted() && playing(); });
        EXPECT_TRUE(playing());
        game->show();
        game->makeScreen(Game::SCREEN_MAIN_MENU);
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == 1 && game->isVisible(); });
    }
}

TEST_F(LoadingMenuTest, AnAliasOutsideTheListStaysAtZeroAndIsLogged) {
    LoadingMenu* screen = startLoading("level99");
    frame(300);
    ASSERT_EQ(game->currentScreen, screen);
    const auto texts = lines(screen);
    // Three lines and no fourth after 300 frames mean that the load has not completed. An alias
    // that matches no level gives -1 as the stage number.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "loading stage -1");
    EXPECT_EQ(texts[2], "caching... 0%");
    EXPECT_EQ(wiring->logsWith("Level with alias \"level99\" not exists!", 1), 1u);
    EXPECT_FALSE(world->isStarted());
}

TEST_F(LoadingMenuTest, ReachedFromPlayTheBackdropFadesInBeforeTheFirstLine) {
    game->makeScreen(Game::SCREEN_GAMEPLAY);
    game->hide();
    framesUntil([&] { return game->currentScreen == &hud && !game->background->parent(); });
    game->levelAlias = "level7";
    game->makeScreen(Game::SCREEN_LOADING);
    // Taken while the screen is still waiting, because the frames before and during the switch are
    // what this test watches.
    auto* screen = dynamic_cast<LoadingMenu*>(game->waitingScreen());
    ASSERT_NE(screen, nullptr);
    // -1 means not seen yet. The loop ends at the first line, so a line that beats the backdrop
    // leaves backdropFullAt at -1 and fails the first check; both in the same frame fail the
    // second.
    int firstLineAt = -1, backdropFullAt = -1;
    for (int f = 0; f < 200 && firstLineAt < 0; ++f) {
        frame();
        if (backdropFullAt < 0 && game->background->parent() && game->background->alpha == 1 && game->isVisible())
            backdropFullAt = f;
        if (!lines(screen).empty()) firstLineAt = f;
    }
    ASSERT_GE(backdropFullAt, 0);
    EXPECT_GT(firstLineAt, backdropFullAt);
}

// With HALDRUN2_PICTURES set to a folder, the screen at mid-progress is written there.
TEST_F(LoadingMenuTest, PictureAtMidProgress) {
    const char* folder = std::getenv("HALDRUN2_PICTURES");
    if (!folder) GTEST_SKIP() << "HALDRUN2_PICTURES not set";
    // The list holds 50, the report that the wait below stops on.
    percents = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    LoadingMenu* screen = startLoading("level7");
    framesUntil([&] { return screen->progressLabel() && screen->progressLabel()->textField->text().find("50%") != std::string::npos; });
    percents.clear();
    rt::Bitmap picture(800, 600);
    stage.compose(picture);
    ASSERT_TRUE(picture.savePng(std::string(folder) + "/loading-mid-progress.png"));
}

} // namespace
