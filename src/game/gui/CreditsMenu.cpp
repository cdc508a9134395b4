/*
 * Shows a sign on an LED board at once and queues the credit lines below it, with pauses that set
 * their rhythm. The constructor builds the board, show fills the task queue, and hide replaces
 * whatever is left of that queue with hiding steps. The button queued last leads to the main menu.
 */
#include "game/gui/CreditsMenu.h"

#include "game/Haldrun2.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/gui/LedBoard.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <string>
#include <utility>

namespace {
std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}
} // namespace

CreditsMenu::CreditsMenu() : _board(std::make_unique<LedBoard>()) {
    screenId = int32_t(Game::SCREEN_CREDITS);
    _board->setCellSize(4);
    _board->setCellInterval(1);
    if (auto clip = rt::MovieClip::tryCreate("LedsDravik_mc")) {
        clip->stop();
        _board->makeFromClip(*clip);
    } else {
        VorG::log("CreditsMenu - The art LedsDravik_mc is missing.", rt::LogKind::ERROR);
    }
    // The board is centred by its real width, so this must follow makeFromClip: a board 300 pixels
    // wide starts 150 left of the centre.
    _board->x = VorG::widthHalf - _board->boardWidth() / 2;
    _board->y = 50;
    _board->mouseEnabled = false;
    addChild(_board.get());
    createHints(2);
}

CreditsMenu::~CreditsMenu() {
    _tm->clear();
}

void CreditsMenu::show(Callback) {
    _board->show();
    const double cx = VorG::widthHalf;
    auto line = [this, cx](double y, std::string s, int size) {
        // The string is moved into the step, because the line is made long after show has
        // returned.
        _tm->addInstantTask([this, cx, y, s = std::move(s), size] { makeLabel(cx, y, s, size, 0x86E3A9, nullptr, ALIGN_CENTER); });
    };
    _tm->addPause(1);
    line(140, text("txt_game"), 8);
    _tm->addPause(0.3);
    line(156, text("txt_game_author"), 16);
    _tm->addPause(0.2);
    line(184, GAME_AUTHOR_PAGE, 8);
    _tm->addPause(1);
    line(226, text("txt_sound"), 8);
    _tm->addPause(0.3);
    line(242, text("txt_sound_author"), 16);
    _tm->addPause(0.2);
    line(270, SOUND_AUTHOR_PAGE, 8);
    _tm->addPause(1);
    line(312, GAME_TITLE, 16);
    _tm->addPause(0.6);
    line(340, std::string("version ") + Haldrun2::GAME_VER, 8);
    _tm->addPause(0.4);
    line(358, SOCIAL_PAGE, 8);
    _tm->addPause(0.6);
    line(376, GAME_PAGE, 8);
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { makeAnimatedLogo(400, 446, "BtnTulvexCredits_mc", [] { G::gotoSponsor(); }); });
    _tm->addPause(1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(400, 556, "BtnMainMenu_mc", [this](AnimatedButton*) { onMainMenu(); }, text("hint_main_menu"));
    });
}

void CreditsMenu::hide(Callback callback) {
    _board->hide();
    // Credits not yet typed are dropped before the hiding steps are queued, so no label appears
    // after the screen has begun to hide.
    _tm->clear();
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    _tm->addPause(1);
    BasicMenu::hide(std::move(callback));
}

void CreditsMenu::onMainMenu() {
    _nextScreen = Game::SCREEN_MAIN_MENU;
    // Empties the queue before the screen changes, so no credit line is made afterwards.
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
    removeHandlers();
}
