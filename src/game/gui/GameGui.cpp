/*
 * Runs the heads-up display: bars and buttons on one fading layer, full-screen fades around it,
 * and short-lived popups and notices. show() and hide() move the opacity of _hiddenLayer through
 * the _tmShower queue, and achievements wait in _tmMissions until that layer is fully opaque.
 * Popups and notices are owned by lists here but end by themselves, so sweep() destroys the freed
 * ones later, mostly when the next is made. Leaving for a menu goes through handOver(), whose step
 * stops the universe and makes the new screen.
 */
#include "game/gui/GameGui.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Media.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Universe.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/BigBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiButton.h"
#include "game/gui/HealthBar.h"
#include "game/gui/HelpPointer.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/Motivator.h"
#include "game/gui/PopupNewMission.h"
#include "game/gui/PopupRespawn.h"
#include "game/gui/Shutter.h"
#include "game/gui/WeaponBar.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

GameGui* GameGui::_instance = nullptr;

namespace {
// Falls back to a blank object when the clip cannot be made, so the parts filled from here are
// never null and are used below without checks.
std::unique_ptr<rt::DisplayObject> art(const char* name) {
    if (auto clip = rt::MovieClip::tryCreate(name)) {
        clip->stop();
        clip->mouseEnabled = false;
        return clip;
    }
    return std::make_unique<rt::DisplayObject>();
}

std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}

void playSound(const std::string& key) {
    if (VorG::sound) VorG::sound->play(key);
}

void stopSounds() {
    if (VorG::sound) VorG::sound->reset();
}

// The screen position of a bar of the display layer (which stands at the screen's corner);
// the bar's own place while there is none.
VorPoint placeOf(const rt::DisplayObject* bar, double x, double y) {
    if (bar) return {bar->x, bar->y};
    return {x, y};
}
} // namespace

GameGui::GameGui()
    : _tmShower(std::make_unique<VorTaskManager>()), _tmMissions(std::make_unique<VorTaskManager>()),
      _tmDamage(std::make_unique<VorTaskManager>()) {
    screenId = SCREEN_ID;
    makeParts();
}

GameGui::GameGui(Display) : GameGui() {
    // The delegated constructor has already finished, so this throw runs the destructor. That
    // clears _instance only when it points at the object being destroyed, and the first display
    // stays registered.
    if (_instance) throw std::runtime_error("ERROR: GameGui is a singleton, please use getInstance() method.");
    _instance = this;
    if (G::saveData) {
        G::saveData->readPreferences();
        G::saveData->readAchievements();
        G::saveData->readStatistic();
    }
    makeBars();
    makeButtons();
    updateButtons();
    if (VorG::keys) {
        _keys = VorG::keys;
        _keys->registerKey("M", [this] { onSounds(); });
        _keys->registerKey("B", [this] { onBlood(); });
    }
}

GameGui::~GameGui() {
    // The keys are dropped only while the keyboard they were registered on is still the current
    // one; after a replacement the old pointer is not used.
    if (_keys && _keys == VorG::keys) {
        _keys->unregister("M");
        _keys->unregister("B");
    }
    _tmShower->clear();
    _tmMissions->clear();
    _tmDamage->clear();
    // The notices leave the display tree here, while _motiOwned still keeps them alive.
    for (Motivator* m : _motivators)
        if (m->parent()) m->parent()->removeChild(m);
    _motivators.clear();
    if (_instance == this) _instance = nullptr;
}

GameGui* GameGui::getInstance() {
    if (!_instance) {
        // In the game the registry makes and owns it; one made here lives for the run.
        static std::unique_ptr<GameGui> made;
        made = std::make_unique<GameGui>(Display{});
    }
    return _instance;
}

void GameGui::makeParts() {
    _fadeDefault = art("FadeDefault_mc");
    _damage = art("FadeDamage_mc");
    _damage->visible = false;
    _damage->alpha = 0;
    _hiddenLayer = std::make_unique<rt::DisplayObject>();
    _hiddenLayer->alpha = 0;
    _hiddenLayer->visible = false;
    _whiteHolder = std::make_unique<rt::DisplayObject>();
    _whiteHolder->mouseEnabled = false;
    _white = art("FadeWhite_mc");
    _whiteFade = std::make_unique<FadeAnimation>(8);
    _whiteFade->init(_white.get());
    _helpPointer = std::make_unique<HelpPointer>();
    _shutter = std::make_unique<Shutter>();
    shutter = _shutter.get();
    for (rt::DisplayObject* o : {_fadeDefault.get(), _damage.get()})
        o->mouseEnabled = false;
    // Later children are drawn over earlier ones, so the shutter goes last to cover the other
    // parts. _white is not attached here, because being a child of _whiteHolder is what isFade()
    // tests.
    addChild(_fadeDefault.get());
    addChild(_damage.get());
    addChild(_hiddenLayer.get());
    addChild(_whiteHolder.get());
    addChild(_helpPointer.get());
    addChild(_shutter.get());
}

