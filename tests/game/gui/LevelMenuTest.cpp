/*
 * Opens the stage map through the menu flow and checks what it builds, which parts are lit and
 * where its clicks lead. Saved progress is set before the map is opened, since the lights follow
 * from it; frames then run until the build-up has ended, and the lights are compared as strings of
 * 0 and 1. A test that opens the map again goes through the main menu first, so that the map is
 * built afresh.
 */
#include "MenuFlowFixture.h"

#include "game/core/Tracker.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/LevelArrow.h"
#include "game/gui/LevelMenu.h"
#include "game/gui/LoadingMenu.h"
#include "game/gui/PopupConfirm.h"
#include "runtime/MovieClip.h"

#include <string>
#include <vector>

namespace {

using menus::MenuFlowTest;

class LevelMenuTest : public MenuFlowTest {
protected:
    // Overwrites whatever a test left in availableLevels, and does so before the screen is opened.
    LevelMenu* openMap(int32_t available) {
        save->availableLevels = available;
        LevelMenu* map = open<LevelMenu>(Game::SCREEN_LEVEL_MENU);
        EXPECT_NE(map, nullptr);
        return map;
    }
    // Frames until the whole map is made: the last decoration line closes the build-up.
    void buildUp(LevelMenu* map) {
        // Both conditions must hold before the extra frames start. Those let the alphas settle at
        // exactly 0.5 or 1, which the light strings compare without tolerance.
        framesUntil([&] { return map->tm()->size() == 0 && map->button("BtnHelpLevelMenu_mc"); }, 600);
        frame(30); // the last fades
    }
    // Gives the first button with this art, or null until the popup has built it, so callers wait
    // for a non-null result before they click.
    static AnimatedButton* yesOf(PopupConfirm* p) {
        for (BasicElement* m : p->members())
            if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == "BtnYes_mc") return b;
        return nullptr;
    }
    static AnimatedButton* noOf(PopupConfirm* p) {
        for (BasicElement* m : p->members())
            if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == "BtnNo_mc") return b;
        return nullptr;
    }
    // Lit stages and arrows as strings of 0 and 1, stage 1 / arrow 1 first.
    static std::string litStages(LevelMenu* map) {
        std::string s;
        for (int n = 1; n <= 16; ++n) {
            // A '?' marks a missing button or a mix of flag and alpha, such as one still fading,
            // so a half-built map cannot match an expected string.
            AnimatedButton* b = map->stageButton(n);
            s += b && b->enable() && b->alpha == 1 ? '1' : b && !b->enable() && b->alpha == 0.5 ? '0' : '?';
        }
        return s;
    }
    static std::string litArrows(LevelMenu* map) {
        std::string s;
        for (int n = 1; n <= 15; ++n) {
            LevelArrow* a = map->arrow(n);
            s += a && a->enable() && a->alpha == 1 ? '1' : a && !a->enable() && a->alpha == 0.5 ? '0' : '?';
        }
        return s;
    }
};

TEST_F(LevelMenuTest, StagesAndArrowsLightAsFarAsTheUnlockedLevels) {
    // With n levels unlocked, stages 1 to n and arrows 1 to n - 1 are lit: 5 gives five stages and
    // four arrows, and 1 lights no arrow, since arrow k stands between stages k and k + 1.
    struct Case {
        int32_t available;
        std::string stages, arrows;
    } cases[] = {
        {1, "1000000000000000", "000000000000000"},
        {5, "1111100000000000", "111100000000000"},
        {16, "1111111111111111", "111111111111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        LevelMenu* map = openMap(c.available);
        buildUp(map);
        EXPECT_EQ(litStages(map), c.stages);
        EXPECT_EQ(litArrows(map), c.arrows);
        // A dim stage is deaf.
        if (c.available < 16) {
            EXPECT_FALSE(map->stageButton(16)->mouseEnabled);
        }
        game->makeScreen(Game::SCREEN_MAIN_MENU);
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == 1; });
    }
}

