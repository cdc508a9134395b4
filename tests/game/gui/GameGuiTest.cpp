/*
 * Drives a GameGui through whole sequences by calling its public methods, stepping frames and
 * checking opacity, position, parents and callbacks in between. The fixture first builds the
 * services the display works with, points the G and VorG globals at them, then makes the display
 * and puts it on the stage. A fresh display starts with its layer at alpha 0 behind a closed
 * curtain, so tests that need the state of play call play() first. Timing is checked by counting
 * frames at 35 a second, which ties many expected numbers to the fade speeds. TearDown undoes the
 * wiring, since the globals outlive each test.
 */
#include "GuiFixture.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Media.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Text.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/BigBar.h"
#include "game/gui/BossBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/GuiButton.h"
#include "game/gui/HealthBar.h"
#include "game/gui/HelpPointer.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/Motivator.h"
#include "game/gui/PopupNewMission.h"
#include "game/gui/PopupRespawn.h"
#include "game/gui/Shutter.h"
#include "game/gui/StatusBar.h"
#include "game/gui/TextGui.h"
#include "game/gui/TextLabel.h"
#include "game/gui/WeaponBar.h"
#include "runtime/Mixer.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/TextField.h"
#include "vorrel/VorObject.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The screen flow, telling which screens were asked for.
class ScreenLog : public Game {
public:
    std::vector<uint32_t> made;
    // Records the id without building a screen or calling the base, so the same display stays
    // current and a test can go on after asking for pause, help or game over.
    void makeScreen(uint32_t id) override { made.push_back(id); }
};

// Owns the services that the globals point to as raw pointers. A test that changes a global itself
// has to put it back if it goes on using it.
class GameGuiTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        // The test's name and the process id make the folder unique, so tests run in parallel
        // processes do not read each other's stored preferences.
        dir = fs::path(::testing::TempDir()) /
              ("gamegui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        // A folder left by an earlier run with the same process id would bring old preferences
        // along.
        fs::remove_all(dir);
        fs::create_directories(dir);
        rt::setStoreDir(dir.string());
        G::reset();
        VorG::keys = &keys;
        rt::Mixer::setCurrent(&mixer);
        VorSoundManager::masterVolume = 1;
        sound = std::make_unique<VorSoundManager>();
        // Each clip is twenty seconds of silence, RATE x 20 zero samples. That outlasts the
        // longest wait in which plays are counted, about 6.7 s in the achievement test, where the
        // first play is still counted beside the second.
        for (const std::string* id : {&Media::ACHIEVEMENT, &Media::MOTI_DOUBLE_KILL, &Media::MOTI_TRIPLE_KILL,
                                      &Media::MOTI_MULTI_KILL, &Media::MOTI_MEGA_KILL})
            sound->addSound(*id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        VorG::sound = sound.get();
        music = std::make_unique<Music>(&processor);
        G::music = music.get();
        G::controls = &controls;
        G::text = Text::getInstance();
        G::text->loadLang("en");
        // Captures nothing and looks G::text up at each call, so it follows whatever text object
        // the global holds at that moment.
        G::getText = [](const std::string& id) { return G::text->get(id); };
        save = std::make_unique<SaveData>();
        G::saveData = save.get();
        game = std::make_unique<ScreenLog>();
        G::game = game.get();
        physics = std::make_unique<VorPhysicsManager>();
        physics->pause = false;
        VorG::physics = physics.get();
        // Made after the globals above are set, and announced in G::gameGui only once it is
        // complete.
        gui = std::make_unique<GameGui>(GameGui::Display{});
        G::gameGui = gui.get();
        stage.addChild(gui.get());
    }
    void TearDown() override {
        // The display goes first, while the sound, music, save data and physics it was used with
        // still exist. The services follow in the reverse of the order they were made in.
        gui.reset();
        VorG::physics = nullptr;
        physics.reset();
        game.reset();
        save.reset();
        music.reset();
        VorG::sound = nullptr;
        sound.reset();
        rt::Mixer::setCurrent(nullptr);
        VorG::keys = nullptr;
        // The text object comes from getInstance() and is shared between tests, so its language is
        // put back to English. This goes through G::text and therefore comes before G::reset().
        if (G::text) G::text->loadLang("en");
        G::reset();
        rt::setStoreDir("");
        fs::remove_all(dir);
        GuiFixture::TearDown();
    }
    // The display shown and the curtain open, as in play.
    void play() {
        // The layer's fade and the curtain run at the same time; both are waited for, since either
        // may finish last.
        gui->show();
        shutterOpen();
        framesUntil([&] { return gui->hiddenLayer()->alpha == 1; });
        // A fatal assertion in a helper only leaves the helper, not the test that called it, so a
        // failure here is reported but the test body still runs on.
        ASSERT_EQ(gui->hiddenLayer()->alpha, 1);
    }
    void shutterOpen() {
        bool open = false;
        // Waits for the curtain's own callback instead of a fixed number of frames, so tests do
        // not depend on how long the opening takes.
        gui->shutter->hide([&] { open = true; });
        framesUntil([&] { return open; });
    }
    int plays(const std::string& id) const {
        // Counts entries in the manager's list that carry this key. The list can hold null slots,
        // hence the check before the key is read.
        int n = 0;
        for (VorSound* s : sound->members)
            n += s && s->key == id;
        return n;
    }
    void press(const char* key) {
        // Down and up come without a frame between them, so whatever the key does must happen in
        // the event itself. The name must be one that VorKeyboard knows, because the result is
        // dereferenced unchecked.
        keys.keyDown(*VorKeyboard::keyCode(key));
        keys.keyUp(*VorKeyboard::keyCode(key));
    }

    fs::path dir;
    VorKeyboard keys;
    rt::Mixer mixer;
    std::unique_ptr<VorSoundManager> sound;
    std::unique_ptr<Music> music;
    PlayerController controls;
    std::unique_ptr<SaveData> save;
    std::unique_ptr<ScreenLog> game;
    std::unique_ptr<VorPhysicsManager> physics;
    std::unique_ptr<GameGui> gui;
};

