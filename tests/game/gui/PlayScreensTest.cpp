/*
 * Checks the pause, game over, achievements and congratulations screens from opening to leaving,
 * together with the static helpers that format statistics, work out the score and step its count.
 * The real screen flow runs with a level loader that just counts, a backdrop that answers at once
 * and a stub main menu. Tests fill the shared Tracker and AchiController before opening a screen,
 * which takes its figures from them. Screens are built in steps over several frames, so a test
 * waits for a certain element before it examines the members.
 */
#include "ShopFixture.h"

#include "game/core/AchiController.h"
#include "game/core/Game.h"
#include "game/core/Text.h"
#include "game/core/Tracker.h"
#include "game/gui/AchiItem.h"
#include "game/gui/AchiMenu.h"
#include "game/gui/AnimatedButton.h"
#include "game/gui/BigBar.h"
#include "game/gui/CongratsMenu.h"
#include "game/gui/ControlItem.h"
#include "game/gui/GameOverMenu.h"
#include "game/gui/PauseMenu.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/StatusBar.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "game/gui/WeaponItem.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/physics/VorBody.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The menu backdrop at once: shown and hidden without a fade.
class InstantBackdrop : public BasicElement {
public:
    // The callback runs inside this call and after the flag is set, so code waiting for the
    // backdrop goes on at once and already finds it visible.
    void show(Callback c = nullptr) override {
        _visible = true;
        if (c) c();
    }
    void hide(Callback c = nullptr) override {
        _visible = false;
        if (c) c();
    }
};

// The screen flow with the level loader counted instead of run.
class CountingGame : public Game {
public:
    int loads = 0;
    // A restart shows up here as one more load, without a level being built.
    void loadLevel(bool) override { ++loads; }
};

// A screen that only says it was opened.
class OpenedScreen : public BasicMenu {
public:
    // open and the flow tests recognise a screen by this id, so it has to match the one it is
    // registered under.
    explicit OpenedScreen(int32_t id) { screenId = id; }
};

class PlayScreensTest : public ShopTest {
protected:
    // The registry of screen classes outlives a test, so it is copied before the stub main menu
    // replaces the entry, and TearDown puts the copy back. The world is stopped last, so that a
    // started world later on is the doing of the screen under test.
    void SetUp() override {
        ShopTest::SetUp();
        G::statistic = &stats;
        G::achievements = &achi;
        saved = Game::screenClasses();
        Game::screenClasses()[Game::SCREEN_MAIN_MENU] = [] { return std::make_unique<OpenedScreen>(1); };
        game = std::make_unique<CountingGame>();
        G::game = game.get();
        game->background = &backdrop;
        stage.addChild(game.get());
        world->stop();
    }
    // The game goes first, while the backdrop and the world it works with still exist. G::text is
    // tested for null before English is loaded again.
    void TearDown() override {
        game.reset();
        G::game = nullptr;
        Game::screenClasses() = saved;
        if (G::text) G::text->loadLang("en");
        ShopTest::TearDown();
    }
    // Without this call the labels carry text ids such as txt_deaths, and several tests compare
    // with those. It has to come before a screen is opened, because labels are filled as they are
    // made.
    void useTexts() {
        G::text = Text::getInstance();
        G::text->loadLang("en");
        G::getText = [](const std::string& id) { return G::text->get(id); };
    }
    // makeScreen begins the change and the frames complete it. The result is null when the current
    // screen is of another type, so callers check it before use.
    template <class T> T* open(uint32_t id) {
        game->makeScreen(id);
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == int32_t(id); });
        return dynamic_cast<T*>(game->currentScreen);
    }
    // Null also means that the button is not built yet, which makes this the usual condition for
    // waiting on a screen.
    AnimatedButton* button(BasicMenu* m, const std::string& art) {
        for (BasicElement* e : m->members)
            if (auto* b = dynamic_cast<AnimatedButton*>(e); b && b->art() == art) return b;
        return nullptr;
    }
    // The texts of the screen's labels, in the order made.
    std::vector<std::string> labels(BasicMenu* m) {
        // Tests pick these texts by index, so a label inserted before others shifts the expected
        // places.
        std::vector<std::string> out;
        for (BasicElement* e : m->members)
            if (auto* l = dynamic_cast<TextLabel*>(e)) out.push_back(l->textField->text());
        return out;
    }
    // The size of the result also serves to measure how far the building has come.
    template <class T> std::vector<T*> all(BasicMenu* m) {
        std::vector<T*> out;
        for (BasicElement* e : m->members)
            if (auto* x = dynamic_cast<T*>(e)) out.push_back(x);
        return out;
    }
    // A camera target away from the view, and the view somewhere else.
    void cameraOnABody() {
        // The world owns the body and b just borrows it. The scroll is set last, so the view
        // surely starts at (-7, -8), a place that neither centring nor a zero scroll would give.
        auto* b = world->addToLayer(std::make_unique<VorBody>(), Universe::LAYER_OBJECTS);
        b->x = 1000;
        b->y = 500;
        b->create();
        world->camera->setTarget(b);
        VorG::scroll.setPoint(-7, -8);
    }

    Tracker stats;
    AchiController achi;
    InstantBackdrop backdrop;
    std::unique_ptr<CountingGame> game;
    std::map<uint32_t, Game::ScreenClass> saved;
};

