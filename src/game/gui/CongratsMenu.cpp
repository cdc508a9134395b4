/*
 * Lays out the end-of-game results as one long timed queue: heading, epilogue, a table of
 * statistics, a score that counts up with a bar, then the buttons. build() fixes the score and the
 * table values when it runs, and the queued steps only print them. One step makes the bar and the
 * score label, which updateScores() then moves until the target is reached, while the rest of the
 * queue waits. hide() and goMainMenu() clear the queue, so leaving early drops what has not been
 * laid out yet.
 */
#include "game/gui/CongratsMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/Tracker.h"
#include "game/gui/BigBar.h"
#include "game/gui/MenuHead.h"
#include "game/gui/TextLabel.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {
// Seconds to wait after each epilogue line, ten in all. If EPILOGUE_LINES grows without a new
// entry here, the added line gets a wait of 0.
constexpr std::array<double, CongratsMenu::EPILOGUE_LINES> EPILOGUE_WAITS = {1.5, 2, 3, 1.5, 2};
struct Row {
    const char* name;
    int32_t stat; // -1: the multiplier
};
constexpr std::array<Row, 5> ROWS = {Row{"txt_enemies_killed", Tracker::KILLS}, Row{"txt_money_collected", Tracker::MONEY},
                                     Row{"txt_objects_destroyed", Tracker::OBJECTS}, Row{"txt_mum_of_shots", Tracker::SHOTS},
                                     Row{"txt_founded_trophies", -1}};
// Names start at the left edge and values end at the right one, so numbers of different lengths
// line up at their last digit.
constexpr double TABLE_LEFT = 250, TABLE_RIGHT = 550;
} // namespace

CongratsMenu::CongratsMenu() {
    screenId = int32_t(Game::SCREEN_CONGRATS);
}

CongratsMenu::~CongratsMenu() {
    // Queued steps use the bar and the labels, so they are dropped before either goes.
    _tm->clear();
    // The bar fades on its own queue; it goes before the screen.
    if (_bigBar) _bigBar->detach();
    _bigBar.reset();
}

int32_t CongratsMenu::multiplier(const Tracker& s) {
    const int32_t t = s.numTrophies();
    // No trophies count as 1, since a factor of 0 would wipe out the whole score. The last table
    // row prints this same factor.
    return t == 0 ? 1 : t;
}

int32_t CongratsMenu::score(const Tracker& s) {
    const int64_t sum = s.getStat(Tracker::KILLS) + s.getStat(Tracker::MONEY) + s.getStat(Tracker::OBJECTS) +
                        s.getStat(Tracker::SHOTS);
    // Held within 32 bits rather than wrapped into a negative score.
    const int64_t cap = std::numeric_limits<int32_t>::max();
    const int64_t product = std::clamp<int64_t>(sum * multiplier(s), 0, cap);
    // The fraction is cut off: a sum of 1005 with 3 trophies gives 3015, then 2110.5, and so 2110.
    // The cap applies before the 0.7, so the highest score is 1503238552.
    return int32_t(std::trunc(double(product) * 0.7));
}

int32_t CongratsMenu::countStep(int32_t current, int32_t target, bool& last) {
    // Goes a twentieth of the remaining way, cut to a whole number: towards 1000 it runs 0, 50,
    // 97. Less than 20 short of the target the step would be cut to nothing, so the jump over the
    // last 30 is what lets the count end.
    current = int32_t(std::trunc(current + 0.05 * (double(target) - current)));
    // Widened to 64 bits so that adding 30 cannot overflow near the top of the range.
    last = int64_t(current) + 30 >= target;
    return last ? target : current;
}

void CongratsMenu::show(Callback callback) {
    // With a background that is not yet visible, the layout waits for the game's show to call
    // back. When build() runs directly, its steps are queued first and the callback comes behind
    // them all.
    Game* game = G::game;
    if (game && game->background && !game->isVisible())
        game->show([this] { build(); });
    else
        build();
    BasicMenu::show(std::move(callback));
}