TEST_F(GameGuiTest, OneWholeDisplayStackedAsDrawnWithItsButtonsInARow) {
    // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows for
    // the outer check to see the exception.
    EXPECT_THROW(
        {
            try {
                GameGui second{GameGui::Display{}};
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "ERROR: GameGui is a singleton, please use getInstance() method.");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(GameGui::instance(), gui.get());
    EXPECT_EQ(GameGui::getInstance(), gui.get());
    EXPECT_EQ(gui->screenId, 4);

    auto className = [](rt::DisplayObject* o) {
        auto* clip = dynamic_cast<rt::MovieClip*>(o);
        return clip ? clip->className() : std::string();
    };
    // Six children are the resting state: fade, damage flash, layer, white screen's holder, help
    // pointer, curtain. Popups and combo texts are added from index 6 upwards, which is why other
    // tests use 6 as the count when none is left.
    ASSERT_EQ(gui->numChildren(), 6);
    EXPECT_EQ(className(gui->getChildAt(0)), "FadeDefault_mc");
    EXPECT_EQ(gui->getChildAt(1), gui->damageFlash());
    EXPECT_EQ(className(gui->damageFlash()), "FadeDamage_mc");
    EXPECT_EQ(gui->getChildAt(2), gui->hiddenLayer());
    EXPECT_EQ(gui->getChildAt(4), gui->helpPointer());
    EXPECT_EQ(gui->getChildAt(5), gui->shutter);
    EXPECT_EQ(gui->hiddenLayer()->alpha, 0);
    EXPECT_TRUE(gui->shutter->isVisible()); // closed

    // quality, sound, music, pause, help at y 32, every look one of DISABLE_FIERING.
    GuiButton* row[] = {gui->btnQuality, gui->btnSound, gui->btnMusic, gui->btnPause, gui->btnHelp};
    // The buttons stand 23 apart: 664, 687, 710, 733, 756. Moving one means moving those after it.
    const double xs[] = {664, 687, 710, 733, 756};
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_NE(row[i], nullptr);
        EXPECT_EQ(row[i]->parent(), gui->hiddenLayer());
        EXPECT_EQ(row[i]->x, xs[i]);
        EXPECT_EQ(row[i]->y, 32);
        const auto& names = GameGui::DISABLE_FIERING;
        EXPECT_NE(std::find(names.begin(), names.end(), row[i]->sprite()->className()), names.end());
    }
    // The white screen's holder lies between the layer and the pointer, the popups on top.
    gui->showFade();
    // The white screen is a child of the holder at index 3, so attaching or detaching it does not
    // shift the indices of its neighbours.
    EXPECT_EQ(gui->whiteScreen()->parent(), gui->getChildAt(3));
    gui->showPopupRespawn();
    gui->showMotivator("moti_headshot");
    EXPECT_EQ(gui->getChildAt(6), gui->popupRespawn());
    EXPECT_EQ(gui->getChildAt(7), gui->motivators().back());
}

TEST_F(GameGuiTest, ShowFadesTheLayerInOnlyWhileAllowedAndCallsBackTheFrameAfter) {
    int shown = 0;
    // A show refused by this flag is not kept for later: after twenty frames neither the callback
    // nor the fade has happened, and the caller must ask again.
    gui->allowShowGui = false;
    gui->show([&] { ++shown; });
    frame(20);
    EXPECT_EQ(shown, 0); // dropped
    EXPECT_EQ(gui->hiddenLayer()->alpha, 0);

    gui->allowShowGui = true;
    gui->show([&] { ++shown; });
    frame();
    EXPECT_EQ(shown, 1); // not waiting for the fade
    EXPECT_LT(gui->hiddenLayer()->alpha, 1);
    // A hide asked for during the fade-in starts when it has finished: 0.25 s each way.
    int hidden = 0;
    // The callback of a hide comes one frame later, although the fade-in is still running and the
    // fade-out has not begun. Code in that callback cannot assume that the layer is already
    // invisible.
    gui->hide([&] { ++hidden; });
    frame();
    EXPECT_EQ(hidden, 1);
    int in = framesUntil([&] { return gui->hiddenLayer()->alpha == 1; });
    int out = framesUntil([&] { return gui->hiddenLayer()->alpha == 0; });
    // The two ones are the frames already stepped since show(), one before the hide and one after
    // it; 8.75 steps round up to 9 whole frames.
    EXPECT_EQ(1 + 1 + in, 9); // 8 x elapsed a frame: 1 / (8 x 0.5 / 35) = 8.75
    EXPECT_EQ(out, 9);
    EXPECT_FALSE(gui->hiddenLayer()->visible);
}

TEST_F(GameGuiTest, TheFlowAskingTwiceWhileTheDisplayHidesGetsOneCallback) {
    // A new screen asked for while the display still hides: the flow hides it again with its
    // callback, which frees whatever is current; it must run once.
    std::vector<std::string> calls;
    gui->hide([&] { calls.push_back("first"); });
    gui->hide([&] { calls.push_back("second"); });
    // A hide without a callback must not clear the one that waits, or the flow that asked for it
    // would stall.
    gui->hide(); // no callback: the pending one stays
    frame(5);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // The slot is empty once its callback has run, so a later hide works anew, even though the
    // layer is already hidden.
    gui->hide([&] { calls.push_back("third"); });
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third"}));
}

TEST_F(GameGuiTest, EscapeHeldClosesTheCurtainOnceAndOpensThePauseOnce) {
    play();
    // A value of 0.1 out of 1 raises the flash to 0.9. After the 35 frames below it is still near
    // 0.9 x 0.95^35 = 0.15, so the flash is visible when the pause screen has long been asked for.
    gui->showDamage(0.1, 1); // a hit just before: the pause does not wait for the flash
    int closedAt = -1;
    for (int f = 1; f <= 35; ++f) { // a second of Escape held: the world calls every frame
        gui->onClickPause();
        frame();
        // Keeps the first frame on which a screen was asked for; the loop runs on past it to prove
        // that further calls add no second request.
        if (closedAt < 0 && !game->made.empty()) closedAt = f;
    }
    EXPECT_EQ(game->made, std::vector<uint32_t>{Game::SCREEN_PAUSE});
    EXPECT_GE(closedAt, 26);
    EXPECT_LE(closedAt, 28);
    EXPECT_TRUE(gui->damageFlash()->visible);
    EXPECT_EQ(gui->hiddenLayer()->alpha, 0);

    // Help and game over the same way, each once.
    shutterOpen();
    // Empties the log so that the last check sees just the help and game over requests. The
    // curtain is opened before each of them, because the request before left it closed.
    game->made.clear();
    for (int f = 0; f < 40; ++f) {
        gui->onClickHelp();
        frame();
    }
    shutterOpen();
    for (int f = 0; f < 40; ++f) {
        gui->gameOver();
        frame();
    }
    EXPECT_EQ(game->made, (std::vector<uint32_t>{Game::SCREEN_CONTROLS_MENU, Game::SCREEN_GAME_OVER}));
}

TEST_F(GameGuiTest, SeventeenCombosStandInRowsFrom500To200AndWrap) {
    std::vector<double> rows;
    for (int i = 0; i < 17; ++i) {
        gui->showMotivator("moti_headshot");
        // The row is read right after the text is made, before a frame can move it.
        rows.push_back(gui->motivators().back()->y);
        frame();
    }
    std::vector<double> expected;
    for (int i = 0; i < 16; ++i)
        expected.push_back(500 - 20 * i);
    // Sixteen rows reach from 500 up to 500 - 20 x 15 = 200; the seventeenth text starts again at
    // 500.
    expected.push_back(500);
    EXPECT_EQ(rows, expected);
    for (Motivator* m : gui->motivators()) {
        EXPECT_GE(m->x, 30);
        EXPECT_EQ(m->text(), "headshot!");
    }
    // Rows keep climbing while any text is on screen.
    framesUntil([&] { return gui->motivators().size() == 1; }, 300);
    // The text left is the seventeenth, in row 500, so the next takes 480 although the rows above
    // are free again. The counter goes by texts made, not by free places.
    ASSERT_EQ(gui->motivators().size(), 1u);
    gui->showMotivator("moti_headshot");
    EXPECT_EQ(gui->motivators().back()->y, 480);
    // Once all are gone the next starts at the bottom row.
    framesUntil([&] { return gui->motivators().empty(); }, 300);
    // The count falls back to 0 when the list runs empty, which sends the next text to 500.
    EXPECT_EQ(gui->motiCount(), 0);
    gui->showMotivator("moti_headshot");
    EXPECT_EQ(gui->motivators().back()->y, 500);
    // clearMoti frees them all at once.
    gui->showMotivator("moti_headshot");
    gui->clearMoti();
    EXPECT_TRUE(gui->motivators().empty());
    // Back to the six fixed children, so the texts left the display as well as the list.
    EXPECT_EQ(gui->numChildren(), 6);
    gui->showMotivator("moti_headshot");
    EXPECT_EQ(gui->motivators().back()->y, 500);
}

TEST_F(GameGuiTest, FourKillCombosPlayTheirSounds) {
    const std::string ids[] = {"moti_double_kill", "moti_triple_kill", "moti_multi_kill", "moti_mega_kill",
                               "moti_headshot", "moti_awesome_action"};
    for (const std::string& id : ids)
        gui->showMotivator(id);
    for (const std::string* s : {&Media::MOTI_DOUBLE_KILL, &Media::MOTI_TRIPLE_KILL, &Media::MOTI_MULTI_KILL,
                                 &Media::MOTI_MEGA_KILL})
        EXPECT_EQ(plays(*s), 1) << *s;
    // Four sounds in all for six texts: the headshot and the awesome action made none.
    EXPECT_EQ(int(std::count_if(sound->members.begin(), sound->members.end(), [](VorSound* s) { return s; })), 4);
    EXPECT_EQ(gui->motivators()[0]->text(), "double kill!");
}

TEST_F(GameGuiTest, TwoAchievementsComeOneAfterTheOther) {
    play();
    // The first popup is up as soon as the call returns, because the layer is fully shown; the
    // second goes into the waiting list and is counted by waitingMissions().
    gui->popupAchievement(3);
    gui->popupAchievement(5);
    PopupNewMission* first = gui->popupMission();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->achievement(), 3);
    EXPECT_EQ(first->x, 34);
    EXPECT_EQ(first->y, 600 - 74);
    EXPECT_EQ(first->parent(), gui.get());
    EXPECT_TRUE(gui->isNewMission);
    EXPECT_EQ(plays(Media::ACHIEVEMENT), 1);
    EXPECT_EQ(gui->waitingMissions(), 1);
    // The first stays up about 6.7 s; the second comes when it has gone, never both at
    // once (popups are looked at by their achievement: the first one's memory may be the
    // second's).
    auto popupsShown = [&] {
        int n = 0;
        for (int i = 0; i < gui->numChildren(); ++i)
            n += dynamic_cast<PopupNewMission*>(gui->getChildAt(i)) != nullptr;
        return n;
    };
    int f = 0;
    // The limit of 400 frames, over 11 s, ends the loop if the second popup does not come. The
    // achievement number is compared because a new popup may get the old one's address.
    while (gui->popupMission()->achievement() == 3 && f < 400) {
        EXPECT_EQ(popupsShown(), 1) << f;
        frame();
        ++f;
    }
    // The tolerance of 0.15 s allows 230 to 239 frames.
    EXPECT_NEAR(f / 35.0, 6.7, 0.15);
    EXPECT_EQ(popupsShown(), 1);
    EXPECT_EQ(gui->popupMission()->achievement(), 5);
    EXPECT_EQ(gui->popupMission()->parent(), gui.get());
    // The flag stays set through the change from one popup to the next, since another mission is
    // now on screen.
    EXPECT_TRUE(gui->isNewMission);
    EXPECT_EQ(gui->waitingMissions(), 0);
    EXPECT_EQ(plays(Media::ACHIEVEMENT), 2);
}