void GameGui::makeBars() {
    _weaponBar = std::make_unique<WeaponBar>();
    _weaponBar->x = BAR_X, _weaponBar->y = WEAPON_Y;
    _healthBar = std::make_unique<HealthBar>();
    _healthBar->x = BAR_X, _healthBar->y = HEALTH_Y;
    _coinsBar = std::make_unique<CoinsBar>();
    _coinsBar->x = CoinsBar::X, _coinsBar->y = CoinsBar::Y;
    _inventoryBar = std::make_unique<InventoryBar>();
    _inventoryBar->x = BAR_X, _inventoryBar->y = INVENTORY_Y;
    for (rt::DisplayObject* bar :
         {static_cast<rt::DisplayObject*>(_weaponBar.get()), static_cast<rt::DisplayObject*>(_healthBar.get()),
          static_cast<rt::DisplayObject*>(_coinsBar.get()), static_cast<rt::DisplayObject*>(_inventoryBar.get())})
        _hiddenLayer->addChild(bar);
    // The armour bar attaches itself to the layer while shown, pushing the coin row down;
    // the big bar is attached by showBigBar.
    _armorBar = std::make_unique<ArmorBar>(_coinsBar.get(), _hiddenLayer.get());
    _armorBar->x = BAR_X;
    _bigBar = std::make_unique<BigBar>();
    weaponBar = _weaponBar.get();
    healthBar = _healthBar.get();
    coinsBar = _coinsBar.get();
    inventoryBar = _inventoryBar.get();
    armorBar = _armorBar.get();
    bigBar = _bigBar.get();
}

void GameGui::makeButtons() {
    struct Made {
        const char* art;
        GuiButton** field;
        void (GameGui::*onClick)();
    };
    const Made made[] = {{"BtnGameQuality_mc", &btnQuality, &GameGui::onClickQuality},
                         {"BtnGameSound_mc", &btnSound, &GameGui::onClickSound},
                         {"BtnGameMusic_mc", &btnMusic, &GameGui::onClickMusic},
                         {"BtnGamePause_mc", &btnPause, &GameGui::onClickPause},
                         {"BtnGameHelp_mc", &btnHelp, &GameGui::onClickHelp}};
    // BUTTON_OFFSETS is read with the same index as the table above, so a button added to one
    // needs an entry at the same place in the other. Offsets count leftwards from the right edge
    // of the screen.
    for (size_t i = 0; i < std::size(made); ++i) {
        auto button = std::make_unique<GuiButton>(made[i].art);
        button->x = VorG::width - BUTTON_OFFSETS[i];
        button->y = BUTTONS_Y;
        // Copied to a local because the click handler outlives the table, which is gone when this
        // method returns.
        auto onClick = made[i].onClick;
        button->eventClick.addListener([this, onClick](const VorEvent::Args&) { (this->*onClick)(); });
        *made[i].field = button.get();
        _hiddenLayer->addChild(button.get());
        _buttons.push_back(std::move(button));
    }
}

void GameGui::updateButtons() {
    auto pick = [](GuiButton* b, bool on, const char* onArt, const char* offArt) {
        if (!b) return;
        const std::string wanted = on ? onArt : offArt;
        // The button is rebuilt only when its art has to change, so calling this on each show()
        // leaves an up-to-date button alone.
        if (!b->sprite() || b->sprite()->className() != wanted) b->recreate(wanted);
    };
    // A missing sound or music object counts as on.
    pick(btnSound, !VorG::sound || VorG::sound->enable, "BtnGameSound_mc", "BtnGameSoundOff_mc");
    pick(btnMusic, !G::music || G::music->enable(), "BtnGameMusic_mc", "BtnGameMusicOff_mc");
    pick(btnQuality, G::smoothing, "BtnGameQuality_mc", "BtnGameQualityOff_mc");
}

