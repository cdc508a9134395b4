#pragma once
// The achievements screen (7): the ten achievements in two columns (even ids on the left),
// each earned icon or progress with its title and description, and the way back to the
// main menu.
#include "game/gui/BasicMenu.h"

#include <cstdint>

class AchiItem;

class AchiMenu : public BasicMenu {
public:
    AchiMenu();
    ~AchiMenu() override;

    void show(Callback callback = nullptr) override;
    // Hides the elements one a frame, then waits 0.4 s before the callback.
    void hide(Callback callback = nullptr) override;

    void goMainMenu();
    uint32_t nextScreen() const { return _nextScreen; }
    // The items made so far, by id (none for one not made yet).
    AchiItem* item(int32_t id) const;

private:
    uint32_t _nextScreen = 0;
    AchiItem* _items[10] = {};
};