TEST_F(GameGuiTest, AnAchievementWaitsWhileTheDisplayIsHidden) {
    gui->popupAchievement(1); // hero dead, display faded out
    // A hundred frames with the layer at alpha 0: the achievement is neither shown nor lost.
    frame(100);
    EXPECT_EQ(gui->popupMission(), nullptr);
    gui->show();
    int f = framesUntil([&] { return gui->popupMission() != nullptr; });
    EXPECT_EQ(gui->hiddenLayer()->alpha, 1);
    EXPECT_EQ(f, 10); // the fade in, then the waiting task's turn
    EXPECT_EQ(plays(Media::ACHIEVEMENT), 1);
}

TEST_F(GameGuiTest, DamageFlashRisesByTheShareLostAndFadesOutBelowOnePercent) {
    // The result is before + (1 - value / max), with the share lost held between 0 and 1 and the
    // sum at most 1. So 60 of 100 gives 0.4, and 0.5 + 0.75 stops at 1. Health above the maximum
    // does not lower the flash, health below zero counts as all lost, and so does a maximum of 0,
    // where a plain division would have no usable result.
    struct Case {
        double before, value, max, after;
    } cases[] = {{0, 0.75, 1, 0.25}, {0, 0, 1, 1}, {0, -3, 1, 1},     {0.5, 0.25, 1, 1},
                 {0.2, 1, 1, 0.2},   {0.2, 1.5, 1, 0.2}, {0, 60, 100, 0.4}, {0.3, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.max));
        gui->damageFlash()->alpha = c.before;
        gui->showDamage(c.value, c.max);
        EXPECT_NEAR(gui->damageFlash()->alpha, c.after, 1e-12);
        EXPECT_TRUE(gui->damageFlash()->visible);
    }
    gui->damageFlash()->alpha = 0;
    gui->showDamage(0, 1);
    // Opacity shrinks by a factor of 0.95 a frame. From 1 it is 0.0104 after 89 frames and 0.0099
    // after 90, so the ninetieth is the first below one percent; there the flash is hidden and set
    // to exactly 0.
    frame(89);
    EXPECT_TRUE(gui->damageFlash()->visible);
    EXPECT_GE(gui->damageFlash()->alpha, 0.01);
    frame();
    EXPECT_FALSE(gui->damageFlash()->visible);
    EXPECT_EQ(gui->damageFlash()->alpha, 0);
    // A new hit restarts the fade from its own opacity.
    gui->showDamage(0.5, 1);
    frame(10);
    gui->showDamage(0.5, 1);
    // Ten frames take 0.5 down to 0.299, and the second hit adds its 0.5 to that: 0.799. The
    // remaining opacity is neither dropped nor reset.
    EXPECT_NEAR(gui->damageFlash()->alpha, 0.5 * std::pow(0.95, 10) + 0.5, 1e-12);
}