TEST_F(LevelMenuTest, ThePathWindsByItsTableAndEachStageShowsItsNumber) {
    LevelMenu* map = openMap(3);
    buildUp(map);
    // Path order: stage, arrow, stage ... arrow 15, stage 16.
    const auto& path = map->buttons();
    // 16 stages with 15 arrows between them. Even indexes are stages and odd ones arrows, both
    // tagged i / 2 + 1: index 12 is stage 7, 13 is arrow 7, 30 is stage 16.
    ASSERT_EQ(path.size(), 31u);
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i].kind, i % 2 ? LevelMenu::ARR : LevelMenu::BTN) << i;
        EXPECT_EQ(path[i].tag, int32_t(i / 2 + 1)) << i;
    }
    // Neighbouring stages lie 84 apart across or 65 apart down: 190 + 3 x 84 = 442 takes stage 1
    // to stage 4, and stage 5 is 65 higher, at y 196.
    struct Spot {
        int32_t stage;
        double x, y;
    } corners[] = {{1, 190, 261}, {4, 442, 261}, {5, 442, 196}, {7, 610, 196}, {9, 610, 326},
                   {12, 358, 326}, {13, 358, 391}, {15, 190, 391}, {16, 190, 326}};
    for (const Spot& s : corners) {
        AnimatedButton* b = map->stageButton(s.stage);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->x, s.x) << s.stage;
        EXPECT_EQ(b->y, s.y) << s.stage;
        EXPECT_EQ(b->getLabel(0)->text(), std::to_string(s.stage));
        EXPECT_EQ(b->getLabel(1)->text(), "stage");
    }
    // The frame names do not follow the direction of travel across: arrow 1, where x grows, stands
    // on LEFT, and arrow 9, where x falls, on RIGHT. UP and DOWN do match the change in y.
    struct Turn {
        int32_t tag;
        int frame;
    } turns[] = {{1, LevelArrow::LEFT}, {4, LevelArrow::UP}, {7, LevelArrow::DOWN}, {9, LevelArrow::RIGHT},
                 {12, LevelArrow::DOWN}, {15, LevelArrow::UP}};
    for (const Turn& t : turns)
        EXPECT_EQ(map->arrow(t.tag)->sprite()->currentFrame(), t.frame) << t.tag;
    EXPECT_EQ(map->arrow(16), nullptr);
    EXPECT_EQ(map->arrow(7)->x, 606);
    EXPECT_EQ(map->arrow(7)->y, 222);
}

TEST_F(LevelMenuTest, AFoundTrophyShowsItsArtAlsoOnALockedStage) {
    // The list counts from 0 and is filled before the map is opened. Stage 3 stays locked here,
    // which shows that the trophy art does not depend on the lock.
    G::statistic->trophyList[2] = 1; // stage 3
    G::statistic->trophyList[0] = 1; // stage 1
    LevelMenu* map = openMap(1);
    buildUp(map);
    EXPECT_EQ(map->stageButton(1)->art(), "BtnStageTrophy_mc");
    EXPECT_EQ(map->stageButton(2)->art(), "BtnStage_mc");
    EXPECT_EQ(map->stageButton(3)->art(), "BtnStageTrophy_mc");
    EXPECT_FALSE(map->stageButton(3)->enable());
    EXPECT_EQ(map->stageButton(3)->alpha, 0.5);
}

