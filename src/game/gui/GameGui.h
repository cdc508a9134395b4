#pragma once
// The heads-up display and gameplay screen (screen 4): made once, kept for the whole run,
// reached as G::gameGui. It holds the bars and the inventory column, the row of five
// buttons, the combo texts, the achievement and respawn popups, the help pointer, the red
// damage flash, the white screen of the scenes, the automatic-pause sign and the curtain,
// and it hands play over to the pause, controls and game-over screens.
//
// Stacking, bottom to top: the permanent overlay, the damage flash, the display layer
// (bars and buttons), the white screen's holder, the help pointer, the curtain; combo
// texts, popups, the pause sign and a scene's dialogue frame are attached above them in
// the order they come.
//
// Queues: the screen queue (callbacks of show and hide, the frame after), the layer's fades
// (one after another in the order asked for), the queue of waiting achievement popups, and
// the damage flash's own step. None waits for another.
//
// GameGui() makes a display without buttons or bars that reads and registers nothing
// (the tests' doubles); GameGui(Display) is the one whole display of the run, which
// getInstance() makes on its first call.
#include "game/gui/BasicMenu.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}
class ArmorBar;
class BigBar;
class CoinsBar;
class FadeAnimation;
class GuiButton;
class HealthBar;
class HelpPointer;
class InventoryBar;
class Motivator;
class PopupNewMission;
class PopupRespawn;
class Shutter;
class VorKeyboard;
class VorObject;
class VorTaskManager;
class WeaponBar;

class GameGui : public BasicMenu {
public:
    static constexpr int32_t SCREEN_ID = 4;
    // The art classes of the display's own buttons (every look of the sound, music, pause,
    // help and quality buttons): a mouse press on one of them never fires the weapon.
    static inline const std::vector<std::string> DISABLE_FIERING = {
        "BtnGameSound_mc", "BtnGameSoundOff_mc", "BtnGameMusic_mc",   "BtnGameMusicOff_mc",
        "BtnGamePause_mc", "BtnGameHelp_mc",     "BtnGameQuality_mc", "BtnGameQualityOff_mc"};

    // Where the parts of the display layer stand.
    static constexpr double BAR_X = 34;
    static constexpr double WEAPON_Y = 24, HEALTH_Y = 97, COINS_Y = 113, INVENTORY_Y = 170;
    static constexpr double BUTTONS_Y = 32;
    // The buttons' x, from the right edge: quality, sound, music, pause, help.
    static constexpr double BUTTON_OFFSETS[5] = {136, 113, 90, 67, 44};
    static constexpr double LAYER_FADE_SPEED = 8;
    static constexpr double DAMAGE_FADE = 0.95; // the flash's opacity kept each frame
    static constexpr double DAMAGE_END = 0.01;  // below it the flash goes
    static constexpr double MOTI_X = 30, MOTI_ROW = 20;
    // The big bar's place, from the middle of the screen.
    static constexpr double BIG_BAR_DX = -123, BIG_BAR_DY = 196;

    struct Display {};

    GameGui();
    // The whole display: reads the preferences, the achievements and the statistics, builds
    // the layers, bars and buttons, registers the keys M and B. Throws "ERROR: GameGui is a
    // singleton, please use getInstance() method." while another whole display exists.
    explicit GameGui(Display);
    ~GameGui() override;

    // The whole display, made on the first call (kept for the run, unless G made it).
    static GameGui* getInstance();
    // The whole display or none.
    static GameGui* instance() { return _instance; }

    // The display lives for the whole run: leaving the gameplay screen and coming back keeps
    // all its state.
    void free() override {}

    HealthBar* healthBar = nullptr;
    ArmorBar* armorBar = nullptr;
    CoinsBar* coinsBar = nullptr;
    WeaponBar* weaponBar = nullptr;
    InventoryBar* inventoryBar = nullptr;
    BigBar* bigBar = nullptr;
    // Bosses whose bar is up (BossBar::show until BossBar::hide): while any is, the big bar is
    // theirs and a companion leaves it alone. A restart (reset) clears it.
    int bossBars = 0;
    GuiButton* btnQuality = nullptr;
    GuiButton* btnSound = nullptr;
    GuiButton* btnMusic = nullptr;
    GuiButton* btnPause = nullptr;
    GuiButton* btnHelp = nullptr;
    // The curtain; its kind tells a scene's letterbox from the full curtain.
    Shutter* shutter = nullptr;

    // Gates show: while off the display stays hidden and show's callback is dropped.
    bool allowShowGui = true;
    // An achievement popup is on screen (the popup sets and clears it).
    bool isNewMission = false;
    // A level's start fades the white screen out only while this is set (scenes clear it
    // to carry a white screen into the next level).
    bool autoFadeOut = true;

    // Only while allowShowGui: re-selects the art of the sound, music and quality buttons,
    // queues a fade-in of the display layer, and queues the callback (the frame after; it
    // does not wait for the fade).
    void show(Callback callback = nullptr) override;
    // Queues a fade-out of the display layer, and the callback (the frame after); a hide
    // with a callback replaces the callback of one still pending.
    void hide(Callback callback = nullptr) override;
    // Attaches a display object to the display layer unless it is there; detaches it.
    void add(rt::DisplayObject* sprite);
    void remove(rt::DisplayObject* sprite);