TEST_F(GameGuiTest, KeyMSilencesBothAndBringsBothBackWritingNothing) {
    // Sound and music start in different states on purpose: if M merely flipped each, the first
    // press would turn the music on. Instead one press silences both and the next turns both on,
    // including the music that was off before.
    sound->enable = true;
    music->setEnable(false);
    save->writePreferences(); // sound on, music off stored
    press("M");
    EXPECT_FALSE(sound->enable);
    EXPECT_FALSE(music->enable());
    EXPECT_EQ(gui->btnSound->sprite()->className(), "BtnGameSoundOff_mc");
    EXPECT_EQ(gui->btnMusic->sprite()->className(), "BtnGameMusicOff_mc");
    press("M");
    EXPECT_TRUE(sound->enable);
    EXPECT_TRUE(music->enable());
    EXPECT_EQ(gui->btnSound->sprite()->className(), "BtnGameSound_mc");
    EXPECT_EQ(gui->btnMusic->sprite()->className(), "BtnGameMusic_mc");
    press("M");
    // The store still holds sound on, music off.
    SaveData again;
    // Reading applies the stored values to the live sound and music. Both were silenced by the
    // third press, so the sound coming back on shows that M did not overwrite the store.
    again.readPreferences();
    EXPECT_TRUE(sound->enable);
    EXPECT_FALSE(music->enable());

    // Bound to a control, M and B do nothing.
    controls.setKeyboard(std::string("W,S,A,D,E,R,M,B"));
    // The controls now use M and B as game keys, and a bound key must not also switch sound or
    // blood. B would have added a combo text too, so the empty list below confirms that it was
    // ignored.
    const bool blood = G::greenBlood;
    press("M");
    press("B");
    EXPECT_TRUE(sound->enable);
    EXPECT_EQ(G::greenBlood, blood);
    EXPECT_TRUE(gui->motivators().empty());
}

