#pragma once
// The heads-up display singleton (the gameplay screen).
// So far only what the game registry and the world state reach; the display itself comes
// with the menus.
#include "game/gui/BasicMenu.h"

#include <functional>
#include <string>

class CoinsBar;
class VorObject;

class GameGui : public BasicMenu {
public:
    static constexpr int32_t SCREEN_ID = 4;

    GameGui() { screenId = SCREEN_ID; }
    ~GameGui() override = default;

    CoinsBar* coinsBar = nullptr;
    // Gates show.
    bool allowShowGui = true;

    // Fades the display in, only while allowShowGui is on.
    virtual void show() {}
    // Empties the inventory bar and hides the big bar.
    virtual void reset() {}
    // The pause button (none from the world): closes the curtain, hides the display, takes
    // control from the hero; once closed, the world stops and the pause screen opens.
    virtual void onClickPause() {}
    // The auto-pause picture: stops the world, pauses the music and sounds; hiding it starts
    // the world again without a camera reset.
    virtual void showAutoPause() {}
    virtual void hideAutoPause() {}
    // A combo text with the text of the id.
    virtual void showMotivator(const std::string& textId) { (void)textId; }
    // Removes every combo text.
    virtual void clearMoti() {}
    // The respawn popup at the bottom centre, once, until hidden.
    virtual void showPopupRespawn() {}
    virtual void hidePopupRespawn() {}
    // Points the help pointer at the object; none stops it.
    virtual void setHelpPointer(VorObject* object, std::function<void()> onTimeout = {}) {
        (void)object, (void)onTimeout;
    }
};
