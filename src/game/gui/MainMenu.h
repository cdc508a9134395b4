#pragma once
// The main menu, screen 1: the first screen after start-up and the one the other menus
// return to. Its ten controls appear one a step, each fading in as it is made: the sponsor's
// logo, the game's logo, Play, achievements, more games, like, mute, controls, language
// and about. Play starts a new game or opens the stage map; the language button switches
// between English and Russian and stores the choice; mute switches sound and music
// together without storing anything.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <memory>

class VorTaskManager;

class MainMenu : public BasicMenu {
public:
    static constexpr int LANG_TAG = 1;

    MainMenu();
    ~MainMenu() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    uint32_t nextScreen() const { return _nextScreen; }
    // The buttons by art, once made (nullptr before).
    AnimatedButton* button(const std::string& art) const;
    AnimatedButton* langButton() const;

private:
    void onPlay();
    void onAchievements();
    void onMute(AnimatedButton* button);
    void onControls();
    void onLanguage(AnimatedButton* button);
    void onAbout();
    // Queues a wait and then the change to the screen, behind what the queue still holds.
    void changeTo(uint32_t id, double wait);
    void swapLanguageArt();
    void makeLangButton();

    uint32_t _nextScreen = 0;
    std::unique_ptr<VorTaskManager> _hintTm;
};