TEST_F(GameGuiTest, KeyBAndTheButtonsFlipTheirFlagAndStoreIt) {
    // One row for each setting: how to flip it, where its flag lives, and the button whose art
    // follows it. The blood has no button, so its pointer is null and the art check is skipped.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> flag;
        GuiButton* button;
        const char *onArt, *offArt;
    };
    const Case cases[] = {
        {"quality", [&] { gui->onClickQuality(); }, [] { return G::smoothing; }, gui->btnQuality, "BtnGameQuality_mc",
         "BtnGameQualityOff_mc"},
        {"sound", [&] { gui->onClickSound(); }, [&] { return sound->enable; }, gui->btnSound, "BtnGameSound_mc",
         "BtnGameSoundOff_mc"},
        {"music", [&] { gui->onClickMusic(); }, [&] { return music->enable(); }, gui->btnMusic, "BtnGameMusic_mc",
         "BtnGameMusicOff_mc"},
        {"blood", [&] { press("B"); }, [] { return G::greenBlood; }, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Twice, so that each setting is tested in both directions and ends where it began.
        for (int i = 0; i < 2; ++i) {
            const bool before = c.flag();
            c.act();
            const bool now = c.flag();
            EXPECT_NE(now, before);
            if (c.button) {
                EXPECT_EQ(c.button->sprite()->className(), now ? c.onArt : c.offArt);
            }
            // Stored: a new start reads it back.
            SaveData again;
            // Turns all four live flags away from what was stored, so only a real read from the
            // store can make the flag equal to now again.
            G::smoothing = !G::smoothing, sound->enable = !sound->enable, G::greenBlood = !G::greenBlood;
            music->setEnable(!music->enable());
            again.readPreferences();
            EXPECT_EQ(c.flag(), now);
        }
    }
    // The blood's combo texts, green then red or red then green.
    ASSERT_EQ(gui->motivators().size(), 2u);
    // The two texts come from the two presses of B in the blood case; the other settings show
    // none. The order depends on the starting colour, so just their difference and their
    // membership are checked.
    const std::string a = gui->motivators()[0]->text();
    const std::string b = gui->motivators()[1]->text();
    EXPECT_NE(a, b);
    for (const std::string& t : {a, b})
        EXPECT_TRUE(t == G::text->get("moti_green_blood_mode") || t == G::text->get("moti_red_blood_mode")) << t;

    // A click is a release over the button.
    const bool smoothing = G::smoothing;
    gui->btnQuality->mouseUp.emit(rt::MouseEvent{});
    EXPECT_NE(G::smoothing, smoothing);
}