TEST_F(PlayScreensTest, StatisticsReadInTheirForms) {
    useTexts();
    struct Case {
        int callout;
        std::vector<std::pair<int32_t, int64_t>> stats;
        std::string shown;
    };
    // PLAY_TIME is in milliseconds, cut to whole seconds: 3725000 is 3600 + 120 + 5 s, or 1:02:05.
    // ACCURACY is divided by SHOTS and cut to a whole percent, so 7 of 9 (77.8) reads 77%; if
    // either is missing the value is a question mark. The 29 of 100 matters because 0.29 * 100 in
    // doubles falls just below 29 and would be cut to 28.
    const std::vector<Case> cases = {
        {1, {{Tracker::DEATHS, 1234}}, "1234"},
        {2, {{Tracker::PLAY_TIME, 3725000}}, "1:02:05"},
        {2, {{Tracker::PLAY_TIME, 59999}}, "0:00:59"},
        {2, {{Tracker::PLAY_TIME, 0}}, "0:00:00"},
        {3, {}, "?"},
        {3, {{Tracker::SHOTS, 100}}, "?"},
        {3, {{Tracker::ACCURACY, 5}}, "?"},
        {3, {{Tracker::ACCURACY, 77}, {Tracker::SHOTS, 100}}, "77%"},
        {3, {{Tracker::ACCURACY, 7}, {Tracker::SHOTS, 9}}, "77%"},
        {3, {{Tracker::ACCURACY, 29}, {Tracker::SHOTS, 100}}, "29%"},
        {5, {{Tracker::KILLS, 1234567}}, "1,234,567"},
        {6, {{Tracker::MONEY, 999}}, "999"},
        {6, {{Tracker::MONEY, 1000}}, "1,000"},
        {7, {{Tracker::HEADSHOTS, 1234}}, "1234"},
        {8, {{Tracker::OBJECTS, 45000}}, "45,000"},
    };
    for (const Case& c : cases) {
        Tracker t;
        for (auto [index, value] : c.stats)
            t.basicList[size_t(index)] = value;
        EXPECT_EQ(PauseMenu::statValue(c.callout, t), c.shown) << "callout " << c.callout;
    }
    Tracker t;
    for (int level : {2, 5, 9})
        t.trackTrophy(level);
    // The code supplies the count and a space; the total of 16 comes from the text itself.
    EXPECT_EQ(PauseMenu::statValue(4, t), "3 " + G::getText("txt_of"));
    EXPECT_EQ(PauseMenu::statValue(4, t), "3 of 16");
}