TEST_F(LevelMenuTest, AStageChosenDuringTheBuildUpOpensTheLoadingScreenAndTheRestIsNeverMade) {
    LevelMenu* map = openMap(16);
    framesUntil([&] { return map->stageButton(7) != nullptr; });
    // Taken as soon as stage 7 exists; a later change in this count means the build-up went on
    // after the click.
    size_t made = map->members.size();
    click(map->stageButton(7));
    ASSERT_NE(game->waitingScreen(), nullptr);
    EXPECT_EQ(game->waitingScreen()->screenId, int32_t(Game::SCREEN_LOADING));
    EXPECT_EQ(game->levelAlias, "level7");
    EXPECT_EQ(game->levelRespawnAlias, "respawn1");
    EXPECT_FALSE(game->makeSaveGame);
    EXPECT_TRUE(hud.allowShowGui);
    // Until the map is freed nothing more is made on it.
    bool moreMade = false;
    framesUntil([&] {
        // Freed is tested first, so that what freeing does to the member list is not taken for new
        // members.
        if (map->freed()) return true;
        if (map->members.size() != made || map->stageButton(8)) moreMade = true;
        return false;
    });
    EXPECT_FALSE(moreMade);
    framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == 3; });
    ASSERT_NE(game->currentScreen, nullptr);
    EXPECT_EQ(game->currentScreen->screenId, int32_t(Game::SCREEN_LOADING));
}

TEST_F(LevelMenuTest, ClearingSavesAsksFirstThenLeavesOnlyStageOneLitAndTheTrophiesAsTheyWere) {
    G::statistic->trophyList[3] = 1;
    save->writeStatistic(); // something in the store
    save->writeAchievements();
    const bool existed = save->isExistsSaveData();
    LevelMenu* map = openMap(6);
    buildUp(map);

    click(map->button("BtnClearSaves_mc"));
    PopupConfirm* popup = map->popup();
    ASSERT_NE(popup, nullptr);
    framesUntil([&] { return noOf(popup) != nullptr; });
    click(noOf(popup));
    frame(20);
    EXPECT_EQ(map->popup(), nullptr);
    EXPECT_EQ(litStages(map), "1111110000000000");
    EXPECT_FALSE(save->cookie.read("stats").is_null());

    click(map->button("BtnClearSaves_mc"));
    popup = map->popup();
    ASSERT_NE(popup, nullptr);
    framesUntil([&] { return yesOf(popup) != nullptr; });
    click(yesOf(popup));
    // The lights are compared on the same map object, so clearing has to relight it in place. The
    // trophy art stays because trophyList keeps its entry.
    EXPECT_EQ(save->availableLevels, 1);
    EXPECT_TRUE(save->cookie.read("stats").is_null());
    EXPECT_EQ(litStages(map), "1000000000000000");
    EXPECT_EQ(litArrows(map), "000000000000000");
    EXPECT_EQ(map->stageButton(4)->art(), "BtnStageTrophy_mc");
    EXPECT_EQ(G::statistic->trophyList[3], 1); // memory keeps it
    EXPECT_EQ(save->isExistsSaveData(), existed); // Play keeps opening the stage map

    // The next visit shows the same.
    game->makeScreen(Game::SCREEN_MAIN_MENU);
    framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == 1; });
    // Opened directly, because openMap() would overwrite availableLevels and hide what clearing
    // left there.
    map = open<LevelMenu>(Game::SCREEN_LEVEL_MENU);
    buildUp(map);
    EXPECT_EQ(litStages(map), "1000000000000000");
    EXPECT_EQ(map->stageButton(4)->art(), "BtnStageTrophy_mc");
}

TEST_F(LevelMenuTest, TheBottomButtonsLeadToTheMainMenuAndTheControls) {
    struct Case {
        const char* art;
        int32_t screen;
    } cases[] = {{"BtnMainMenu_mc", 1}, {"BtnHelpLevelMenu_mc", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        LevelMenu* map = openMap(2);
        buildUp(map);
        EXPECT_EQ(map->button(c.art)->hint.value_or(""), c.screen == 1 ? "main menu" : "configure controls");
        click(map->button(c.art));
        // The click sets the target; the change of screen follows some frames later.
        EXPECT_EQ(map->nextScreen(), uint32_t(c.screen));
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == c.screen; });
        ASSERT_NE(game->currentScreen, nullptr);
        EXPECT_EQ(game->currentScreen->screenId, c.screen);
    }
}

} // namespace