    // The big bar with the caption, fading in on top of the display layer, unless it is
    // shown (then even the caption stays); hiding fades it out and it detaches itself.
    virtual void showBigBar(const std::string& caption);
    virtual void hideBigBar();

    // The white screen: at once, fading in or out (speed per unit of VorG::elapsed); each
    // ignored while the white screen is attached (showFade, fadeIn) or not (fadeOut).
    virtual void showFade();
    virtual void fadeIn(double speed = 8);
    virtual void fadeOut(double speed = 8);
    virtual bool isFade() const;

    // The respawn popup at the bottom centre, unless one exists; hiding starts its
    // disappearance and forgets it at once.
    virtual void showPopupRespawn();
    virtual void hidePopupRespawn();
    // The achievement popup (0 to 9) with its sound; while a popup is up or the display
    // layer is not wholly shown it waits, and waiting popups come one at a time in order.
    virtual void popupAchievement(int32_t index);
    // A combo text with the text of the id, one row above the previous live one.
    virtual void showMotivator(const std::string& textId);
    // Drops a combo text from the live ones (the text calls it when it frees itself).
    void removeMoti(Motivator* motivator);
    // Frees every combo text at once.
    virtual void clearMoti();
    // The red flash after a change of health: it rises by the share of the maximum lost,
    // then fades by 5 % a frame.
    virtual void showDamage(double value, double max);
    // Where a flying collected item of the name lands, in screen pixels, written into the
    // point and returned: the coins bar for the coin names and "armor", the weapon bar for
    // "ammo", the inventory place of the aid kit ("aidkit") or of the key kind `item`
    // ("color_key"); (0, 0) for any other name.
    virtual VorPoint getPosition(const std::string& name, VorPoint& point, uint32_t item = 0);
    // Empties the inventory column and hides the big bar.
    virtual void reset();
    // The automatic-pause sign: stops the world, pauses the music and sounds; hiding it
    // starts the world again without a camera reset and resumes the music.
    virtual void showAutoPause();
    virtual void hideAutoPause();
    // Points the help pointer at the object (none stops it), then sets its time-out.
    virtual void setHelpPointer(VorObject* object, std::function<void()> onTimeOut = {});
    // The pause button (none from the world while Escape or P is held): closes the curtain,
    // hides the display, takes control from the hero; once closed, the world stops and the
    // pause screen opens. Repeated calls change nothing once the curtain is closing.
    virtual void onClickPause();
    // The same hand-over to the controls screen.
    void onClickHelp();
    // Closes the curtain, hides the display, stops the music and sounds; once closed, the
    // world stops and the game-over screen opens.
    virtual void gameOver();

    void onClickQuality();
    void onClickSound();
    void onClickMusic();
    // Key M: sound and music both to the opposite of the sound's flag; nothing stored.
    void onSounds();
    // Key B: green or red blood, stored, with its combo text.
    void onBlood();

    // For the game's views and tests.
    rt::DisplayObject* hiddenLayer() const { return _hiddenLayer.get(); }
    rt::DisplayObject* damageFlash() const { return _damage.get(); }
    rt::DisplayObject* whiteScreen() const { return _white.get(); }
    rt::DisplayObject* autoPauseSign() const { return _autoPause.get(); }
    HelpPointer* helpPointer() const { return _helpPointer.get(); }
    const std::vector<Motivator*>& motivators() const { return _motivators; }
    int32_t motiCount() const { return _motiCount; }
    PopupRespawn* popupRespawn() const { return _popupRespawn; }
    // The achievement popup on screen or the last one shown.
    PopupNewMission* popupMission() const { return _missions.empty() ? nullptr : _missions.back().get(); }
    int32_t waitingMissions() const;

private:
    void makeParts();
    void makeBars();
    void makeButtons();
    void updateButtons();
    void handOver(std::function<void()> step);
    void onMakePauseMenu();
    void onMakeControlsMenu();
    void onGameOverScreen();
    void sweep();

    static GameGui* _instance;

    std::unique_ptr<rt::DisplayObject> _fadeDefault, _damage, _hiddenLayer, _whiteHolder, _white, _autoPause;
    std::unique_ptr<FadeAnimation> _whiteFade, _autoPauseFade;
    std::unique_ptr<HelpPointer> _helpPointer;
    std::unique_ptr<Shutter> _shutter;
    std::vector<std::unique_ptr<GuiButton>> _buttons;
    std::unique_ptr<HealthBar> _healthBar;
    std::unique_ptr<CoinsBar> _coinsBar;
    std::unique_ptr<ArmorBar> _armorBar;
    std::unique_ptr<WeaponBar> _weaponBar;
    std::unique_ptr<InventoryBar> _inventoryBar;
    std::unique_ptr<BigBar> _bigBar;
    std::unique_ptr<VorTaskManager> _tmShower, _tmMissions, _tmDamage;

    std::vector<Motivator*> _motivators; // the live ones
    int32_t _motiCount = 0;
    std::vector<std::unique_ptr<Motivator>> _motiOwned;
    std::vector<std::unique_ptr<PopupNewMission>> _missions;
    std::vector<std::unique_ptr<PopupRespawn>> _respawns;
    PopupRespawn* _popupRespawn = nullptr;
    VorKeyboard* _keys = nullptr; // the keyboard the keys M and B were registered with
    Callback _hideCallback;
};
