/*
 * Runs a level load as a queue of timed steps and leads from it into play. show() brings back the
 * backdrop if needed, and open() then registers two listeners on the game and queues the text
 * lines and the load itself. Progress events rewrite the last line; the completion event replaces
 * the queue with closing steps that hide the screen. The callback of that hide is startPlay(),
 * which changes the screen and goes on to beginLevel(), both static because they use nothing of
 * the menu.
 */
#include "game/gui/LoadingMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/Shutter.h"
#include "game/gui/TextLabel.h"
#include "game/levels/LevelBase.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {
std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}

// Characters, not bytes: the Russian lines take as long as the English ones of that length.
size_t characters(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped. The Cyrillic letter
    // stored as D0 94 counts once, since 94 masked with C0 gives 80.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

constexpr double SECONDS_PER_CHARACTER = 0.02;
constexpr double LINES_Y = 244;
constexpr uint32_t COLOUR = 0x86E3A9;

Universe* world() {
    // The result can still be null, and both callers test for it.
    return G::universe ? G::universe : Universe::instance();
}
} // namespace

LoadingMenu::LoadingMenu() {
    screenId = int32_t(Game::SCREEN_LOADING);
}

LoadingMenu::~LoadingMenu() {
    *_alive = false;
    // The listeners and the queued steps hold this, so both have to go with the menu. The flag
    // above covers the backdrop's callback, which cannot be withdrawn.
    _tm->clear();
    if (Game* game = Game::instance()) {
        if (_progressListener) game->eventLoadingProgress.removeListener(_progressListener);
        if (_completeListener) game->eventLoadingComplete.removeListener(_completeListener);
    }
}

std::string LoadingMenu::progressText() {
    return text("txt_progress") + " ";
}

void LoadingMenu::show(Callback callback) {
    Game* game = G::game;
    if (game && game->background && !game->isVisible()) {
        // Reached from play: the backdrop comes back first.
        std::weak_ptr<bool> alive = _alive;
        // The backdrop may finish after the menu is gone. The weak pointer is checked before
        // _freed, because _freed can only be read while the menu exists.
        game->show([this, alive] {
            if (auto a = alive.lock(); a && *a && !_freed) open();
        });
    } else {
        open();
    }
    BasicMenu::show(std::move(callback));
}

void LoadingMenu::open() {
    Game* game = G::game;
    if (!game) return;
    // Registered before the load is queued, so that even a load that completes at once is heard.
    _progressListener = game->eventLoadingProgress.addListener([this](const VorEvent::Args& a) { onProgress(a); });
    _completeListener = game->eventLoadingComplete.addListener([this](const VorEvent::Args&) { onComplete(); });
    const std::string stageLine = text("txt_loading_stage") + " " + std::to_string(game->getLevelIndex(game->levelAlias));
    const std::string wait = text("txt_please_wait");
    const double cx = VorG::widthHalf;
    _progressY = LINES_Y + 44;
    _tm->addInstantTask([this] { makeAnimatedLogo(VorG::widthHalf, 380, "BtnTulvexLoading_mc", [] { G::gotoSponsor(); }); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx, wait] { makeLabel(cx, LINES_Y, wait, 8, COLOUR, nullptr, ALIGN_CENTER); });
    // The pause grows with the line: 20 characters give 0.4 seconds before the next line starts.
    _tm->addPause(SECONDS_PER_CHARACTER * double(characters(wait)));
    _tm->addInstantTask([this, cx, stageLine] { makeLabel(cx, LINES_Y + 14, stageLine, 16, COLOUR, nullptr, ALIGN_CENTER); });
    _tm->addPause(SECONDS_PER_CHARACTER * double(characters(stageLine)));
    _tm->addInstantTask(
        [this, cx] { makeLabel(cx, _progressY, progressText() + "0%", 8, COLOUR, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.5);
    _tm->addInstantTask([this] {
        if (!G::game) return;
        // True only while loadLevel() runs, which is how onComplete() tells a completion raised
        // inside this step from a later one.
        _inLoad = true;
        G::game->loadLevel(true);
        _inLoad = false;
    });
}

void LoadingMenu::onProgress(const VorEvent::Args& args) {
    if (!_progressLabel) {
        if (members.empty()) return;
        // The progress line is found by position: it is the last control open() makes before the
        // load, so no other may be made in between. If the cast fails, the next report tries
        // again.
        _progressLabel = dynamic_cast<TextLabel*>(members.back());
        if (!_progressLabel) return;
        _progressLabel->textField->boxWidth = 200;
    }
    // The fraction is cut off, so 42.9 prints as 42; a report without arguments prints 0.
    const int64_t percent = args.empty() ? 0 : int64_t(args[0].number());
    _progressLabel->textField->setText(progressText() + std::to_string(percent) + "% " + PRE_SYMBOLS[size_t(_preIndex)]);
    // Runs 0, 1, 2, 3 and back to 0, one symbol per report.
    _preIndex = (_preIndex + 1) % int(PRE_SYMBOLS.size());
}

void LoadingMenu::onComplete() {
    if (_progressLabel) _progressLabel->textField->setText(progressText() + "100% - ok");
    _tm->clear();
    // A load that completes inside the step that started it: that step is dropped from the
    // front of the queue when it returns, so it gets a stand-in.
    if (_inLoad) _tm->addInstantTask([] {});
    const std::string saved = text("txt_progress_is_saved");
    const double cx = VorG::widthHalf;
    _tm->addInstantTask([this, cx, saved] { makeLabel(cx, _progressY + 16, saved, 8, COLOUR, nullptr, ALIGN_CENTER); });
    _tm->addPause(SECONDS_PER_CHARACTER * double(characters(saved)));
    _tm->addPause(1);
    _tm->addInstantTask([this] { hide([] { startPlay(); }); });
    // Keys go to the game from now on: the runtime gives no control the keyboard focus.
}

void LoadingMenu::hide(Callback callback) {
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    _tm->addPause(0.2);
    BasicMenu::hide(std::move(callback));
}

void LoadingMenu::free() {
    if (Game* game = Game::instance()) {
        if (_progressListener) game->eventLoadingProgress.removeListener(_progressListener);
        if (_completeListener) game->eventLoadingComplete.removeListener(_completeListener);
    }
    // Set to null so that the destructor does not remove the listeners a second time.
    _progressListener = nullptr;
    _completeListener = nullptr;
    _progressLabel = nullptr;
    BasicMenu::free();
}

void LoadingMenu::startPlay() {
    if (G::music) G::music->reset();
    Game* game = G::game;
    if (game) {
        game->eventLoadingProgress.clear();
        game->eventLoadingComplete.clear();
    }
    // The save is applied even without a game; the steps after it need one.
    if (Universe* w = world()) w->loadSave();
    if (!game) return;
    game->makeScreen(Game::SCREEN_GAMEPLAY);
    // With the backdrop showing, the level begins only once it has hidden; otherwise at once.
    if (game->background && game->isVisible())
        game->hide([] { beginLevel(); });
    else
        beginLevel();
}

void LoadingMenu::beginLevel() {
    Universe* w = world();
    if (!w) return;
    w->start(true);
    // Asked for after the world has started and before the interface is tested, so the script is
    // called even without an interface. Its result then picks how the curtain opens.
    const bool script = w->level && w->level->callOnLoadScript();
    GameGui* gui = G::gameGui;
    if (!gui) return;
    if (gui->shutter) gui->shutter->hide(nullptr, script ? Shutter::CUT_SCENE : Shutter::BASIC);
    if (gui->autoFadeOut) gui->fadeOut();
}