TEST_F(GameGuiTest, TheBarsStandAtTheirPlacesAndFlyingThingsLandOnThem) {
    struct Place {
        rt::DisplayObject* bar;
        double x, y;
    } places[] = {{gui->weaponBar, 34, 24}, {gui->healthBar, 34, 97}, {gui->coinsBar, 34, 113},
                  {gui->inventoryBar, 34, 170}};
    for (const Place& p : places) {
        ASSERT_NE(p.bar, nullptr);
        EXPECT_EQ(p.bar->parent(), gui->hiddenLayer());
        EXPECT_EQ(p.bar->x, p.x);
        EXPECT_EQ(p.bar->y, p.y);
    }
    ASSERT_NE(gui->armorBar, nullptr);
    ASSERT_NE(gui->bigBar, nullptr);
    EXPECT_EQ(gui->armorBar->parent(), nullptr); // only while shown
    EXPECT_EQ(gui->bigBar->parent(), nullptr);

    // With one green key held, the place for another green key is that key's stack, while a blue
    // key gets a place of its own.
    gui->inventoryBar->addItem(InventoryItem::GREEN_KEY);
    struct Case {
        // Numbers stand for coins and fly to the coins bar. Armour has the same target, since y
        // 113 is also where the armour bar settles once it pushes the coins down. Kinds without a
        // target, here a weapon and an empty string, give 0, 0.
        std::string kind;
        uint32_t key;
        VorPoint at;
    } cases[] = {{"24", 0, {34, 113}},
                 {"1", 0, {34, 113}},
                 {"armor", 0, {34, 113}},
                 {"ammo", 0, {34, 24}},
                 {"aidkit", 0, gui->inventoryBar->getFreePlace(InventoryItem::AIDKIT)},
                 {"color_key", InventoryItem::GREEN_KEY, gui->inventoryBar->getFreePlace(InventoryItem::GREEN_KEY)},
                 {"color_key", InventoryItem::BLUE_KEY, gui->inventoryBar->getFreePlace(InventoryItem::BLUE_KEY)},
                 {"weapon", 0, {0, 0}},
                 {"", 0, {0, 0}}};
    EXPECT_NE(cases[5].at.y, cases[6].at.y); // a stack of its own, or the next free place
    for (const Case& c : cases) {
        // Starts at -1, -1, a point that no case expects, so a call that left the out parameter
        // alone would fail. The return value must carry the same point.
        VorPoint p(-1, -1);
        VorPoint r = gui->getPosition(c.kind, p, c.key);
        EXPECT_EQ(p.x, c.at.x) << c.kind << c.key;
        EXPECT_EQ(p.y, c.at.y) << c.kind << c.key;
        EXPECT_EQ(r.x, p.x);
        EXPECT_EQ(r.y, p.y);
    }
    // With the armour bar shown the coins fly to the row's place of the moment.
    gui->armorBar->show();
    EXPECT_EQ(gui->armorBar->parent(), gui->hiddenLayer());
    EXPECT_EQ(gui->armorBar->x, 34);
    // The coins bar slides from 113 to 129 to make room for the armour. The target is asked for on
    // every frame and must match the bar on its way, never moving back up.
    double last = 113;
    for (int f = 0; f < 40; ++f) {
        frame();
        VorPoint p;
        gui->getPosition("5", p);
        EXPECT_EQ(p.y, gui->coinsBar->y);
        EXPECT_GE(p.y, last);
        last = p.y;
    }
    EXPECT_EQ(last, 129);
    EXPECT_EQ(gui->armorBar->y, 113);
    // A restart empties the column.
    gui->reset();
    EXPECT_EQ(gui->inventoryBar->itemsNum(), 0);
}