TEST_F(PlayScreensTest, ThePauseScreenShowsEightCalloutsAndTheFavouriteGun) {
    stats.basicList[Tracker::DEATHS] = 4;
    stats.trackWeapon(4);
    // Weapon 2 leads by two to one although weapon 4 was tracked first, so frame 2 of the icon is
    // the favourite's number and not its place in the order.
    stats.trackWeapon(2);
    stats.trackWeapon(2);
    auto* pause = open<PauseMenu>(Game::SCREEN_PAUSE);
    ASSERT_NE(pause, nullptr);
    // The button row is made after the callouts and the gun, so once Restart is there the elements
    // counted below are too.
    framesUntil([&] { return button(pause, "BtnRestart_mc") != nullptr; });
    std::vector<ControlItem*> callouts = all<ControlItem>(pause);
    ASSERT_EQ(callouts.size(), 8u);
    EXPECT_EQ(callouts[0]->titleText()->textField->text(), "txt_deaths");
    EXPECT_EQ(callouts[0]->valueText()->textField->text(), "4");
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(callouts[i]->sprite()->currentFrame(), int(i) + 1);
    std::vector<WeaponItem*> guns = all<WeaponItem>(pause);
    ASSERT_EQ(guns.size(), 1u);
    EXPECT_EQ(guns[0]->icon()->currentFrame(), 2);
    EXPECT_NE(button(pause, "BtnMainMenu_mc"), nullptr);
    EXPECT_NE(button(pause, "BtnResume_mc"), nullptr);
}

TEST_F(PlayScreensTest, WithoutKillsByWeaponTheGunIconStaysOnItsFirstFrame) {
    auto* pause = open<PauseMenu>(Game::SCREEN_PAUSE);
    framesUntil([&] { return !all<WeaponItem>(pause).empty(); });
    ASSERT_EQ(all<WeaponItem>(pause).size(), 1u);
    EXPECT_EQ(all<WeaponItem>(pause)[0]->icon()->currentFrame(), 1);
}

TEST_F(PlayScreensTest, ResumeStartsTheWorldWithoutAndRestartWithACameraReset) {
    struct Case {
        uint32_t screen;
        const char* button;
        bool reset;
    };
    const std::vector<Case> cases = {{Game::SCREEN_PAUSE, "BtnResume_mc", false},
                                     {Game::SCREEN_PAUSE, "BtnRestart_mc", true},
                                     {Game::SCREEN_GAME_OVER, "BtnRestart_mc", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Game::screenClassName(c.screen)) + " " + c.button);
        // One world and one game serve the three cases, so what the previous case changed is put
        // back first: the world stopped, the backdrop shown, the view away from the body.
        world->stop();
        backdrop.show();
        cameraOnABody();
        // These counters keep growing from case to case, so the checks compare differences with
        // the values taken here.
        const int32_t id = world->ID;
        const int loads = game->loads, shows = gui.shows;
        BasicMenu* screen = open<BasicMenu>(c.screen);
        ASSERT_NE(screen, nullptr);
        framesUntil([&] { return button(screen, c.button) != nullptr; });
        AnimatedButton* b = button(screen, c.button);
        ASSERT_NE(b, nullptr);
        b->onClick(b);
        // The queues only: a world update would move the camera on by itself.
        for (int n = 0; n < 200 && !(game->currentScreen == &gui && world->isStarted()); ++n)
            processor.update();
        EXPECT_EQ(game->currentScreen, &gui);
        EXPECT_TRUE(world->isStarted());
        EXPECT_FALSE(backdrop.isVisible());
        // Shown by the flow as gameplay becomes current, and by the screen once the backdrop
        // has hidden.
        EXPECT_EQ(gui.shows, shows + 2);
        EXPECT_EQ(game->loads, loads + (c.reset ? 1 : 0));
        // A restart gives the world the next ID as well as a new load; a resume leaves both alone.
        EXPECT_EQ(world->ID, id + (c.reset ? 1 : 0));
        if (c.reset) {
            // The body at (1000, 500) is brought to the middle of the view: 400 - 1000 = -600 and
            // 300 - 500 = -200. After a resume the scroll must be exactly what it was.
            EXPECT_NEAR(VorG::scroll.x, 400 - 1000, 1);
            EXPECT_NEAR(VorG::scroll.y, 300 - 500, 1);
        } else {
            EXPECT_DOUBLE_EQ(VorG::scroll.x, -7);
            EXPECT_DOUBLE_EQ(VorG::scroll.y, -8);
        }
        game->currentScreen = nullptr; // the display leaves for the next case
    }
}

