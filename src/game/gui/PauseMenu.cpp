/*
 * Builds a paused game's screen piece by piece on the menu's queue and leads the player out of it
 * again. Resume and restart hide the screen first, then continue through _flow into static
 * functions that take the remembered world id by value, so they need nothing from the menu.
 * Leaving for the main menu goes through a confirmation popup and switches screens at once. The
 * game objects reached through G are checked for null before each use.
 */
#include "game/gui/PauseMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/gui/ControlItem.h"
#include "game/gui/GameGui.h"
#include "game/gui/MenuHead.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/Shutter.h"
#include "game/gui/WeaponItem.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <array>
#include <utility>

namespace {
struct Place {
    double x, y;
};
// The callouts around the figure, their lines running toward it: frames 1 to 4 on its
// right from the top down, 5 to 8 on its left from the bottom up.
constexpr std::array<Place, 8> CALLOUTS = {
    Place{540, 196}, Place{540, 256}, Place{540, 316}, Place{540, 372},
    Place{260, 372}, Place{260, 316}, Place{260, 256}, Place{260, 196}};
// In callout order, matching CALLOUTS and the cases of statValue; the three must be changed
// together.
constexpr std::array<const char*, 8> TITLES = {"txt_deaths", "txt_play_time", "txt_accuracy", "txt_trophies",
                                               "txt_kills",  "txt_coins",     "txt_headshots", "txt_objects"};
} // namespace

PauseMenu::PauseMenu() : _flow(std::make_unique<VorTaskManager>()) {
    screenId = int32_t(Game::SCREEN_PAUSE);
    // Remembered now so that onShowGui can later tell whether the world is still the same one; 0
    // stands for no world.
    _universeId = G::universe ? G::universe->ID : 0;
    createHints();
}

PauseMenu::~PauseMenu() {
    _tm->clear();
    _flow->clear();
}

// Callouts count from 1 and the table from 0; a number outside 1 to 8 gives an empty string.
const char* PauseMenu::statTitle(int callout) {
    return callout >= 1 && callout <= 8 ? TITLES[size_t(callout - 1)] : "";
}

std::string PauseMenu::statValue(int callout, const Tracker& s) {
    switch (callout) {
    case 1:
        return std::to_string(s.getStat(Tracker::DEATHS));
    case 2:
        return s.playTime();
    case 3: {
        const int64_t hits = s.getStat(Tracker::ACCURACY), shots = s.getStat(Tracker::SHOTS);
        // Without shots there is nothing to divide by; no hits also reads "?" rather than 0%.
        if (hits <= 0 || shots <= 0) return "?";
        // Whole percent, rounded down (in integers, so that 29 of 100 reads 29).
        return std::to_string(hits * 100 / shots) + "%";
    }
    case 4:
        return std::to_string(s.numTrophies()) + " " + MenuHead::text("txt_of");
    case 5:
        return VorG::formatCommas(s.getStat(Tracker::KILLS));
    case 6:
        return VorG::formatCommas(s.getStat(Tracker::MONEY));
    case 7:
        return std::to_string(s.getStat(Tracker::HEADSHOTS));
    case 8:
        return VorG::formatCommas(s.getStat(Tracker::OBJECTS));
    default:
        return "";
    }
}