TEST_F(GameGuiTest, BigBarKeepsItsCaptionWhileShownAndFadesInAgainAfterAHide) {
    gui->showBigBar("CAR");
    EXPECT_EQ(gui->bigBar->parent(), gui->hiddenLayer());
    EXPECT_EQ(gui->hiddenLayer()->getChildAt(gui->hiddenLayer()->numChildren() - 1), gui->bigBar);
    // Offsets from the point 400, 300: x is 277 and y is 496.
    EXPECT_EQ(gui->bigBar->x, 400 - 123);
    EXPECT_EQ(gui->bigBar->y, 300 + 196);
    frame(20);
    EXPECT_EQ(gui->bigBar->alpha, 1);
    gui->showBigBar("BOSS"); // shown: nothing changes
    EXPECT_EQ(gui->bigBar->caption()->text(), "CAR");
    EXPECT_EQ(gui->bigBar->alpha, 1);
    gui->hideBigBar();
    // Shown again before a single frame has passed since the hide. The bar already counts as
    // hidden, so the new caption is taken and the fade restarts from 0.
    gui->showBigBar("BOSS");
    EXPECT_EQ(gui->bigBar->caption()->text(), "BOSS");
    EXPECT_EQ(gui->bigBar->alpha, 0);
    frame(20);
    EXPECT_EQ(gui->bigBar->alpha, 1);
    // The earlier hide must not detach the bar after the new show has taken over.
    EXPECT_EQ(gui->bigBar->parent(), gui->hiddenLayer());
    // A restart hides it; it detaches itself when faded out.
    gui->reset();
    framesUntil([&] { return gui->bigBar->parent() == nullptr; });
    EXPECT_EQ(gui->bigBar->parent(), nullptr);
}

TEST_F(GameGuiTest, ABossBarIsSetWhileHiddenShowsUnderBossAndMovesOnlyWhenTheHealthDoes) {
    BossBar bar;
    StatusBar* red = gui->bigBar->front();
    // Setting the health reaches the red bar although nothing is on screen, so the bar has the
    // right share when it appears. It also becomes the health that follow() compares with next.
    bar.set(40, 80); // made: the share is set, the bar stays off the display
    EXPECT_EQ(gui->bigBar->parent(), nullptr);
    EXPECT_EQ(red->frame(), red->frameFor(40, 80));
    EXPECT_FALSE(bar.follow(40, 80)) << "the same health is not sent again";
    bar.show();
    EXPECT_EQ(gui->bigBar->parent(), gui->hiddenLayer());
    EXPECT_EQ(gui->bigBar->caption()->text(), "BOSS");
    frame(20);
    EXPECT_EQ(gui->bigBar->alpha, 1);
    EXPECT_TRUE(bar.follow(20, 80));
    EXPECT_EQ(red->frame(), red->frameFor(20, 80)) << "the red bar jumps at once";
    EXPECT_EQ(bar.sent(), 20);
    // Clears the remembered health, so the next follow() sends even a value equal to the last one.
    bar.forget();
    EXPECT_TRUE(bar.follow(20, 80)) << "a forgotten health is sent whatever it is";
    bar.hide();
    framesUntil([&] { return gui->bigBar->parent() == nullptr; });
    EXPECT_EQ(gui->bigBar->parent(), nullptr);
    bar.hide(); // hidden: nothing
    EXPECT_EQ(gui->bigBar->parent(), nullptr);
}

TEST_F(GameGuiTest, AWokenBossCaptionsABarAlreadyUpAndNeedsNoDisplay) {
    gui->showBigBar("FRIEND");
    frame(20);
    BossBar bar;
    bar.show();
    // BossBar replaces the caption of a bar that is up, whereas a plain showBigBar leaves it, as
    // the second FRIEND call shows.
    EXPECT_EQ(gui->bigBar->caption()->text(), "BOSS");
    EXPECT_EQ(gui->bigBar->alpha, 1) << "the bar up stays up, only its caption changes";
    gui->showBigBar("FRIEND");
    EXPECT_EQ(gui->bigBar->caption()->text(), "BOSS");
    // Without a display a BossBar still keeps track of health: going from 80 to 10 counts as a
    // change, and show and hide do nothing visible.
    G::gameGui = nullptr;
    BossBar alone;
    alone.set(80, 80);
    alone.show();
    EXPECT_TRUE(alone.follow(10, 80));
    alone.hide();
    G::gameGui = gui.get();
    EXPECT_EQ(gui->bigBar->caption()->text(), "BOSS");
    // Only the first bar is counted. The other was shown while there was no display, so its later
    // hide must not lower the count and take the bar from a boss still alive.
    EXPECT_EQ(gui->bossBars, 1);
    alone.hide(); // never shown here: it leaves the bar alone
    EXPECT_TRUE(gui->bigBar->isVisible());
}

TEST_F(GameGuiTest, TheBigBarGoesWhenTheLastOfTwoBossesDiesOrTheLevelRestarts) {
    BossBar first, second;
    first.show();
    second.show();
    EXPECT_EQ(gui->bossBars, 2);
    first.hide();
    // Hiding the same bar twice lowers the count just once; otherwise the second boss would lose
    // the bar while it lives.
    first.hide();
    EXPECT_TRUE(gui->bigBar->isVisible()) << "one boss still lives";
    EXPECT_EQ(gui->bossBars, 1);
    second.hide();
    // isVisible() turns false as soon as the last boss is gone, without waiting for the fade-out
    // to detach the bar.
    EXPECT_FALSE(gui->bigBar->isVisible());
    first.show();
    // A restart sets the count to 0 and hides the bar even though the first boss has not called
    // hide().
    gui->reset();
    EXPECT_EQ(gui->bossBars, 0);
    EXPECT_FALSE(gui->bigBar->isVisible());
}