void CongratsMenu::build() {
    // The game's show may call this later, when the screen has already been freed.
    if (freed()) return;
    if (G::music) G::music->nextTrack("menu", true);
    // The score of the statistics as they stand now.
    _score = G::statistic ? score(*G::statistic) : 0;
    const int32_t trophies = G::statistic ? multiplier(*G::statistic) : 1;
    const double cx = VorG::widthHalf;

    MenuHead::queueHead(*this, MenuHead::text("txt_game_is_completed"), MenuHead::text("txt_congrats"));
    _tm->addPause(0.3);
    for (int i = 0; i < EPILOGUE_LINES; ++i) {
        _tm->addInstantTask([this, i] {
            // Lines stand 10 apart and their ids count from 1: i = 2 prints txt_epilogue_3 at y =
            // 124.
            makeLabel(MenuHead::LEFT + 50, 104 + 10 * i, MenuHead::text("txt_epilogue_" + std::to_string(i + 1)), 8);
            if (VorG::sound) VorG::sound->play(SOUND_PRINT);
        });
        _tm->addPause(EPILOGUE_WAITS[size_t(i)]);
    }
    _tm->addInstantTask([this, cx] { makeLabel(cx, 170, MenuHead::text("txt_results"), 16, 0x86E3A9, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.6);
    for (size_t r = 0; r < ROWS.size(); ++r) {
        const double y = 200 + 10 * double(r);
        // Formatted now and copied into the step, so the table agrees with the score even if the
        // statistics change during the layout.
        const std::string value = ROWS[r].stat < 0 ? std::to_string(trophies)
                                  : G::statistic ? VorG::formatCommas(G::statistic->getStat(ROWS[r].stat))
                                                 : "0";
        _tm->addInstantTask([this, r, y] { makeLabel(TABLE_LEFT, y, MenuHead::text(ROWS[r].name), 8); });
        _tm->addPause(0.5);
        _tm->addInstantTask([this, y, value] { makeLabel(TABLE_RIGHT, y, value, 8, 0x86E3A9, nullptr, ALIGN_RIGHT); });
        // A row takes 0.7 s from its name to the next one; the last holds for a full second before
        // the score heading.
        _tm->addPause(r + 1 == ROWS.size() ? 1 : 0.2);
    }
    _tm->addInstantTask([this, cx] { makeLabel(cx, 270, MenuHead::text("txt_your_score"), 16, 0x86E3A9, nullptr, ALIGN_CENTER); });
    _tm->addPause(1);
    _tm->addInstantTask([this, cx] {
        _bigBar = std::make_unique<BigBar>();
        _bigBar->setCaption("");
        _bigBar->x = cx - 123;
        _bigBar->y = 306;
        // BigBar fades in from the opacity it finds, so it has to start at 0 for the fade to be
        // seen.
        _bigBar->alpha = 0;
        _bigBar->update(0, FULL_SCORE);
        addChild(_bigBar.get());
        _bigBar->show();
        makeLabel(cx, 324, "0", 16, 0x86E3A9, nullptr, ALIGN_CENTER);
        // makeLabel returns only true, so the new label is picked up as the last member; nothing
        // may add a member between these two lines.
        _scoreLabel = dynamic_cast<TextLabel*>(members.back());
    });
    _tm->addPause(0.3);
    // Repeated until it returns true, so the buttons queued behind it appear only after the count
    // has ended.
    _tm->addTask([this] { return updateScores(); });
    _tm->addPause(2);
    MenuHead::queueBottomLine(*this, true);
    _tm->addPause(0.1);
    _tm->addInstantTask([this] { makeAnimatedButton(VorG::widthHalf, MenuHead::ROW_Y, "BtnMoreGames_mc", [](AnimatedButton*) { G::gotoPlayMoreGames(); }); });
    _tm->addPause(0.1);
    MenuHead::queueBottomLine(*this, false);
    _tm->addPause(1);
    _tm->addInstantTask([this] {
        makeAnimatedButton(VorG::widthHalf, MenuHead::ROW_Y - 50, "BtnMainMenu_mc", [this](AnimatedButton*) { goMainMenu(); });
    });
    _tm->addPause(0.3);
}

bool CongratsMenu::updateScores() {
    _counting = true;
    bool last = false;
    _currentScore = countStep(_currentScore, _score, last);
    // The bar stops at FULL_SCORE while the number may count on beyond it.
    if (_bigBar) _bigBar->update(std::min(_currentScore, FULL_SCORE), FULL_SCORE);
    if (_scoreLabel) {
        rt::TextField* f = _scoreLabel->textField;
        f->setText(VorG::formatCommas(_currentScore));
        const double w = f->textWidth();
        // The text widens as digits and commas are added, so the box and the left edge are set
        // again on each step to keep it centred.
        f->boxWidth = w + 10;
        _scoreLabel->x = VorG::widthHalf - w / 2;
    }
    if (last) _counting = false;
    return last;
}

void CongratsMenu::hide(Callback callback) {
    // Drops layout steps that have not run, so nothing new appears among the elements going out.
    _tm->clear();
    _counting = false;
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    // The bar is not in members, so the loop above does not reach it.
    if (_bigBar) _bigBar->hide();
    // Gives the exits a second to play before the callback, which may free the screen.
    _tm->addPause(1);
    BasicMenu::hide(std::move(callback));
}

void CongratsMenu::goMainMenu() {
    _nextScreen = Game::SCREEN_MAIN_MENU;
    // Stops the layout before the next screen is made, so no more buttons turn up here.
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
    // Works on this screen's members after makeScreen returns, so the screen must still exist at
    // that point.
    removeHandlers();
}