// Only queues the steps; the elements appear as the queue runs. The order here is the order in
// which the player sees them, and the key step must stay last among the steps added here because
// it never finishes.
void PauseMenu::show(Callback callback) {
    MenuHead::queueHead(*this, MenuHead::text("txt_game_is_paused"), MenuHead::text("txt_statistics"));
    _tm->addInstantTask([this] { makeAnimatedLogo(VorG::widthHalf, 286, "LogoInfantryMan_mc"); });
    for (int i = 1; i <= 8; ++i)
        _tm->addInstantTask([this, i] {
            // Each callout is made in a step of its own. Without statistics the title is still
            // shown, with an empty value.
            auto item = std::make_unique<ControlItem>(i);
            item->init(MenuHead::text(TITLES[size_t(i - 1)]), G::statistic ? statValue(i, *G::statistic) : "");
            item->x = CALLOUTS[size_t(i - 1)].x;
            item->y = CALLOUTS[size_t(i - 1)].y;
            own(std::move(item))->show();
        });
    _tm->addInstantTask([this] {
        // Weapon 0 is used when there are no statistics.
        auto gun = std::make_unique<WeaponItem>(uint32_t(G::statistic ? G::statistic->favouriteWeapon() : 0));
        gun->init(MenuHead::text("txt_favourite_gun"));
        gun->x = VorG::widthHalf - 100;
        gun->y = 440;
        own(std::move(gun))->show();
    });
    MenuHead::queueBottomLine(*this, true);
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(350, MenuHead::ROW_Y, "BtnMainMenu_mc", [this](AnimatedButton*) { onMainMenuClick(); },
                           MenuHead::text("hint_main_menu"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(400, MenuHead::ROW_Y, "BtnResume_mc", [this](AnimatedButton*) { onResume(); },
                           MenuHead::text("hint_resume"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(450, MenuHead::ROW_Y, "BtnRestart_mc", [this](AnimatedButton*) { onRestartClick(); },
                           MenuHead::text("hint_restart"));
    });
    _tm->addPause(0.1);
    MenuHead::queueBottomLine(*this, false);
    // Waits for P, the space bar or Escape held; resuming from inside the step clears the
    // queue, so the step reports not done and leaves the new queue alone.
    _tm->addTask([this] {
        VorKeyboard* k = VorG::keys;
        // Placed behind the build steps, so a key still held from pausing is not read until the
        // buttons have been queued and made.
        if (k && (k->P || k->SPACEBAR || k->ESC)) onResume();
        return false;
    });
    BasicMenu::show(std::move(callback));
}

void PauseMenu::hide(Callback callback) {
    // Must come first: the key step never reports done, so hide steps queued behind it would not
    // get their turn, and build steps still waiting would add elements to a screen that is
    // leaving.
    _tm->clear();
    // The steps keep plain pointers, so the elements must stay alive until their step has run.
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    BasicMenu::hide(std::move(callback));
}

void PauseMenu::onResume() {
    _nextScreen = Game::SCREEN_GAMEPLAY;
    const int32_t id = _universeId;
    // The callback runs after the hide and only queues the continuation on _flow. The id is copied
    // first, so the queued step does not read the menu's fields.
    hide([this, id] { _flow->addInstantTask([id] { onHideGame(id); }); });
}

void PauseMenu::onRestartClick() {
    _nextScreen = Game::SCREEN_GAMEPLAY;
    const int32_t id = _universeId;
    hide([this, id] { _flow->addInstantTask([id] { onRestart(id); }); });
}

// The popup belongs to the menu, and a further click replaces it, destroying the earlier one. Its
// lines are set before show, as text ids that the popup looks up itself. Answering no reaches no
// code here, so the pause screen simply stays.
void PauseMenu::onMainMenuClick() {
    _popup = std::make_unique<PopupConfirm>();
    _popup->line1 = "txt_confirm_quit1";
    _popup->line2 = "txt_confirm_quit2";
    _popup->eventYes.addListener([this](const VorEvent::Args&) { goMainMenu(); });
    addChild(_popup.get());
    _popup->show();
}

// Unlike resume and restart, this does not wait for the elements to hide: the queue is dropped,
// which also stops the key step from resuming the game, and the next screen is requested
// immediately.
void PauseMenu::goMainMenu() {
    _nextScreen = Game::SCREEN_MAIN_MENU;
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
    removeHandlers();
}

// onShowGui is passed as the callback of the game's hide, so the display and the world wait for
// that hide, while the music and the screen change are started right here.
void PauseMenu::onHideGame(int32_t universeId) {
    if (G::game) G::game->hide([universeId] { onShowGui(universeId); });
    if (G::music) G::music->resume(true);
    if (G::game) G::game->makeScreen(Game::SCREEN_GAMEPLAY);
}

void PauseMenu::onRestart(int32_t universeId) {
    // The reload comes before the hide is requested, so that onShowGui finds the reloaded world
    // when it compares ids.
    if (G::universe) G::universe->restart();
    if (G::game) G::game->hide([universeId] { onShowGui(universeId); });
    if (G::music) G::music->resume(false);
    if (G::game) G::game->makeScreen(Game::SCREEN_GAMEPLAY);
}

void PauseMenu::onShowGui(int32_t universeId) {
    if (G::gameGui) {
        G::gameGui->show();
        if (G::gameGui->shutter) G::gameGui->shutter->hide();
    }
    if (G::universe) {
        G::universe->giveControl();
        // Control is given before the start. With a remembered id of 3, a world still numbered 3
        // gets start(false) and one numbered 4 gets start(true).
        G::universe->start(G::universe->ID != universeId);
    }
}
