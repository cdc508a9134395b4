/*
 * Swaps menu screens under one display root and turns level aliases into running levels. A swap
 * starts in makeScreen, which parks the new screen in _nextScreen. nextScreen then hides the shown
 * screen, and the hide callback frees that one and calls nextScreen again to show the parked one.
 * A level change stores the alias and opens the loading screen; loadLevel later builds the level
 * object, hands it to the world state and listens to its progress and loaded reports. Loading
 * depends on the level list that create fills.
 */
#include "game/core/Game.h"

#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/BackgroundMenu.h"
#include "game/gui/ControlsMenu.h"
#include "game/gui/CreditsMenu.h"
#include "game/gui/LevelMenu.h"
#include "game/gui/LoadingMenu.h"
#include "game/gui/MainMenu.h"
#include "game/gui/AchiMenu.h"
#include "game/gui/CongratsMenu.h"
#include "game/gui/GameOverMenu.h"
#include "game/gui/PauseMenu.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelClasses.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorConsole.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <utility>

Game* Game::_instance = nullptr;
std::function<BasicMenu*()> Game::gameplayScreen;
std::function<std::unique_ptr<BasicElement>()> Game::backgroundClass;
std::function<void()> Game::storeProgress;

namespace {
constexpr int32_t MAX_COINS = 500;

// A console word as a whole number: anything that is not one counts as 0.
int64_t wholeNumber(const std::string& word) {
    const char* s = word.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise be taken for this word's.
    errno = 0;
    long long v = std::strtoll(s, &end, 10);
    if (end == s) return 0;
    while (*end == ' ')
        ++end;
    if (*end != '\0') return 0;
    if (errno == ERANGE) return v < 0 ? INT_MIN : INT_MAX;
    return v;
}
} // namespace

std::map<uint32_t, Game::ScreenClass>& Game::screenClasses() {
    // SCREEN_GAMEPLAY has no entry because makeScreen takes that screen from gameplayScreen or
    // G::gameGui.
    static std::map<uint32_t, ScreenClass> classes = {
        {SCREEN_MAIN_MENU, [] { return std::make_unique<MainMenu>(); }},
        {SCREEN_LEVEL_MENU, [] { return std::make_unique<LevelMenu>(); }},
        {SCREEN_LOADING, [] { return std::make_unique<LoadingMenu>(); }},
        {SCREEN_CONTROLS_MENU, [] { return std::make_unique<ControlsMenu>(); }},
        {SCREEN_CREDITS, [] { return std::make_unique<CreditsMenu>(); }},
        {SCREEN_PAUSE, [] { return std::make_unique<PauseMenu>(); }},
        {SCREEN_CONGRATS, [] { return std::make_unique<CongratsMenu>(); }},
        {SCREEN_ACHIEVEMENTS, [] { return std::make_unique<AchiMenu>(); }},
        {SCREEN_GAME_OVER, [] { return std::make_unique<GameOverMenu>(); }},
    };
    return classes;
}

const char* Game::screenClassName(uint32_t id) {
    // Indexed by screen id, so the order must follow the SCREEN_ constants: 4 gives "GameGui", 10
    // gives "ControlsMenu". The empty first entry stands for SCREEN_NONE.
    static const char* const NAMES[] = {"",           "MainMenu",    "LevelMenu",   "LoadingMenu",
                                        "GameGui",    "PauseMenu",   "CongratsMenu", "AchiMenu",
                                        "CreditsMenu", "GameOverMenu", "ControlsMenu"};
    return id <= SCREEN_CONTROLS_MENU ? NAMES[id] : "";
}

std::map<std::string, Game::LevelClass>& Game::levelClasses() {
    static std::map<std::string, LevelClass> classes = LevelClasses::all();
    return classes;
}

Game::Game() {
    if (_instance) throw std::runtime_error("Game already exists. Use getInstance() method.");
    _instance = this;
    // The world state the engine made; a flow made before it takes it up when first needed.
    _universe = Universe::instance();
}