TEST_F(PlayScreensTest, AHeldPauseKeyResumesOnlyOnceTheScreenIsBuilt) {
    auto* pause = open<PauseMenu>(Game::SCREEN_PAUSE);
    // Pressed once during the build and held to the end: it must do nothing at first, yet count as
    // soon as the last element stands.
    keys.keyDown(*VorKeyboard::keyCode("P"));
    // Built: the right bottom line is the last element; until then P does nothing.
    const size_t built = 3 + 4 + 1 + 8 + 1 + 5; // hints, head, figure, callouts, gun, row
    // The sum is 22, so an element added to or taken from the pause screen changes it.
    framesUntil([&] { return pause->members.size() == built; });
    ASSERT_EQ(pause->members.size(), built);
    // 0 means that no next screen has been chosen. The held key is then answered within two
    // frames.
    EXPECT_EQ(pause->nextScreen(), 0u);
    EXPECT_LE(framesUntil([&] { return pause->nextScreen() == Game::SCREEN_GAMEPLAY; }, 10), 2);
    framesUntil([&] { return game->currentScreen == &gui; });
    EXPECT_EQ(game->currentScreen, &gui);
    keys.keyUp(*VorKeyboard::keyCode("P"));
}

TEST_F(PlayScreensTest, ResumeDuringTheBuildDropsTheStepsNotYetRun) {
    auto* pause = open<PauseMenu>(Game::SCREEN_PAUSE);
    // Two of the eight callouts exist here, so many build steps are still waiting.
    framesUntil([&] { return all<ControlItem>(pause).size() == 2; });
    const size_t made = pause->members.size();
    // Called directly, since the Resume button comes after the callouts and does not exist yet.
    pause->onResume();
    // Five frames would have added elements if the waiting steps still ran, so an unchanged count
    // shows that they were dropped.
    frame(5);
    EXPECT_EQ(pause->members.size(), made);
    framesUntil([&] { return game->currentScreen == &gui; });
    EXPECT_EQ(game->currentScreen, &gui);
}

TEST_F(PlayScreensTest, TheMainMenuButtonOfThePauseScreenAsksFirst) {
    auto* pause = open<PauseMenu>(Game::SCREEN_PAUSE);
    framesUntil([&] { return button(pause, "BtnMainMenu_mc") != nullptr; });
    AnimatedButton* b = button(pause, "BtnMainMenu_mc");
    b->onClick(b);
    // The click just opens the question: the pause screen stays current and the world stopped
    // until eventYes is sent.
    ASSERT_NE(pause->popup(), nullptr);
    EXPECT_EQ(pause->popup()->line1, "txt_confirm_quit1");
    EXPECT_EQ(game->currentScreen, pause);
    EXPECT_FALSE(world->isStarted());
    pause->popup()->eventYes.send();
    framesUntil([&] { return game->currentScreen != pause; });
    // The wait also ends when there is no current screen at all, so this is checked before the id
    // is read.
    ASSERT_NE(game->currentScreen, nullptr);
    EXPECT_EQ(game->currentScreen->screenId, int32_t(Game::SCREEN_MAIN_MENU));
    EXPECT_FALSE(world->isStarted());
}