// Does nothing while allowShowGui is off, and the callback is dropped too. Otherwise the fade is
// queued, so it follows a hide still waiting in _tmShower instead of working against it on the
// same opacity. On a layer already at 1 the first step overshoots, is set back to 1 and ends.
void GameGui::show(Callback callback) {
    if (!allowShowGui) return;
    updateButtons();
    _tmShower->addTask([this] {
        _hiddenLayer->visible = true;
        _hiddenLayer->alpha += LAYER_FADE_SPEED * VorG::elapsed;
        if (_hiddenLayer->alpha < 1) return false;
        _hiddenLayer->alpha = 1;
        return true;
    });
    BasicMenu::show(std::move(callback));
}

// Without a callback only the layer fades and BasicMenu::hide() is not reached; handOver() calls
// it that way.
void GameGui::hide(Callback callback) {
    _tmShower->addTask([this] {
        _hiddenLayer->alpha -= LAYER_FADE_SPEED * VorG::elapsed;
        if (_hiddenLayer->alpha > 0) return false;
        // Nothing to see, nothing to click.
        _hiddenLayer->alpha = 0;
        _hiddenLayer->visible = false;
        return true;
    });
    if (!callback) return;
    // One pending hide callback, as elements keep: a later hide replaces it. The screen flow
    // asks again when a new screen is wanted while this one still hides, and the display is
    // never freed, so a second call of the flow's callback would free the screen after it.
    _hideCallback = std::move(callback);
    BasicMenu::hide([this] {
        // Taken out before it is called, so a callback that calls hide() again can store a new one
        // without having it wiped afterwards.
        auto c = std::move(_hideCallback);
        _hideCallback = nullptr;
        if (c) c();
    });
}

void GameGui::add(rt::DisplayObject* sprite) {
    if (sprite && sprite->parent() != _hiddenLayer.get()) _hiddenLayer->addChild(sprite);
}

void GameGui::remove(rt::DisplayObject* sprite) {
    if (sprite && sprite->parent() == _hiddenLayer.get()) _hiddenLayer->removeChild(sprite);
}

void GameGui::showBigBar(const std::string& caption) {
    // While the bar is visible a second call is ignored, its caption included.
    if (!bigBar || bigBar->isVisible()) return;
    bigBar->alpha = 0;
    bigBar->setCaption(caption);
    bigBar->x = VorG::widthHalf + BIG_BAR_DX;
    bigBar->y = VorG::heightHalf + BIG_BAR_DY;
    _hiddenLayer->addChild(bigBar); // on top of the layer
    bigBar->show();
}

void GameGui::hideBigBar() {
    if (bigBar) bigBar->hide();
}

// The white fade has no flag of its own: being attached is the state, and it stays true until a
// fade-out has ended.
bool GameGui::isFade() const {
    return _white->parent() == _whiteHolder.get();
}

void GameGui::showFade() {
    if (isFade()) return;
    _white->alpha = 1;
    _white->visible = true;
    _whiteHolder->addChild(_white.get());
}

// The white stays attached after it has faded in and covers the screen until fadeOut() removes it.
// A call while it is attached is ignored, its speed included.
void GameGui::fadeIn(double speed) {
    if (isFade()) return;
    _white->alpha = 1; // the level to fade in to
    _whiteHolder->addChild(_white.get());
    _whiteFade->setFadeSpeed(speed);
    _whiteFade->show();
}

void GameGui::fadeOut(double speed) {
    if (!isFade()) return;
    _whiteFade->setFadeSpeed(speed);
    _whiteFade->hide([this] {
        if (isFade()) _whiteHolder->removeChild(_white.get());
    });
}

// One current popup at a time: _popupRespawn points at it, while _respawns owns it along with
// older ones still hiding. hidePopupRespawn() clears the pointer at once, so a new popup can open
// before the old one is gone.
void GameGui::showPopupRespawn() {
    if (_popupRespawn) return;
    sweep();
    auto popup = std::make_unique<PopupRespawn>();
    popup->x = VorG::widthHalf;
    popup->y = VorG::height - 75;
    _popupRespawn = popup.get();
    addChild(_popupRespawn);
    _respawns.push_back(std::move(popup));
    _popupRespawn->show();
}

void GameGui::hidePopupRespawn() {
    if (!_popupRespawn) return;
    PopupRespawn* popup = _popupRespawn;
    _popupRespawn = nullptr;
    popup->hide();
}

int32_t GameGui::waitingMissions() const {
    return _tmMissions->size();
}

