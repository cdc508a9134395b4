#pragma once
// The screen the game opens on while its main menu is still being built: the game's logo
// between the decoration lines and two typed lines that say so. It takes the main menu's id.
#include "game/gui/BasicMenu.h"

class TitleMenu : public BasicMenu {
public:
    TitleMenu();

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
};