TEST_F(PlayScreensTest, GameOverTextsFollowTheCondition) {
    useTexts();
    struct Case {
        int32_t condition;
        std::string smallTitle, line1, line2;
    };
    const std::vector<Case> cases = {
        {1, "friend has died", "you did not save", "the friend"},
        {2, "capsule has been destroyed", "capsule has been", "destroyed"},
        {3, "capsule has been destroyed", "you need the capsule", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // Set before the screen is opened, because its texts depend on it. Conditions 2 and 3
        // share the small title and differ in the lines below.
        G::gameOverCondition = c.condition;
        auto* over = open<GameOverMenu>(Game::SCREEN_GAME_OVER);
        ASSERT_NE(over, nullptr);
        framesUntil([&] { return button(over, "BtnRestart_mc") != nullptr; });
        const std::vector<std::string> texts = labels(over);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0], c.smallTitle);
        EXPECT_EQ(texts[1], "game over");
        EXPECT_EQ(texts[2], c.line1);
        EXPECT_EQ(texts[3], c.line2);
        EXPECT_EQ(button(over, "BtnResume_mc"), nullptr);
        AnimatedButton* menu = button(over, "BtnMainMenu_mc");
        // Leaving also matters for the next case: open waits for the screen id, and would take the
        // old game over screen for the new one if it were still current.
        menu->onClick(menu); // straight to the main menu, no question
        framesUntil([&] { return game->currentScreen != over; });
        EXPECT_EQ(game->currentScreen->screenId, int32_t(Game::SCREEN_MAIN_MENU));
    }
}

TEST_F(PlayScreensTest, AchievementsStandInTwoColumnsWithIconOrProgress) {
    achi.updateAchievement(AchiController::SILENT_STORM); // earned (threshold 1)
    achi.updateAchievement(AchiController::HEAD_HUNTER, 25); // 50 %
    auto* screen = open<AchiMenu>(Game::SCREEN_ACHIEVEMENTS);
    ASSERT_NE(screen, nullptr);
    // Items appear over several frames, so the loop over the ids has to wait for this one.
    framesUntil([&] { return screen->item(9) != nullptr; });
    for (int32_t id = 0; id < AchiController::COUNT; ++id) {
        ASSERT_NE(screen->item(id), nullptr) << id;
        // Even ids stand in the left column and odd ones in the right, two to a row, so items 1
        // and 3 are in the same column, one row apart.
        EXPECT_EQ(screen->item(id)->x, id % 2 == 0 ? screen->item(0)->x : screen->item(1)->x);
    }
    EXPECT_LT(screen->item(0)->x, screen->item(1)->x);
    EXPECT_LT(screen->item(1)->y, screen->item(3)->y);
    AchiItem* earned = screen->item(AchiController::SILENT_STORM);
    EXPECT_EQ(earned->clip()->className(), "AchiIcon_mc");
    EXPECT_EQ(earned->clip()->currentFrame(), 2);
    // An earned achievement has no percent label; one still open has it, beside a progress clip in
    // place of the icon.
    EXPECT_EQ(earned->percent(), nullptr);
    EXPECT_EQ(earned->title()->textField->text(), "achi_silent_storm");
    AchiItem* half = screen->item(AchiController::HEAD_HUNTER);
    EXPECT_EQ(half->clip()->className(), "AchiProgress_mc");
    // The progress clip's frame follows the share reached: 0 % is frame 1 and 50 % is frame 5.
    EXPECT_EQ(half->clip()->currentFrame(), 5);
    EXPECT_DOUBLE_EQ(half->clip()->alpha, 0.3);
    AchiItem* none = screen->item(AchiController::DEMENTED_KILLER);
    EXPECT_EQ(none->clip()->currentFrame(), 1);
    ASSERT_NE(none->percent(), nullptr);
    EXPECT_EQ(none->percent()->textField->text(), "0%");
    EXPECT_EQ(none->title()->textField->text(), "achi_demented_Killer");
    EXPECT_EQ(none->description()->value(), "achi_desc_demented_Killer");
}

