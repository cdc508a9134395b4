/*
 * Plays the main menu in, control by control, through the queue in _tm and answers its buttons.
 * Play, achievements and about leave through changeTo(), which puts the change behind whatever is
 * still queued; the controls button changes screen at once. The language button switches G::lang,
 * reloads the texts and swaps the art of the buttons that exist in two languages. A second queue,
 * _hintTm, times the language hint, so the menu's own steps do not hold it up.
 */
#include "game/gui/MainMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/SaveData.h"
#include "game/core/Text.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/GameGui.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/UsageBeacon.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

namespace {
bool soundOrMusicOn() {
    return (G::music && G::music->enable()) || (VorG::sound && VorG::sound->enable);
}
bool english() {
    return G::lang == Text::LANG_EN;
}
} // namespace

MainMenu::MainMenu() : _hintTm(std::make_unique<VorTaskManager>()) {
    screenId = int32_t(Game::SCREEN_MAIN_MENU);
    createHints(2, 163);
}

MainMenu::~MainMenu() {
    // The hint steps hold this, so none may outlive the menu.
    _hintTm->clear();
}

void MainMenu::show(Callback callback) {
    // The logos stand above the column of buttons; the small buttons sit in the top corner.
    _tm->addInstantTask([this] { makeAnimatedLogo(92, 556, "BtnTulvexMainMenu_mc", [] { G::gotoSponsor(); }); });
    _tm->addPause(0.4);
    _tm->addInstantTask([this] { makeAnimatedLogo(400, 160, "LogoHaldrun2TM_mc"); });
    _tm->addPause(0.4);
    _tm->addInstantTask([this] { makeAnimatedButton(400, 290, "BtnStart_mc", [this](AnimatedButton*) { onPlay(); }); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(350, 290, "BtnAchievements_mc", [this](AnimatedButton*) { onAchievements(); });
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(400, 350, english() ? "BtnMoreGames_mc" : "BtnMoreGamesRu_mc",
                           [](AnimatedButton*) { G::gotoPlayMoreGames(); });
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] { makeAnimatedButton(450, 290, "BtnLike_mc", [](AnimatedButton*) { G::gotoFacebook(); }); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(670, 36, soundOrMusicOn() ? "BtnMenuSound_mc" : "BtnMenuSoundOff_mc",
                           [this](AnimatedButton* b) { onMute(b); });
    });
    _tm->addPause(0.1);
    _tm->addInstantTask(
        [this] { makeAnimatedButton(716, 36, "BtnHelpMainMenu_mc", [this](AnimatedButton*) { onControls(); }); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] { makeLangButton(); });
    _tm->addPause(0.5);
    // The art is chosen when the step runs, not when it is queued. If the player switches language
    // in the half second after the language button appears, swapLanguageArt() finds no about
    // button yet, and this step makes it in the new language.
    _tm->addInstantTask([this] {
        makeAnimatedButton(400, 394, english() ? "BtnAbout_mc" : "BtnAboutRu_mc", [this](AnimatedButton*) { onAbout(); });
    });
    if (G::music) G::music->nextTrack("menu", true);
    BasicMenu::show(std::move(callback));
}

void MainMenu::makeLangButton() {
    makeAnimatedButton(762, 36, "BtnLang_mc", [this](AnimatedButton* b) { onLanguage(b); });
    // The new button is the last member, so it has to be fetched before anything else is made. The
    // tag set on it is what langButton() searches for.
    auto* b = static_cast<AnimatedButton*>(members.back());
    b->tag = LANG_TAG;
    auto label = std::make_unique<AnimatedLabel>(16);
    label->setTextWidth(30);
    label->setAnimation(std::make_unique<PrintTextAnimation>());
    label->setText(G::lang);
    b->addLabel(std::move(label));
    b->getLabel()->show();
}

void MainMenu::hide(Callback callback) {
    // The controls leave 0.05 seconds apart, so ten of them take 0.5 seconds, and 0.2 more pass at
    // the end. The steps hold plain pointers to the members, which must live until then.
    for (BasicElement* m : members) {
        _tm->addInstantTask([m] { m->hide(); });
        _tm->addPause(0.05);
    }
    _tm->addPause(0.2);
    BasicMenu::hide(std::move(callback));
}

void MainMenu::free() {
    // A hint step still queued after the screen is gone does nothing.
    _hintTm->clear();
    BasicMenu::free();
}

