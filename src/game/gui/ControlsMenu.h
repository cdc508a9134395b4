#pragma once
// The controls screen, screen 10: the hero's eight rebindable actions around his figure,
// each a callout with a key button that opens the on-screen keyboard, the legend of the
// fixed keys, reset (after a confirmation) and accept. Accept stores the bindings in the
// preferences and goes back to the screen the controls were opened from; back to play it
// hides the backdrop, shows the heads-up display, opens the curtain and starts the world.
// The screen has no cancel.
#include "game/gui/BasicMenu.h"
#include "vorrel/utils/VorEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PopupConfirm;
class PopupKeyboard;

class ControlsMenu : public BasicMenu {
public:
    static constexpr int SLOTS = 8;

    // One slot: the callout's frame, text ids and place, and the key button's place, from
    // the screen's centre.
    struct Slot {
        int frame;
        const char* line1;
        const char* line2; // nullptr for a one-line callout
        double calloutX, calloutY;
        double keyX, keyY;
    };
    // By slot (1 up, 2 down, 3 left, 4 right, 5 action, 6 reload, 7 next weapon, 8 aid kit).
    static const std::array<Slot, SLOTS>& slots();

    ControlsMenu();
    ~ControlsMenu() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool canChange() const { return _canChange; }
    const std::vector<std::string>& keys() const { return _keys; }
    uint32_t nextScreen() const { return _nextScreen; }
    // The key button of the slot, once made.
    AnimatedButton* keyButton(int32_t slot) const;
    // The letter the slot's key button shows, "" before it is made.
    std::string keyLetter(int32_t slot) const;
    AnimatedButton* button(const std::string& art) const;
    // The keyboard or confirmation standing over the screen, or nullptr.
    PopupKeyboard* keyboard() const;
    PopupConfirm* confirm() const;

private:
    void makeKeyButton(int32_t slot);
    void onKeyButton(AnimatedButton* button);
    void onKeyChosen(const VorEvent::Args& args);
    void onReset();
    void onConfirmReset();
    void onAccept();
    void setLetter(AnimatedButton* button, const std::string& letter);
    void readKeys();
    // Back to play, once this screen has hidden.
    static void returnToPlay(int32_t universeId);

    int32_t _universeId = 0;
    bool _canChange = false;
    std::vector<std::string> _keys;
    uint32_t _nextScreen = 0;
    std::vector<std::unique_ptr<PopupKeyboard>> _keyboards;
    std::vector<std::unique_ptr<PopupConfirm>> _confirms;
};
