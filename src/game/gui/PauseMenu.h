#pragma once
// The pause screen (5): the statistics around the hero's figure, the favourite gun, and the
// way back to play (resume, restart) or to the main menu (after a confirmation). Holding P,
// the space bar or Escape once the screen is built resumes as the resume button does.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <memory>
#include <string>

class PopupConfirm;
class Tracker;
class VorTaskManager;

class PauseMenu : public BasicMenu {
public:
    PauseMenu();
    ~PauseMenu() override;

    void show(Callback callback = nullptr) override;
    // Drops the build steps not yet run, then hides the elements one a frame.
    void hide(Callback callback = nullptr) override;

    // The statistics callouts 1 to 8: their title text ids and their values as shown.
    static const char* statTitle(int callout);
    static std::string statValue(int callout, const Tracker& statistic);

    // Back to play once the screen has hidden: the backdrop hides (and then onShowGui),
    // the music resumes with a fade from where it was and the display becomes the screen.
    static void onHideGame(int32_t universeId);
    // The same after reloading the level; the music starts its track anew.
    static void onRestart(int32_t universeId);
    // The display shows, its curtain opens, the hero obeys again and the world starts,
    // with the camera reset only when the world was restarted since the screen was made.
    static void onShowGui(int32_t universeId);

    // The buttons' handlers.
    void onResume();
    void onRestartClick();
    void onMainMenuClick();
    void goMainMenu();

    uint32_t nextScreen() const { return _nextScreen; }
    int32_t universeId() const { return _universeId; }
    PopupConfirm* popup() const { return _popup.get(); }

private:
    uint32_t _nextScreen = 0;
    int32_t _universeId = 0;
    std::unique_ptr<PopupConfirm> _popup;
    // The continuation after a hide runs here, apart from the screen's own queue, which the
    // screen flow's next hide clears.
    std::unique_ptr<VorTaskManager> _flow;
};