// Code here goes through this rather than _universe, which is still null when the flow was made
// before the world state.
Universe* Game::world() {
    if (!_universe) _universe = Universe::getInstance();
    return _universe;
}

Game::~Game() {
    if (BasicMenu::flowRoot == this) {
        BasicMenu::flowRoot = nullptr;
        BasicMenu::logoLayer = nullptr;
    }
    if (G::game == this) G::game = nullptr;
    // The level objects die with this flow's members, so the world state must not keep pointing at
    // one of them. A level that belongs to someone else is left alone.
    if (_universe && _universe == Universe::instance() && world()->level &&
        (world()->level == _level.get() || world()->level == _previousLevel.get()))
        world()->level = nullptr;
    // Screens go before the layers they may have put logos into.
    currentScreen = nullptr;
    _nextScreen = nullptr;
    _freed.clear();
    _screens.clear();
    _background.reset();
    _backdropArt.reset();
    _logoLayer.reset();
    if (_instance == this) _instance = nullptr;
}

Game* Game::getInstance() {
    if (!_instance) {
        // In the game the registry makes and owns it; one made here lives for the run.
        static std::unique_ptr<Game> made;
        made = std::make_unique<Game>();
    }
    return _instance;
}

// The order of the calls sets the drawing order: heads-up display at the bottom, then backdrop,
// logo layer and screens.
void Game::create() {
    if (G::gameGui) addChild(G::gameGui);
    BasicMenu::flowRoot = this;
    if (backgroundClass) {
        _background = backgroundClass();
        background = _background.get();
        if (background) addChild(background);
    }
    // Screens put their logos into the backdrop's logo layer, beneath the screens.
    if (auto* backdrop = dynamic_cast<BackgroundMenu*>(background)) {
        BasicMenu::logoLayer = backdrop->dummy;
    } else {
        _logoLayer = std::make_unique<rt::DisplayObject>();
        _logoLayer->mouseEnabled = false;
        addChild(_logoLayer.get());
        BasicMenu::logoLayer = _logoLayer.get();
    }
    if (!background) {
        // Until the backdrop is built, its art stands behind the menu screens (never over play).
        _backdropArt = rt::MovieClip::tryCreate("MenuBg_mc");
        if (_backdropArt) {
            _backdropArt->mouseEnabled = false;
            // Index 1 puts the art just above the heads-up display and pushes the logo layer from
            // 1 to 2; without the display the art goes to the very bottom.
            addChildAt(_backdropArt.get(), G::gameGui && G::gameGui->parent() == this ? 1 : 0);
        }
    }
    // With no current screen the main menu is shown within this call, before the level list below
    // is filled, so its constructor and show cannot look up a level.
    makeScreen(SCREEN_MAIN_MENU);
    registerCommands();
    static const char* const CLASSES[] = {"Level01", "Level02", "Level03", "Level04", "Level05", "Level06",
                                          "Level07", "Level08", "Level09", "Level10", "Level11", "Level12",
                                          "Level13", "Level14", "Level15", "Level16"};
    // Pairs alias, class and number: i = 1 gives "level1", "Level01" and 1.
    for (int32_t i = 1; i <= 16; ++i)
        addLevel("level" + std::to_string(i), CLASSES[i - 1], i);
}

// Duplicates are not rejected; the lookups stop at the first match, so a later entry with the same
// alias or number stays hidden behind the earlier one.
void Game::addLevel(const std::string& alias, const std::string& className, int32_t index) {
    _levels.push_back({alias, className, index});
}

std::string Game::getLevelAlias(int32_t index) const {
    for (const auto& r : _levels)
        if (r.index == index) return r.alias;
    return "";
}

int32_t Game::getLevelIndex(const std::string& alias) const {
    for (const auto& r : _levels)
        if (r.alias == alias) return r.index;
    return -1;
}

