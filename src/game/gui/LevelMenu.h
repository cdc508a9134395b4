#pragma once
// The stage map, screen 2: the sixteen stages as a winding path of buttons joined by arrows,
// lit as far as the player has come, each stage marked where its trophy was found. A lit
// stage starts through the loading screen. Below the path: clear the saved progress (after
// a confirmation), back to the main menu, and the controls screen.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <memory>
#include <vector>

class LevelArrow;
class PopupConfirm;

class LevelMenu : public BasicMenu {
public:
    static constexpr int BTN = 1;
    static constexpr int ARR = 2;
    static constexpr int STAGES = 16;

    // One place of the path.
    struct Placement {
        double x = 0, y = 0;
        int kind = BTN;
        int32_t tag = 0; // the stage; for an arrow the stage it leads from
        int dir = 0;     // the arrow's frame
        bool enable = false;
    };

    LevelMenu();
    ~LevelMenu() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    // The path as it stands for that many unlocked levels, in path order (stage 1, arrow 1,
    // stage 2, ... arrow 15, stage 16).
    static std::vector<Placement> placements(int32_t availableLevels);
    const std::vector<Placement>& buttons() const { return _buttons; }
    uint32_t nextScreen() const { return _nextScreen; }

    // The path's controls once made (nullptr before).
    AnimatedButton* stageButton(int32_t stage) const;
    LevelArrow* arrow(int32_t tag) const;
    // The bottom buttons by art, once made.
    AnimatedButton* button(const std::string& art) const;
    // The confirmation standing over the map, or nullptr.
    PopupConfirm* popup() const;

private:
    void makeStage(const Placement& p);
    void makeArrow(const Placement& p);
    void onStage(AnimatedButton* button);
    void onClearSaves();
    void onConfirmClear();
    void onMainMenu();
    void onControls();

    std::vector<Placement> _buttons;
    uint32_t _nextScreen = 0;
    std::vector<std::unique_ptr<PopupConfirm>> _popups;
};
