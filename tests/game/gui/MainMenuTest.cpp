/*
 * Starts the game's singletons against a private store folder, opens the main menu and checks how
 * it builds, what its controls do and what survives a restart. run() and endRun() are one start
 * and one end of the game, so a test calls them in turn to have the store read again. Five target
 * screens are replaced with stubs that note their id in opened, which shows where a click led.
 * Timing is counted in frames at 35 a second, both for the controls that appear one by one and for
 * the waits after a click.
 */
#include "GuiFixture.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/SaveData.h"
#include "game/core/Text.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/AnimatedLogo.h"
#include "game/gui/MainMenu.h"
#include "game/gui/UsageBeacon.h"
#include "game/support/GameDoubles.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "vorrel/VorSoundManager.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A screen that only says it was opened.
class OpenedScreen : public BasicMenu {
public:
    OpenedScreen(int32_t id, std::vector<int32_t>* opened) : _opened(opened) { screenId = id; }
    // The base show() still runs after the id is noted, so the change of screens goes on as with a
    // real screen.
    void show(Callback callback = nullptr) override {
        _opened->push_back(screenId);
        BasicMenu::show(std::move(callback));
    }

private:
    std::vector<int32_t>* _opened;
};

// The art of a member: a button's or a logo's clip class, "" for the hint labels.
std::string artOf(BasicElement* e) {
    if (auto* b = dynamic_cast<AnimatedButton*>(e)) return b->art();
    if (auto* l = dynamic_cast<AnimatedLogo*>(e)) return l->sprite() ? l->sprite()->className() : "logo";
    return "";
}

class MainMenuTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        // The test's name and the process id keep runs side by side from sharing a store.
        dir = fs::path(::testing::TempDir()) /
              ("mainmenu_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        rt::setStoreDir(dir.string());
        // The table is reached through a static call and outlives the test, so a copy is kept for
        // TearDown to put back.
        savedScreens = Game::screenClasses();
        for (uint32_t id : {Game::SCREEN_LEVEL_MENU, Game::SCREEN_LOADING, Game::SCREEN_ACHIEVEMENTS,
                            Game::SCREEN_CREDITS, Game::SCREEN_CONTROLS_MENU})
            Game::screenClasses()[id] = [this, id] { return std::make_unique<OpenedScreen>(int32_t(id), &opened); };
        run();
    }
    void TearDown() override {
        endRun();
        if (G::text && Text::getInstance()) Text::getInstance()->loadLang("en");
        G::lang = "en";
        Game::screenClasses() = savedScreens;
        // A sender set by a test captures that test's locals and must not stay behind.
        UsageBeacon::sender = nullptr;
        rt::setStoreDir("");
        fs::remove_all(dir);
        GuiFixture::TearDown();
    }

    // A start of the game: fresh singletons, the store read, the main menu opened.
    void run() {
        wiring = std::make_unique<doubles::GameWiring>();
        sound = std::make_unique<VorSoundManager>();
        VorG::sound = sound.get();
        music = std::make_unique<Music>(&processor);
        G::music = music.get();
        save = std::make_unique<SaveData>();
        G::saveData = save.get();
        // Preferences are read before loadLang(), because reading them sets G::lang.
        save->readPreferences();
        save->readAchievements();
        save->readStatistic();
        G::text = Text::getInstance();
        G::text->loadLang(G::lang);
        G::getText = [](const std::string& id) { return G::text->get(id); };
        game = std::make_unique<Game>();
        G::game = game.get();
        // A new player is sent to level1. The alias below names another level, so a test can tell
        // whether Play replaced it.
        game->addLevel("level1", "Level01", 1);
        game->levelAlias = "level7"; // the last level played
        stage.addChild(game.get());
        game->makeScreen(Game::SCREEN_MAIN_MENU);
        menu = dynamic_cast<MainMenu*>(game->currentScreen);
        ASSERT_NE(menu, nullptr);
    }
    void endRun() {
        // The menu is a screen of the game, so the pointer is cleared before the game goes. The
        // objects are then released in the reverse order of run().
        menu = nullptr;
        game.reset();
        save.reset();
        music.reset();
        VorG::sound = nullptr;
        sound.reset();
        wiring.reset();
    }
    void click(const std::string& art) {
        AnimatedButton* b = menu->button(art);
        ASSERT_NE(b, nullptr) << art;
        // The handler is called directly, so the click needs no pointer position and no frame.
        b->onClick(b);
    }
    // 12 is the two hint lines plus the ten controls. The result is the number of frames it took.
    int buildUp() { return framesUntil([this] { return menu->members.size() == 12; }, 400); }

    fs::path dir;
    std::map<uint32_t, Game::ScreenClass> savedScreens;
    std::vector<int32_t> opened;
    std::unique_ptr<doubles::GameWiring> wiring;
    std::unique_ptr<VorSoundManager> sound;
    std::unique_ptr<Music> music;
    std::unique_ptr<SaveData> save;
    std::unique_ptr<Game> game;
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, TheTenControlsAppearOneAStepWithTheirWaits) {
    struct Step {
        std::string art;
        double waitBefore; // seconds after the control before it
    };
    const std::vector<Step> steps = {
        {"BtnTulvexMainMenu_mc", 0}, {"LogoHaldrun2TM_mc", 0.4}, {"BtnStart_mc", 0.4},      {"BtnAchievements_mc", 0.1},
        {"BtnMoreGames_mc", 0.1},    {"BtnLike_mc", 0.1},        {"BtnMenuSound_mc", 0.1},  {"BtnHelpMainMenu_mc", 0.1},
        {"BtnLang_mc", 0.1},         {"BtnAbout_mc", 0.5}};
    ASSERT_EQ(menu->members.size(), 2u); // the two hint lines
    std::vector<int> madeAt;
    for (int f = 1; f <= 200 && menu->members.size() < 12; ++f) {
        // Members are counted around a single frame, so two controls made together get the same
        // frame number and fail the gap check.
        size_t before = menu->members.size();
        frame();
        for (size_t i = before; i < menu->members.size(); ++i)
            madeAt.push_back(f);
    }
    ASSERT_EQ(menu->members.size(), 12u);
    ASSERT_EQ(madeAt.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(artOf(menu->members[i + 2]), steps[i].art) << i;
        if (i == 0) continue;
        // A wait of s seconds holds the queue s x 35 frames; the next step runs on the frame after.
        int gap = madeAt[i] - madeAt[i - 1];
        // 0.4 s is 14 frames, so the gap is 15 or 16; 0.1 s is 3.5, rounded to 4, so 5 or 6; 0.5 s
        // is 17.5, rounded to 18, so 19 or 20.
        int waitFrames = int(std::lround(steps[i].waitBefore * 35));
        EXPECT_GE(gap, waitFrames + 1) << steps[i].art;
        EXPECT_LE(gap, waitFrames + 2) << steps[i].art;
    }
    EXPECT_EQ(menu->langButton()->getLabel()->text(), "en");
    EXPECT_EQ(menu->langButton(), menu->members[10]);
    EXPECT_TRUE(menu->hints()[0]->y == 300 + 163 && menu->hints()[1]->y == 300 + 163);
}