AnimatedButton* MainMenu::button(const std::string& art) const {
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == art) return b;
    return nullptr;
}

AnimatedButton* MainMenu::langButton() const {
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->tag == LANG_TAG) return b;
    return nullptr;
}

void MainMenu::changeTo(uint32_t id, double wait) {
    _nextScreen = id;
    if (wait > 0) _tm->addPause(wait);
    // The step reads _nextScreen when it runs, not the id passed in. If achievements and then
    // about are clicked in quick succession, both queued steps ask for the credits.
    _tm->addInstantTask([this] {
        if (G::game) G::game->makeScreen(_nextScreen);
    });
}

void MainMenu::onPlay() {
    UsageBeacon::send("MainMenu");
    // Missing save data is treated like an empty one: the map is skipped and stage 1 goes straight
    // to loading.
    if (G::saveData && G::saveData->isExistsSaveData()) {
        _nextScreen = Game::SCREEN_LEVEL_MENU;
    } else {
        _nextScreen = Game::SCREEN_LOADING;
        if (G::game) {
            // Stored before the change is queued, because the loading screen takes its stage from
            // the alias.
            G::game->levelAlias = G::game->getLevelAlias(1);
            G::game->makeSaveGame = false;
            G::game->levelRespawnAlias = "respawn1";
        }
        if (G::gameGui) G::gameGui->allowShowGui = false;
    }
    // Controls not made yet never appear.
    _tm->clear();
    // Queued after the clearing, which would otherwise drop it along with any change asked for
    // earlier.
    changeTo(_nextScreen, 0.3);
}

void MainMenu::onAchievements() {
    changeTo(Game::SCREEN_ACHIEVEMENTS, 0.3);
}

void MainMenu::onControls() {
    _nextScreen = Game::SCREEN_CONTROLS_MENU;
    // Nothing is queued here, so the change does not wait for controls that are still to come.
    if (G::game) G::game->makeScreen(_nextScreen);
}

void MainMenu::onAbout() {
    changeTo(Game::SCREEN_CREDITS, 0.3);
}

void MainMenu::onMute(AnimatedButton* button) {
    // One switch serves both: with music on and sound off the answer is "on", so the click turns
    // both off, and the next click turns both on.
    bool on = !soundOrMusicOn();
    if (G::music) G::music->setEnable(on);
    if (VorG::sound) VorG::sound->enable = on;
    button->recreate(on ? "BtnMenuSound_mc" : "BtnMenuSoundOff_mc");
}

void MainMenu::onLanguage(AnimatedButton* button) {
    AnimatedLabel* label = button->getLabel();
    if (!label) return;
    // Kept for comparison: if G::lang is neither of the two languages it stays as it is, and
    // nothing is stored, reloaded or hinted.
    std::string before = G::lang;
    if (G::lang == Text::LANG_EN)
        G::lang = Text::LANG_RU;
    else if (G::lang == Text::LANG_RU)
        G::lang = Text::LANG_EN;
    label->setText(G::lang);
    if (G::lang != before) {
        if (G::saveData) G::saveData->writePreferences();
        // The texts are loaded before the hint is queued, so the hint reads in the language just
        // chosen.
        if (G::text) G::text->loadLang(G::lang);
        hideHint();
        // Steps left from an earlier click go first; otherwise their hideHint() would remove the
        // new hint before its 2 seconds are up.
        _hintTm->clear();
        _hintTm->addInstantTask([this] {
            if (!_freed) showHint(G::getText ? G::getText("hint_lang") : "hint_lang");
        });
        _hintTm->addPause(2);
        _hintTm->addInstantTask([this] {
            if (!_freed) hideHint();
        });
    }
    swapLanguageArt();
}

void MainMenu::swapLanguageArt() {
    bool en = english();
    // Searches for the art of the language just left: after a switch to English it finds
    // BtnMoreGamesRu_mc and recreates it as BtnMoreGames_mc. A button not made yet, or already
    // right, is not found and nothing happens.
    if (auto* b = button(en ? "BtnMoreGamesRu_mc" : "BtnMoreGames_mc")) b->recreate(en ? "BtnMoreGames_mc" : "BtnMoreGamesRu_mc");
    if (auto* b = button(en ? "BtnAboutRu_mc" : "BtnAbout_mc")) b->recreate(en ? "BtnAbout_mc" : "BtnAboutRu_mc");
}
