#pragma once
// The game-over screen (9): why the game is over (by G::gameOverCondition), the picture of
// the grave, and the main menu or a restart of the level; there is no resume.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <memory>
#include <string>

class VorTaskManager;

class GameOverMenu : public BasicMenu {
public:
    struct Texts {
        const char* smallTitle;
        const char* line1;
        const char* line2; // "" for none
    };
    // The texts of a condition: 1 the companion died, 2 the capsule was destroyed, 3 a level
    // exit reached without the capsule (any other reads as 1).
    static Texts textsFor(int32_t condition);

    GameOverMenu();
    ~GameOverMenu() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;

    void onRestartClick();
    void goMainMenu();

    uint32_t nextScreen() const { return _nextScreen; }
    int32_t universeId() const { return _universeId; }

private:
    uint32_t _nextScreen = 0;
    int32_t _universeId = 0;
    std::unique_ptr<VorTaskManager> _flow;
};