TEST_F(MainMenuTest, PlayOpensTheLoadingScreenForANewPlayerAndTheStageMapWithASave) {
    // The stage map opens when both records are in the store; one alone still counts as a new
    // player.
    struct Case {
        bool stats, achievements;
        int32_t screen;
    } cases[] = {{false, false, 3}, {true, false, 3}, {false, true, 3}, {true, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stats) + std::to_string(c.achievements));
        endRun();
        fs::remove_all(dir);
        fs::create_directories(dir);
        run();
        if (c.stats) save->writeStatistic();
        if (c.achievements) save->writeAchievements();
        endRun();
        run(); // a new start reads what the store holds
        opened.clear();
        std::vector<std::string> beacons;
        UsageBeacon::sender = [&](const std::string& tag, const std::string&) {
            beacons.push_back(tag);
            throw std::runtime_error("offline"); // never stops the game
        };
        buildUp();
        click("BtnStart_mc");
        EXPECT_EQ(beacons.size(), 1u);
        EXPECT_EQ(menu->nextScreen(), uint32_t(c.screen));
        // 0.3 s is 10.5 frames, so after 8 no screen may have opened.
        frame(8);
        EXPECT_TRUE(opened.empty()); // 0.3 s first
        framesUntil([&] { return !opened.empty(); });
        EXPECT_EQ(opened, std::vector<int32_t>{c.screen});
        bool fresh = c.screen == 3;
        // A new player goes to level1 at respawn1. With a save the last level's alias stays, and
        // the respawn alias is the text "null".
        EXPECT_EQ(game->levelAlias, fresh ? "level1" : "level7");
        EXPECT_EQ(game->levelRespawnAlias, fresh ? "respawn1" : "null");
        EXPECT_EQ(game->makeSaveGame, !fresh);
        EXPECT_EQ(G::gameGui->allowShowGui, !fresh);
    }
}

TEST_F(MainMenuTest, PlayDuringTheBuildUpDropsTheControlsNotYetMade) {
    framesUntil([this] { return menu->button("BtnStart_mc") != nullptr; });
    ASSERT_EQ(menu->members.size(), 5u); // hints, sponsor, logo, Play
    click("BtnStart_mc");
    // The peak would rise above 5 if a control were still made after the click.
    size_t most = 0;
    // In frames, 0.3 s gives 10, the five members 2 each, and 0.2 s gives 7, so freeing takes at
    // least 27.
    int n = framesUntil([&] {
        most = std::max(most, menu->members.size());
        return menu->freed();
    });
    // 0.3 s, then the menu hides (its five members 0.05 s apart, then 0.2 s) and the loading screen opens.
    EXPECT_GE(n, 10 + 5 * 2 + 7);
    EXPECT_EQ(most, 5u);
    EXPECT_EQ(opened, std::vector<int32_t>{3});
}

