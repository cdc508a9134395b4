#pragma once
// The screen flow and the level list: the display root of every menu screen and of the
// heads-up display, the one place where the current screen is swapped for the next (hide,
// then free, then show), the sixteen levels, and the loader that turns a level alias into a
// running level.
//
// Screens are made by id through a table of screen classes; the menus register theirs as
// they are built. An id whose class is not built yet is logged and the current screen
// stays. Levels are made by class name through a table that the levels register.
//
// Ownership: the flow owns the menu screens it made (the heads-up display is the
// singleton, not owned) and the level objects it made; the world state only points at the
// running level. Freed screens are destroyed at the next change of screen, since a screen
// is freed from inside its own task queue.
#include "runtime/DisplayObject.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BasicElement;
class BasicMenu;
class LevelBase;
class Universe;

class Game : public rt::DisplayObject {
public:
    static constexpr uint32_t SCREEN_NONE = 0;
    static constexpr uint32_t SCREEN_MAIN_MENU = 1;
    static constexpr uint32_t SCREEN_LEVEL_MENU = 2;
    static constexpr uint32_t SCREEN_LOADING = 3;
    static constexpr uint32_t SCREEN_GAMEPLAY = 4;
    static constexpr uint32_t SCREEN_PAUSE = 5;
    static constexpr uint32_t SCREEN_CONGRATS = 6;
    static constexpr uint32_t SCREEN_ACHIEVEMENTS = 7;
    static constexpr uint32_t SCREEN_CREDITS = 8;
    static constexpr uint32_t SCREEN_GAME_OVER = 9;
    static constexpr uint32_t SCREEN_CONTROLS_MENU = 10;

    using ScreenClass = std::function<std::unique_ptr<BasicMenu>()>;
    using LevelClass = std::function<std::unique_ptr<LevelBase>()>;
    using Callback = std::function<void()>;

    struct LevelRecord {
        std::string alias;
        std::string className;
        int32_t index;
    };

    // The screen classes by id (1..10 but 4, which is the heads-up display). The menus add
    // theirs; the class name of each id is in screenClassName.
    static std::map<uint32_t, ScreenClass>& screenClasses();
    static const char* screenClassName(uint32_t id);
    // The gameplay screen: the heads-up display singleton (G::gameGui unless set).
    static std::function<BasicMenu*()> gameplayScreen;
    // The level classes by name ("Level01" ...); the levels add theirs.
    static std::map<std::string, LevelClass>& levelClasses();
    // Stores the achievements and then the statistics (the save data's writers), at the
    // end of the game.
    static std::function<void()> storeProgress;
    // The menu backdrop's class; none until the backdrop is built.
    static std::function<std::unique_ptr<BasicElement>()> backgroundClass;

    // Throws "Game already exists. Use getInstance() method." when an instance exists.
    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The instance, made on the first call.
    static Game* getInstance();
    // The instance or nullptr.
    static Game* instance() { return _instance; }

    // Once at start-up: the heads-up display, the backdrop, the main menu, the console
    // commands and the sixteen levels.
    void create();

    void addLevel(const std::string& alias, const std::string& className, int32_t index);
    // The alias of the first level of that number, "" when none.
    std::string getLevelAlias(int32_t index) const;
    // The number of the first level of that alias, -1 when none.
    int32_t getLevelIndex(const std::string& alias) const;
    const std::vector<LevelRecord>& levels() const { return _levels; }

    // Swaps to the screen of the id: the current screen hides, is freed, and the new one
    // shows. A newer request replaces one still waiting.
    virtual void makeScreen(uint32_t id);
    // The swap's step.
    void nextScreen();
    // Leaves the running level for another, or ("complete") for the end of the game.
    virtual void nextLevel(const std::string& levelAlias, const std::string& respawnAlias = "null");
    // Loads the level named by levelAlias.
    virtual void loadLevel(bool withTileMaps = true);
    // The running level's loaded report.
    void onEndLevelLoading();

    // The menu backdrop's show, hide and shown flag.
    void show(Callback callback = nullptr);
    void hide(Callback callback = nullptr);
    bool isVisible() const;

    BasicElement* background = nullptr;
    BasicMenu* currentScreen = nullptr; // the screen shown now
    int32_t prevScreenId = -1;          // the screen the last makeScreen replaced (1 for none)
    std::string levelAlias = "level1";
    std::string levelRespawnAlias = "null";
    bool makeSaveGame = true;
    VorEvent eventLoadingProgress; // one argument: the loading percentage (whole number)
    VorEvent eventLoadingComplete;

    BasicMenu* waitingScreen() const { return _nextScreen; }
    LevelBase* level() const { return _level.get(); }

private:
    Universe* world();
    void freeCurrentScreen();
    void registerCommands();
    void onLevelLoading(double percent);

    static Game* _instance;
    Universe* _universe = nullptr;
    std::vector<LevelRecord> _levels;
    BasicMenu* _nextScreen = nullptr;
    std::unique_ptr<rt::DisplayObject> _logoLayer; // until the backdrop brings its own
    std::unique_ptr<BasicElement> _background;
    std::unique_ptr<rt::DisplayObject> _backdropArt; // the backdrop's art while it is not built
    std::map<BasicMenu*, std::unique_ptr<BasicMenu>> _screens; // the menu screens alive
    std::vector<std::unique_ptr<BasicMenu>> _freed;           // destroyed at the next change
    std::unique_ptr<LevelBase> _level, _previousLevel;
};