TEST_F(GameGuiTest, WhiteScreenAttachesOnceAndDetachesAfterItsFadeOut) {
    EXPECT_FALSE(gui->isFade());
    gui->fadeOut(); // not up: nothing
    EXPECT_FALSE(gui->isFade());
    gui->fadeIn();
    EXPECT_TRUE(gui->isFade());
    EXPECT_EQ(gui->whiteScreen()->alpha, 0);
    int in = framesUntil([&] { return gui->whiteScreen()->alpha == 1; });
    // The same speed as the layer's fade, so 8.75 steps again take nine frames.
    EXPECT_EQ(in, 9);
    gui->fadeOut();
    frame(5);
    gui->fadeIn(); // ignored while it fades out
    gui->showFade();
    int out = framesUntil([&] { return !gui->isFade(); });
    // Five frames had passed before the ignored calls, and the whole still takes nine: neither
    // fadeIn nor showFade restarted or reversed the fade-out.
    EXPECT_EQ(5 + out, 9);
    gui->showFade();
    EXPECT_TRUE(gui->isFade());
    // showFade puts the white screen up at full opacity at once, unlike fadeIn, and works again as
    // soon as the old fade has detached it.
    EXPECT_EQ(gui->whiteScreen()->alpha, 1);
    EXPECT_TRUE(gui->whiteScreen()->visible);
}

TEST_F(GameGuiTest, RespawnPopupOnceAtTheBottomCentreAndANewOneWhileTheOldGoes) {
    gui->hidePopupRespawn(); // none: nothing
    gui->showPopupRespawn();
    PopupRespawn* first = gui->popupRespawn();
    ASSERT_NE(first, nullptr);
    gui->showPopupRespawn();
    EXPECT_EQ(gui->popupRespawn(), first);
    EXPECT_EQ(first->x, 400);
    EXPECT_EQ(first->y, 525);
    frame(30);
    gui->hidePopupRespawn();
    // The slot is emptied at once, while the popup itself still slides away. That lets a new one
    // be made in the meantime, so code holding the old pointer must not expect it to be the
    // current popup.
    EXPECT_EQ(gui->popupRespawn(), nullptr);
    gui->showPopupRespawn();
    PopupRespawn* second = gui->popupRespawn();
    ASSERT_NE(second, first);
    EXPECT_FALSE(first->freed()); // still sliding away
    framesUntil([&] { return first->freed(); });
    EXPECT_EQ(first->parent(), nullptr);
    // The old popup's end must leave the new one attached.
    EXPECT_EQ(second->parent(), gui.get());
}

TEST_F(GameGuiTest, AutoPauseSignLiesOnTopAndGoesAfterItsFade) {
    gui->showMotivator("moti_headshot");
    gui->showAutoPause();
    ASSERT_NE(gui->autoPauseSign(), nullptr);
    EXPECT_EQ(gui->getChildAt(gui->numChildren() - 1), gui->autoPauseSign());
    EXPECT_EQ(gui->autoPauseSign()->alpha, 0);
    frame(18);
    EXPECT_EQ(gui->autoPauseSign()->alpha, 1);
    // A new text would cover the sign; the repeated showAutoPause lifts it back to the last child.
    gui->showMotivator("moti_auto_pause_on");
    gui->showAutoPause(); // on top again
    EXPECT_EQ(gui->getChildAt(gui->numChildren() - 1), gui->autoPauseSign());
    frame(18);
    gui->hideAutoPause();
    framesUntil([&] { return gui->autoPauseSign()->parent() == nullptr; });
    EXPECT_EQ(gui->autoPauseSign()->parent(), nullptr);
    gui->hideAutoPause(); // not up: only the world and the music go on
}

TEST_F(GameGuiTest, HelpPointerSlotSetsTheTargetThenItsTimeOut) {
    VorObject friendBody(200, 200);
    int calls = 0;
    gui->setHelpPointer(&friendBody, [&] { ++calls; });
    EXPECT_EQ(gui->helpPointer()->target(), &friendBody);
    // The time-out falls within these 1450 frames, about 41 s, and its callback runs once.
    frame(1450);
    EXPECT_EQ(calls, 1);
    // Adding 10 instead of 1 would tell a late second callback apart from a repeat of the first.
    gui->setHelpPointer(&friendBody, [&] { calls += 10; });
    frame(100);
    gui->setHelpPointer(nullptr);
    // A null target drops the waiting callback too. The 1500 frames that follow are longer than
    // the first pointer needed, so a callback left behind would have shown up in the count.
    EXPECT_FALSE(gui->helpPointer()->onTimeOut);
    frame(1500);
    EXPECT_EQ(calls, 1);
}

} // namespace