void Game::makeScreen(uint32_t id) {
    // Screens freed earlier are gone by now: none of their queues runs.
    _freed.clear();
    if (id == SCREEN_GAMEPLAY) {
        BasicMenu* hud = gameplayScreen ? gameplayScreen() : static_cast<BasicMenu*>(G::gameGui);
        if (!hud) {
            VorG::log("Game::makeScreen() - The screen GameGui (4) is not built yet.", rt::LogKind::ERROR);
            return;
        }
        // Erasing from _screens destroys a menu screen that was still waiting. The heads-up
        // display is never stored in that map, so the same erase in the branch below leaves it
        // alive.
        if (_nextScreen && _nextScreen != hud) _screens.erase(_nextScreen);
        _nextScreen = hud;
    } else if (id >= SCREEN_MAIN_MENU && id <= SCREEN_CONTROLS_MENU) {
        auto it = screenClasses().find(id);
        if (it == screenClasses().end() || !it->second) {
            VorG::log(std::string("Game::makeScreen() - The screen ") + screenClassName(id) + " (" +
                          std::to_string(id) + ") is not built yet.",
                      rt::LogKind::ERROR);
            return;
        }
        std::unique_ptr<BasicMenu> screen = it->second();
        // A screen still waiting is dropped, never shown.
        if (_nextScreen) _screens.erase(_nextScreen);
        _nextScreen = screen.get();
        _screens[_nextScreen] = std::move(screen);
    }
    // An id outside 1 to 10, such as SCREEN_NONE, also gets here: the current screen is hidden and
    // freed, and nothing follows unless a screen was already waiting.
    prevScreenId = currentScreen ? currentScreen->screenId : int32_t(SCREEN_MAIN_MENU);
    nextScreen();
}

// Runs twice in a swap: first with a current screen, which it merely asks to hide, then from
// freeCurrentScreen with none, when it shows the waiting one.
void Game::nextScreen() {
    if (currentScreen) {
        currentScreen->hide([this] { freeCurrentScreen(); });
        return;
    }
    if (!_nextScreen) return;
    // Both pointers change before show, so a makeScreen called from inside show already treats
    // this screen as the one to leave.
    currentScreen = _nextScreen;
    _nextScreen = nullptr;
    if (_backdropArt) _backdropArt->visible = currentScreen->screenId != int32_t(SCREEN_GAMEPLAY);
    if (currentScreen->parent() != this) addChild(currentScreen);
    currentScreen->show();
}

void Game::freeCurrentScreen() {
    BasicMenu* screen = currentScreen;
    if (!screen) return;
    screen->free();
    // Must be null before nextScreen runs below, or that call would hide this screen again instead
    // of showing the next.
    currentScreen = nullptr;
    // A menu screen moves to _freed rather than being destroyed, because its own hide callback is
    // still running. The heads-up display is not in the map and just has free called on it.
    if (auto it = _screens.find(screen); it != _screens.end()) {
        _freed.push_back(std::move(it->second));
        _screens.erase(it);
    }
    nextScreen();
}

void Game::nextLevel(const std::string& alias, const std::string& respawnAlias) {
    world()->stop();
    // "complete" is a reserved word, not a level: levelAlias and levelRespawnAlias keep their old
    // values.
    if (alias == "complete") {
        makeScreen(SCREEN_CONGRATS);
        if (storeProgress) storeProgress();
        return;
    }
    levelAlias = alias;
    levelRespawnAlias = respawnAlias;
    makeScreen(SCREEN_LOADING);
}

