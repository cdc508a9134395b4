/*
 * Builds a title screen step by step by queueing its parts with short pauses between them. Nothing
 * is created during show itself; the parts appear as the queue runs, and the base class gets the
 * caller's callback after the last part is queued. The language is read once at the call, so both
 * texts agree even if it changes meanwhile.
 */
#include "game/gui/TitleMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

TitleMenu::TitleMenu() {
    screenId = int32_t(Game::SCREEN_MAIN_MENU);
}

void TitleMenu::show(Callback callback) {
    bool ru = G::lang == "ru";
    _tm->addInstantTask([this] { makeDecorationLine(50, 40, 1); });
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { makeAnimatedLogo(400, 200, "LogoHaldrun2TM_mc"); });
    _tm->addPause(0.4);
    _tm->addTask([this, ru] {
        return makeLabel(400, 330, ru ? "Меню игры ещё строится." : "The game's menus are still being built.", 16,
                         0x86E3A9, nullptr, ALIGN_CENTER);
    });
    _tm->addPause(0.3);
    _tm->addTask([this, ru] {
        return makeLabel(400, 366, ru ? "Пока игра доходит только до этого экрана." : "For now the game goes this far.",
                         8, 0x9A9678, nullptr, ALIGN_CENTER);
    });
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { makeDecorationLine(250, 548, 2); });
    BasicMenu::show(std::move(callback));
}

void TitleMenu::hide(Callback callback) {
    // The members are walked at the call, so parts whose tasks have not run yet get no hide here.
    // Each hide starts 0.05 seconds after the one before.
    for (BasicElement* m : members) {
        _tm->addInstantTask([m] { m->hide(); });
        _tm->addPause(0.05);
    }
    _tm->addPause(0.2);
    BasicMenu::hide(std::move(callback));
}
