#pragma once
// The heads-up display singleton (the gameplay screen).
// So far only what the game registry and the game core reach: the bars, the popups and
// combo texts, and the gate that keeps the display hidden; the display itself comes with
// the menus. The operations here do nothing until then.
#include "game/gui/BasicMenu.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CoinsBar;
class HealthBar;
class WeaponBar;
class InventoryBar;
class Shutter;
class VorObject;

class GameGui : public BasicMenu {
public:
    static constexpr int32_t SCREEN_ID = 4;
    // The art classes of the display's own buttons (every look of the sound, music, pause,
    // help and quality buttons): a mouse press on one of them never fires the weapon.
    static inline const std::vector<std::string> DISABLE_FIERING = {
        "BtnGameSound_mc", "BtnGameSoundOff_mc", "BtnGameMusic_mc",   "BtnGameMusicOff_mc",
        "BtnGamePause_mc", "BtnGameHelp_mc",     "BtnGameQuality_mc", "BtnGameQualityOff_mc"};

    GameGui() { screenId = SCREEN_ID; }
    ~GameGui() override = default;

    // The display lives for the whole run: leaving the gameplay screen and coming back keeps
    // all its state.
    void free() override {}

    CoinsBar* coinsBar = nullptr;
    HealthBar* healthBar = nullptr;
    WeaponBar* weaponBar = nullptr;
    InventoryBar* inventoryBar = nullptr;
    // The curtain; its kind tells a scene's letterbox from the full curtain.
    Shutter* shutter = nullptr;

    // Gates show: while off the display stays hidden.
    bool allowShowGui = true;
    // When a loaded level starts, its white screen fades out only while this is on (scenes
    // clear it to carry a white screen into the next level).
    bool autoFadeOut = true;

    // Fades the display in, only while allowShowGui is on.
    virtual void show() {}
    // Fades the white screen out and takes it away, when it is up.
    virtual void fadeOut(double speed = 8) { (void)speed; }
    // Whether the white screen is up (also while it fades out).
    virtual bool isFade() const { return false; }
    // Empties the inventory bar and hides the big bar.
    virtual void reset() {}
    // The pause button (none from the world): closes the curtain, hides the display, takes
    // control from the hero; once closed, the world stops and the pause screen opens.
    virtual void onClickPause() {}
    // The auto-pause picture: stops the world, pauses the music and sounds; hiding it starts
    // the world again without a camera reset.
    virtual void showAutoPause() {}
    virtual void hideAutoPause() {}
    // A combo text with the text of the id, stacked above the previous one.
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
    // Where a flying collected item of the name lands, in screen pixels, written into the
    // point and returned: the coins bar for the coin names and "armor", the weapon bar for
    // "ammo", the inventory place of the aid kit ("aidkit") or of the key kind `item`
    // ("color_key"); (0, 0) for any other name and until the display is built.
    virtual VorPoint getPosition(const std::string& name, VorPoint& point, uint32_t item = 0) {
        (void)name, (void)item;
        point.setPoint(0, 0);
        return point;
    }
    // The achievement popup (id 0 to 9) with the achievement sound; it waits while the
    // display is busy or hidden and shows as soon as it is free.
    virtual void popupAchievement(int32_t id) { (void)id; }
};