// Looks levelAlias up in the list, so "level3" leads to the class "Level03" and number 3. When the
// alias or its class is not found, the world state is left stopped and without a level.
void Game::loadLevel(bool withTileMaps) {
    world()->stop();
    const LevelRecord* record = nullptr;
    for (const auto& r : _levels)
        if (r.alias == levelAlias) {
            record = &r;
            break;
        }
    // The level object before this one stays until the next load: its own code may be
    // what asked for this one.
    _previousLevel = std::move(_level);
    world()->level = nullptr;
    if (record) {
        auto it = levelClasses().find(record->className);
        if (it == levelClasses().end() || !it->second) {
            VorG::log("Game::loadLevel() - The level class " + record->className + " is not built yet.", rt::LogKind::ERROR);
            return;
        }
        _level = it->second();
        if (_level) _level->levelIndex = record->index;
    }
    if (!_level) {
        VorG::log("Universe::loadLevel() - Level with alias \"" + levelAlias + "\" not exists!");
        return;
    }
    world()->level = _level.get();
    // makeSaveGame set to false skips the save for one load; it turns itself back on here.
    if (!makeSaveGame)
        makeSaveGame = true;
    else
        world()->makeSave();
    _level->respawnAlias = levelRespawnAlias;
    // The listeners are added before load, so reports sent while load is still running are not
    // missed.
    _level->eventProgress.addListener([this](const VorEvent::Args& a) {
        onLevelLoading(a.empty() ? 0 : a[0].number());
    });
    _level->eventLoaded.addListener([this](const VorEvent::Args&) { onEndLevelLoading(); });
    _level->load(withTileMaps);
}

void Game::onLevelLoading(double percent) {
    // The fraction is cut off, not rounded: 57.9 is sent as 57.
    eventLoadingProgress.send({VorValue(double(int64_t(percent)))});
}

// When something listens to eventLoadingComplete, restoring the save, opening the gameplay screen
// and starting the world are left to it. With no listener, those three steps are done here, in
// that order. Empty listener slots do not count.
void Game::onEndLevelLoading() {
    bool listened = std::any_of(eventLoadingComplete.listeners.begin(), eventLoadingComplete.listeners.end(),
                                [](const VorEvent::Listener& l) { return l != nullptr; });
    if (listened) {
        eventLoadingComplete.send();
        if (_level) _level->eventProgress.clear();
        return;
    }
    world()->loadSave();
    makeScreen(SCREEN_GAMEPLAY);
    world()->start();
}

// Without a backdrop nothing happens and the callback is not called, so a caller must not depend
// on it; hide behaves the same way.
void Game::show(Callback callback) {
    if (background) background->show(std::move(callback));
}

void Game::hide(Callback callback) {
    if (background) background->hide(std::move(callback));
}

bool Game::isVisible() const {
    return background && background->isVisible();
}

void Game::registerCommands() {
    if (!VorG::console) return;
    VorG::console->registerCommand(
        "loadlevel",
        [this](const std::vector<std::string>& args) {
            if (args.empty()) {
                VorG::log("Incorrect parametres.", rt::LogKind::ERROR);
                return;
            }
            levelAlias = args[0];
            levelRespawnAlias = args.size() > 1 ? args[1] : "null";
            VorG::log("Begin loading...", rt::LogKind::RESULT);
            // Goes straight to loadLevel without opening the loading screen; an unknown name is
            // logged there.
            loadLevel(true);
        },
        "[levelName, respawnName] - Loads specified level.");
    VorG::console->registerCommand(
        "coins",
        [](const std::vector<std::string>& args) {
            if (args.empty()) {
                VorG::log("Incorrect parametres.", rt::LogKind::ERROR);
                return;
            }
            // Replaces the coins held instead of adding to them, and bypasses G::giveCoins, so
            // statistics and the coin achievement do not change. The limit is applied in 64 bits
            // before narrowing: "5000000000" gives 500, "abc" gives 0.
            G::numCoins = int32_t(std::min<int64_t>(wholeNumber(args[0]), MAX_COINS));
            if (G::gameGui && G::gameGui->coinsBar) G::gameGui->coinsBar->update(G::numCoins, false);
        },
        "[value] - Gives coins.");
}
