/*
 * Assembles the achievements screen as a timed queue. show lines up the heading, one task for each
 * achievement, the bottom lines and the main menu button, so the parts appear one after another.
 * hide queues the members' own hiding, and goMainMenu drops whatever is still queued before
 * changing screens.
 */
#include "game/gui/AchiMenu.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/gui/AchiItem.h"
#include "game/gui/MenuHead.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <optional>
#include <utility>

AchiMenu::AchiMenu() {
    screenId = int32_t(Game::SCREEN_ACHIEVEMENTS);
    createHints(2);
}

AchiMenu::~AchiMenu() {
    _tm->clear();
}

AchiItem* AchiMenu::item(int32_t id) const {
    return id >= 0 && id < AchiController::COUNT ? _items[id] : nullptr;
}

void AchiMenu::show(Callback callback) {
    MenuHead::queueHead(*this, MenuHead::text("txt_haldrun"), MenuHead::text("txt_achievements"));
    for (int32_t id = 0; id < AchiController::COUNT; ++id) {
        // The id is captured by value because the task runs after the loop has moved on.
        _tm->addInstantTask([this, id] {
            auto o = G::achievements ? G::achievements->getObject(id) : std::nullopt;
            // Without a stored record the row is still shown, unearned at 0 percent, at its
            // standard position shifted by the screen offsets.
            if (!o) {
                const VorPoint p = AchiController::getPosition(id);
                o = AchiController::Object{G::SCR_DIV_WIDTH + p.x, G::SCR_DIV_HEIGHT + p.y, 0, false};
            }
            auto a = std::make_unique<AchiItem>();
            a->init(id, o->earned, o->progress);
            a->x = o->x;
            a->y = o->y;
            // own takes over the item; _items keeps a plain pointer for lookup by id.
            _items[id] = own(std::move(a));
            _items[id]->show();
        });
        _tm->addPause(0.1);
    }
    _tm->addPause(1);
    MenuHead::queueBottomLine(*this, true);
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(VorG::widthHalf, MenuHead::ROW_Y, "BtnMainMenu_mc", [this](AnimatedButton*) { goMainMenu(); },
                           MenuHead::text("hint_main_menu"));
    });
    _tm->addPause(0.1);
    MenuHead::queueBottomLine(*this, false);
    BasicMenu::show(std::move(callback));
}

void AchiMenu::hide(Callback callback) {
    // Each task captures its member's pointer by value, so it does not depend on the loop variable
    // when it runs.
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    // Holds back whatever is queued next by 0.4 seconds, giving the members time to hide.
    _tm->addPause(0.4);
    BasicMenu::hide(std::move(callback));
}

void AchiMenu::goMainMenu() {
    _nextScreen = Game::SCREEN_MAIN_MENU;
    // Stops rows and buttons still waiting in the queue from being built once the player has
    // chosen to leave.
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
    removeHandlers();
}
