#pragma once
// The screen flow and the level list.
// So far only what the world state calls; the screen flow itself comes with the start-up.
#include <cstdint>
#include <string>

class BasicMenu;

class Game {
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

    virtual ~Game() = default;

    BasicMenu* currentScreen = nullptr; // the screen shown now
    std::string levelAlias = "level1";
    std::string levelRespawnAlias = "null";
    bool makeSaveGame = true;

    // Leaves the running level for another ("complete": the end of the game).
    virtual void nextLevel(const std::string& levelAlias, const std::string& respawnAlias = "null") {
        (void)levelAlias, (void)respawnAlias;
    }
    // Loads the level named by levelAlias.
    virtual void loadLevel(bool withTileMaps = true) { (void)withTileMaps; }
    // Swaps to the screen of the id.
    virtual void makeScreen(uint32_t id) { (void)id; }
};