TEST_F(MainMenuTest, AchievementsDuringTheBuildUpWaitsForTheRestOfIt) {
    framesUntil([this] { return menu->button("BtnAchievements_mc") != nullptr; });
    click("BtnAchievements_mc");
    // Unlike Play, this click leaves the build-up running. Five controls at 5 frames or more and
    // the last one at 19 or more make at least 44, well over 30.
    int built = buildUp();
    EXPECT_TRUE(opened.empty());
    EXPECT_GT(built, 30); // every control was made first
    EXPECT_EQ(menu->members.size(), 12u);
    int n = framesUntil([&] { return menu->freed(); });
    // then 0.3 s, then the twelve members hide 0.05 s apart and 0.2 s pass
    EXPECT_GE(n, 10 + 12 * 2 + 7);
    EXPECT_EQ(opened, std::vector<int32_t>{7});
}

TEST_F(MainMenuTest, ControlsChangeAtOnceAboutAfterAWait) {
    struct Case {
        std::string art;
        int32_t screen;
        int waitFrames;
    } cases[] = {{"BtnHelpMainMenu_mc", 10, 0}, {"BtnAbout_mc", 8, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        endRun();
        run();
        opened.clear();
        buildUp();
        click(c.art);
        // The limits come to 31 to 48 frames for the controls screen and 41 to 58 for the about
        // button, whose wait adds 10.
        int n = framesUntil([&] { return menu->freed(); });
        // the wait, then twelve members 0.05 s apart and 0.2 s
        EXPECT_GE(n, c.waitFrames + 12 * 2 + 7);
        EXPECT_LE(n, c.waitFrames + 12 * 3 + 12);
        EXPECT_EQ(opened, std::vector<int32_t>{c.screen});
    }
}

TEST_F(MainMenuTest, MuteSwitchesSoundAndMusicTogetherAndStoresNothing) {
    buildUp();
    // The flags start unequal, so a toggle that flipped each one by itself would turn the sound
    // on; the click has to set both off.
    sound->enable = false; // music on, sound off
    click("BtnMenuSound_mc");
    EXPECT_FALSE(music->enable());
    EXPECT_FALSE(sound->enable);
    AnimatedButton* off = menu->button("BtnMenuSoundOff_mc");
    ASSERT_NE(off, nullptr);
    off->onClick(off);
    EXPECT_TRUE(music->enable());
    EXPECT_TRUE(sound->enable);
    EXPECT_NE(menu->button("BtnMenuSound_mc"), nullptr);
    // Muted once more before the restart: had the toggle been stored, the new start would come up
    // muted.
    off = menu->button("BtnMenuSound_mc");
    off->onClick(off);
    // A new start restores the stored flags: the toggle wrote no "pref".
    endRun();
    run();
    EXPECT_TRUE(music->enable());
    EXPECT_TRUE(sound->enable);
    buildUp();
    EXPECT_NE(menu->button("BtnMenuSound_mc"), nullptr);
}

TEST_F(MainMenuTest, LanguageSwitchStoresTheCodeReloadsTheTextsAndSwapsTheArt) {
    buildUp();
    AnimatedButton* lang = menu->langButton();
    ASSERT_NE(lang, nullptr);
    struct Step {
        std::string code, moreGames, about, hint;
    } steps[] = {{"ru", "BtnMoreGamesRu_mc", "BtnAboutRu_mc", "Выбран русский язык"},
                 {"en", "BtnMoreGames_mc", "BtnAbout_mc", "English is selected"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.code);
        // The language button stays the same object and changes its label, while the other two are
        // looked up by the art of the new language.
        lang->onClick(lang);
        EXPECT_EQ(G::lang, s.code);
        EXPECT_EQ(lang->getLabel()->text(), s.code);
        EXPECT_EQ(G::text->get("hint_lang"), s.hint);
        EXPECT_NE(menu->button(s.moreGames), nullptr);
        EXPECT_NE(menu->button(s.about), nullptr);
        // 2 s is 70 frames: after 40 the hint must still show, after 100 it must be gone.
        frame(40);
        AnimatedLabel* hint = menu->hints()[0];
        EXPECT_TRUE(hint->visible);
        EXPECT_EQ(hint->text(), s.hint);
        frame(60); // 2 s in all, then it fades
        EXPECT_FALSE(hint->visible);
        // Stored: a new start reads the code back.
        SaveData again;
        // A value that neither step uses, so a matching code must have been read from the store.
        G::lang = "??";
        again.readPreferences();
        EXPECT_EQ(G::lang, s.code);
        // Points back at the fixture's object before the second one goes out of scope.
        G::saveData = save.get();
    }
}

TEST_F(MainMenuTest, TheLanguageHintDoesNothingOnceTheMenuIsFreed) {
    buildUp();
    // Starts the hint, so its steps are still pending when free() runs; 120 frames is longer than
    // the 70 it stays up.
    menu->langButton()->onClick(menu->langButton());
    menu->free();
    frame(120); // the hint's steps find the menu freed (sanitisers would catch a use)
    EXPECT_TRUE(menu->members.empty());
}

} // namespace