TEST_F(PlayScreensTest, TheScoreMultipliesByTheTrophiesFound) {
    struct Case {
        int trophies;
        int64_t kills, money, objects, shots;
        int32_t multiplier, score;
    };
    // The four counts are added, multiplied by the trophies (at least 1) and then by 0.7, and cut
    // once at the end: 1001 * 4 * 0.7 = 2802.8 gives 2802, where cutting before the multiplier
    // would give 2800. In the last case 2000000000 * 16 is held at 2147483647 before the 0.7,
    // which gives 1503238552.
    const std::vector<Case> cases = {
        {4, 1000, 1, 0, 0, 4, 2802},
        {4, 250, 250, 250, 251, 4, 2802},
        {0, 1000, 1, 0, 0, 1, 700},
        {0, 0, 0, 0, 0, 1, 0},
        {16, 1000000000, 1000000000, 0, 0, 16, 1503238552}, // held within 32 bits
    };
    for (const Case& c : cases) {
        Tracker t;
        for (int level = 1; level <= c.trophies; ++level)
            t.trackTrophy(level);
        t.basicList[Tracker::KILLS] = c.kills;
        t.basicList[Tracker::MONEY] = c.money;
        t.basicList[Tracker::OBJECTS] = c.objects;
        t.basicList[Tracker::SHOTS] = c.shots;
        EXPECT_EQ(CongratsMenu::multiplier(t), c.multiplier);
        EXPECT_EQ(CongratsMenu::score(t), c.score);
    }
}

TEST_F(PlayScreensTest, TheCountTakesItsNumberOfFrames) {
    struct Case {
        int32_t score;
        int frames;
    };
    for (Case c : std::vector<Case>{{1000, 77}, {1000000, 212}, {0, 1}, {30, 1}}) {
        int32_t current = 0;
        int frames = 0;
        bool last = false;
        while (!last && frames < 1000) {
            // countStep returns the new value, which goes back in on the next frame, and sets last
            // on the step that reaches the score. Steps grow with the score: a thousandfold score
            // takes 212 frames against 77. Scores of 0 and 30 are done in one step.
            current = CongratsMenu::countStep(current, c.score, last);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.score;
        // The last step lands exactly on the score and never runs past it.
        EXPECT_EQ(current, c.score);
    }
}

TEST_F(PlayScreensTest, TheCongratulationsCountRunsOnTheBarAndTheLabel) {
    // Integer division makes this 285714 * 10 = 2857140, and 0.7 of it at multiplier 1 is a score
    // of about two million.
    stats.basicList[Tracker::KILLS] = 2000000 / 7 * 10; // a score above the full bar
    // Hidden first, so that finding it visible after the opening is the screen's doing.
    backdrop.hide();
    auto* screen = open<CongratsMenu>(Game::SCREEN_CONGRATS);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(backdrop.isVisible()) << "the screen shows the backdrop first";
    const int32_t score = CongratsMenu::score(stats);
    EXPECT_EQ(screen->targetScore(), score);
    // The labels and the bar are built before the count begins, hence the higher limit.
    framesUntil([&] { return screen->counting(); }, 2000);
    ASSERT_TRUE(screen->counting());
    ASSERT_NE(screen->scoreLabel(), nullptr);
    const std::vector<std::string> texts = labels(screen);
    ASSERT_GE(texts.size(), 19u);
    // Index 17 depends on the order in which the labels are made. Without a trophy the multiplier
    // stays at 1, so the score is not wiped out.
    EXPECT_EQ(texts[17], "1") << "no trophy found: the multiplier reads 1";
    // A count to a million takes 212 frames, so after 30 this one must lie strictly between zero
    // and the score.
    frame(30);
    EXPECT_GT(screen->currentScore(), 0);
    EXPECT_LT(screen->currentScore(), score);
    // Both are read in the same frame, so the label may not lag behind the counter.
    EXPECT_EQ(screen->scoreLabel()->textField->text(), VorG::formatCommas(screen->currentScore()));
    framesUntil([&] { return !screen->counting(); }, 400);
    EXPECT_EQ(screen->currentScore(), score);
    EXPECT_EQ(screen->scoreLabel()->textField->text(), VorG::formatCommas(score));
    StatusBar* front = screen->bigBar()->front();
    // A score beyond the bar's range has to leave the bar on its last frame.
    EXPECT_EQ(front->frame(), front->totalFrames()) << "the bar is full";
    // The label's x is the left edge of its text, so x plus half the text width must fall on the
    // middle of the view, also for the longest number.
    EXPECT_NEAR(screen->scoreLabel()->x + screen->scoreLabel()->textField->textWidth() / 2.0, VorG::widthHalf, 1);
}

} // namespace