void GameGui::popupAchievement(int32_t index) {
    if (isNewMission || _hiddenLayer->alpha < 1) {
        // The task tests the same conditions just before it calls back in here, so that call takes
        // the direct path below and does not queue the achievement a second time.
        _tmMissions->addTask([this, index] {
            if (isNewMission || _hiddenLayer->alpha != 1) return false;
            popupAchievement(index);
            return true;
        });
        return;
    }
    sweep();
    auto popup = std::make_unique<PopupNewMission>(index, this);
    popup->x = BAR_X;
    popup->y = VorG::height - 74;
    PopupNewMission* p = popup.get();
    addChild(p);
    _missions.push_back(std::move(popup));
    p->show();
    playSound(Media::ACHIEVEMENT);
}

void GameGui::showMotivator(const std::string& textId) {
    sweep();
    auto moti = std::make_unique<Motivator>(this);
    Motivator* m = moti.get();
    _motiOwned.push_back(std::move(moti));
    m->show(text(textId));
    // Notices stack upwards from 100 above the bottom edge, and start again there once a row would
    // pass 100 above the middle. Were the height 480 and MOTI_ROW 30, rows would run from 380 up
    // to 140, nine in all; the tenth would come out at 110, below the limit of 140, and go back to
    // 380.
    double y = VorG::height - 100 - MOTI_ROW * _motiCount;
    if (y < VorG::heightHalf - 100) {
        _motiCount = 0;
        y = VorG::height - 100;
    }
    m->x = MOTI_X;
    m->y = y;
    ++_motiCount;
    _motivators.push_back(m);
    addChild(m);
    static const std::string* const SOUNDS[] = {&Media::MOTI_DOUBLE_KILL, &Media::MOTI_TRIPLE_KILL,
                                                &Media::MOTI_MULTI_KILL, &Media::MOTI_MEGA_KILL};
    // The same string is both text id and sound key for these four; other notices appear silently.
    for (const std::string* s : SOUNDS)
        if (textId == *s) playSound(*s);
}

// Only takes the notice off the live list; the object stays in _motiOwned until a sweep() finds it
// freed. The row count restarts only when no notice is left, so a new one does not drop into a low
// row that may still be occupied.
void GameGui::removeMoti(Motivator* motivator) {
    auto it = std::find(_motivators.begin(), _motivators.end(), motivator);
    if (it == _motivators.end()) return;
    _motivators.erase(it);
    if (_motivators.empty()) _motiCount = 0;
}

void GameGui::clearMoti() {
    // Loops over a copy, since freeing a notice may lead to removeMoti(), which erases from
    // _motivators and would invalidate the iteration.
    const std::vector<Motivator*> live = _motivators;
    for (Motivator* m : live)
        m->free();
    _motivators.clear();
    _motiCount = 0;
    sweep();
}

void GameGui::sweep() {
    // Notices that have freed themselves; none of them is running its queue now.
    std::erase_if(_motiOwned, [](const auto& m) { return m->freed(); });
    std::erase_if(_missions, [](const auto& p) { return p->freed(); });
    std::erase_if(_respawns, [](const auto& p) { return p->freed(); });
}

// Adds the missing share of the maximum to the opacity of the damage art. With 75 left of 100 it
// adds 0.25, and a further call with 20 left adds 0.8, capped at 1. A value above the maximum adds
// nothing, and a maximum of 0 or less gives full opacity.
void GameGui::showDamage(double value, double max) {
    const double lost = max > 0 ? 1 - value / max : 1;
    _damage->alpha = std::min(1.0, _damage->alpha + std::max(0.0, lost));
    _damage->visible = true;
    // Leaves a single fade task however quickly the hits follow each other.
    _tmDamage->clear();
    _tmDamage->addTask([this] {
        // Multiplying never quite reaches 0, so DAMAGE_END decides when the art is invisible
        // enough to hide. DAMAGE_FADE has to stay below 1 for the task to end.
        _damage->alpha *= DAMAGE_FADE;
        if (_damage->alpha >= DAMAGE_END) return false;
        _damage->alpha = 0;
        _damage->visible = false;
        return true;
    });
}

// Writes the place to point and also returns it. Coins and armor share the coin row's place, and
// item matters only for a color_key. Inventory names with no inventory bar fall through to the
// last branch and give 0, 0, as an unknown name does.
VorPoint GameGui::getPosition(const std::string& name, VorPoint& point, uint32_t item) {
    static const char* const COINS[] = {"24", "16", "8", "5", "2", "1", "armor"};
    if (std::find(std::begin(COINS), std::end(COINS), name) != std::end(COINS)) {
        point = placeOf(coinsBar, CoinsBar::X, CoinsBar::Y);
    } else if (name == "ammo") {
        point = placeOf(weaponBar, BAR_X, WEAPON_Y);
    } else if ((name == "aidkit" || name == "color_key") && inventoryBar) {
        inventoryBar->getFreePlace(name == "aidkit" ? InventoryItem::AIDKIT : item, &point);
    } else {
        point.setPoint(0, 0);
    }
    return point;
}

