#pragma once
// The credits, screen 8: an LED board of the team's sign at the top, three blocks of typed
// credit lines below it, the sponsor's logo and a button back to the main menu.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <memory>

class LedBoard;

class CreditsMenu : public BasicMenu {
public:
    static constexpr const char* GAME_TITLE = "Haldrun 2: The Return";
    static constexpr const char* GAME_AUTHOR_PAGE = "www.haldrun-team.example";
    static constexpr const char* SOUND_AUTHOR_PAGE = "www.haldrun-team.example/sound";
    static constexpr const char* SOCIAL_PAGE = "social.example/haldrun2";
    static constexpr const char* GAME_PAGE = "www.haldrun2.example";

    CreditsMenu();
    ~CreditsMenu() override;

    // Shows the board and queues the credits; a callback given here is not called.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;

    LedBoard* board() const { return _board.get(); }
    uint32_t nextScreen() const { return _nextScreen; }

private:
    void onMainMenu();

    std::unique_ptr<LedBoard> _board;
    uint32_t _nextScreen = 0;
};
