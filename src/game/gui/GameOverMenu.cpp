/*
 * Plays the game-over screen as a timed sequence: show queues the title, picture, text lines and
 * buttons on _tm with pauses between them, and hide swaps what is left for hiding steps. A restart
 * goes through hide and then the second queue, _flow, while the main menu opens at once without
 * hiding. The level's id is taken at construction, so a restart does not depend on the universe
 * current at the click.
 */
#include "game/gui/GameOverMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Universe.h"
#include "game/gui/MenuHead.h"
#include "game/gui/PauseMenu.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

GameOverMenu::Texts GameOverMenu::textsFor(int32_t condition) {
    switch (condition) {
    case 2:
        return {"txt_capsule_is_destroyed", "txt_rip_capsule1", "txt_rip_capsule2"};
    case 3:
        return {"txt_capsule_is_destroyed", "txt_you_need_capsule", ""};
    default:
        return {"txt_friend_is_died", "txt_rip_friend1", "txt_rip_friend2"};
    }
}

GameOverMenu::GameOverMenu() : _flow(std::make_unique<VorTaskManager>()) {
    screenId = int32_t(Game::SCREEN_GAME_OVER);
    _universeId = G::universe ? G::universe->ID : 0;
    createHints();
}

GameOverMenu::~GameOverMenu() {
    _tm->clear();
    _flow->clear();
}

void GameOverMenu::show(Callback callback) {
    const Texts t = textsFor(G::gameOverCondition);
    const std::string line1 = MenuHead::text(t.line1);
    // With an empty line2, as for condition 3, no text is looked up, yet the blank label and its
    // pause stay, so the buttons keep their timing.
    const std::string line2 = *t.line2 ? MenuHead::text(t.line2) : "";
    const double cx = VorG::widthHalf;
    MenuHead::queueHead(*this, MenuHead::text(t.smallTitle), MenuHead::text("txt_game_over"));
    _tm->addPause(0.3);
    _tm->addInstantTask([this, cx] { makeAnimatedLogo(cx, 250, "LogoRip_mc"); });
    _tm->addPause(0.3);
    _tm->addInstantTask([this, cx, line1] { makeLabel(cx, 338, line1, 16, 0x86E3A9, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.5);
    _tm->addInstantTask([this, cx, line2] { makeLabel(cx, 364, line2, 16, 0x86E3A9, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.5);
    MenuHead::queueBottomLine(*this, true);
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(375, MenuHead::ROW_Y, "BtnMainMenu_mc", [this](AnimatedButton*) { goMainMenu(); },
                           MenuHead::text("hint_main_menu"));
    });
    _tm->addPause(0.2);
    _tm->addInstantTask([this] {
        makeAnimatedButton(425, MenuHead::ROW_Y, "BtnRestart_mc", [this](AnimatedButton*) { onRestartClick(); },
                           MenuHead::text("hint_restart"));
    });
    _tm->addPause(0.2);
    MenuHead::queueBottomLine(*this, false);
    BasicMenu::show(std::move(callback));
}

void GameOverMenu::hide(Callback callback) {
    // Reveal steps still waiting go first, or a button could appear after the hiding has begun.
    _tm->clear();
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    BasicMenu::hide(std::move(callback));
}

void GameOverMenu::onRestartClick() {
    _nextScreen = Game::SCREEN_GAMEPLAY;
    const int32_t id = _universeId;
    // The restart step waits on _flow because hide clears _tm; it captures just the id, not this
    // menu.
    hide([this, id] { _flow->addInstantTask([id] { PauseMenu::onRestart(id); }); });
}

void GameOverMenu::goMainMenu() {
    _nextScreen = Game::SCREEN_MAIN_MENU;
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
    // This still runs on the menu, so makeScreen must not destroy it before returning.
    removeHandlers();
}