void GameGui::reset() {
    if (inventoryBar) inventoryBar->clear();
    bossBars = 0;
    hideBigBar();
}

void GameGui::showAutoPause() {
    // Made on first use and kept, so later pauses reuse the same art and animation.
    if (!_autoPause) {
        _autoPause = art("AutoPause_mc");
        _autoPauseFade = std::make_unique<FadeAnimation>(8);
        _autoPauseFade->init(_autoPause.get());
    }
    addChild(_autoPause.get()); // on top, again if it was there
    _autoPause->alpha = 1;
    _autoPauseFade->show();
    if (G::universe) G::universe->stop();
    if (G::music) G::music->pause(true);
    stopSounds();
}

void GameGui::hideAutoPause() {
    if (_autoPause && _autoPause->parent() == this)
        _autoPauseFade->hide([this] {
            if (_autoPause->parent() == this) removeChild(_autoPause.get());
        });
    if (G::universe) G::universe->start(false);
    if (G::music) G::music->resume(true);
}

void GameGui::setHelpPointer(VorObject* object, std::function<void()> onTimeOut) {
    _helpPointer->setTarget(object);
    _helpPointer->onTimeOut = std::move(onTimeOut);
}

// The step runs through the shutter, while the layer fades on its own queue; neither waits for the
// other here.
void GameGui::handOver(std::function<void()> step) {
    _shutter->show(std::move(step), Shutter::BASIC);
    hide();
}

void GameGui::onClickPause() {
    handOver([this] { onMakePauseMenu(); });
    // Called right away, whereas stop() comes only in the step handed to the shutter.
    if (G::universe) G::universe->takeControl();
}

void GameGui::onClickHelp() {
    handOver([this] { onMakeControlsMenu(); });
    if (G::universe) G::universe->takeControl();
}

void GameGui::onMakePauseMenu() {
    if (G::universe) G::universe->stop();
    if (G::music) G::music->pause(true);
    stopSounds();
    if (G::game) {
        G::game->show();
        G::game->makeScreen(Game::SCREEN_PAUSE);
    }
}

void GameGui::onMakeControlsMenu() {
    if (G::universe) G::universe->stop();
    if (G::music) G::music->pause(true);
    stopSounds();
    if (G::game) {
        G::game->show();
        G::game->makeScreen(Game::SCREEN_CONTROLS_MENU);
    }
}

void GameGui::gameOver() {
    handOver([this] { onGameOverScreen(); });
    // Stopped for good rather than paused as for the menus, and without waiting for the shutter's
    // step.
    if (G::music) G::music->stop();
    stopSounds();
}

void GameGui::onGameOverScreen() {
    if (G::universe) G::universe->stop();
    if (G::game) {
        G::game->show();
        G::game->makeScreen(Game::SCREEN_GAME_OVER);
    }
}

void GameGui::onClickQuality() {
    G::smoothing = !G::smoothing;
    if (G::saveData) G::saveData->writePreferences();
    updateButtons();
    if (G::universe) G::universe->applySmoothing(G::smoothing);
}

void GameGui::onClickSound() {
    if (VorG::sound) VorG::sound->enable = !VorG::sound->enable;
    if (G::saveData) G::saveData->writePreferences();
    updateButtons();
}

void GameGui::onClickMusic() {
    if (G::music) G::music->setEnable(!G::music->enable());
    if (G::saveData) G::saveData->writePreferences();
    updateButtons();
}

void GameGui::onSounds() {
    if (G::controls && G::controls->isUsesKey("M")) return;
    // The sound state decides for both, so a mixed setting becomes equal: sound off with music on
    // turns both on, and sound on with music off turns both off. With no sound object the result
    // is on.
    const bool on = !(VorG::sound && VorG::sound->enable);
    if (G::music) G::music->setEnable(on);
    if (VorG::sound) VorG::sound->enable = on;
    updateButtons();
}

void GameGui::onBlood() {
    // A key the player has bound to a control keeps that use, and the blood colour stays as it is.
    if (G::controls && G::controls->isUsesKey("B")) return;
    G::greenBlood = !G::greenBlood;
    if (G::saveData) G::saveData->writePreferences();
    showMotivator(G::greenBlood ? "moti_green_blood_mode" : "moti_red_blood_mode");
}
