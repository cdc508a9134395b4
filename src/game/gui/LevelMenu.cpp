/*
 * Builds the stage map from a fixed table and plays it in through a queue of timed steps.
 * placements() combines the table with the number of unlocked levels, show() keeps the result in
 * _buttons and queues a step per entry, and that step makes the button or arrow. The lookups
 * search the made controls by type, tag or art, so they find nothing until the step has run.
 * Handlers that leave the map store what the next screen needs, empty the queue and then ask the
 * game for that screen.
 */
#include "game/gui/LevelMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/GameGui.h"
#include "game/gui/LevelArrow.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/PrintTextAnimation.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <string>
#include <utility>

namespace {
std::string text(const std::string& id) {
    // With no lookup function set, the id itself is shown in place of the text.
    return G::getText ? G::getText(id) : id;
}

// One stage of the path; y grows downwards. The first row puts its button 210 left of the centre
// and 39 above it, with the arrow 35 further right. A dir of 0 ends the path, and ax and ay are
// then not read.
struct Row {
    double bx, by; // the stage button, from the screen's centre
    int dir;       // the arrow to the next stage (0: none)
    double ax, ay;
};

// The path, stage by stage: three stages to the right, up, on to the right, down twice,
// back to the left, down, on to the left and up to the last.
constexpr Row PATH[LevelMenu::STAGES] = {
    {-210, -39, LevelArrow::LEFT, -175, -42}, {-126, -39, LevelArrow::LEFT, -91, -42},
    {-42, -39, LevelArrow::LEFT, -7, -42},    {42, -39, LevelArrow::UP, 39, -78},
    {42, -104, LevelArrow::LEFT, 77, -107},   {126, -104, LevelArrow::LEFT, 161, -107},
    {210, -104, LevelArrow::DOWN, 206, -78},  {210, -39, LevelArrow::DOWN, 206, -13},
    {210, 26, LevelArrow::RIGHT, 161, 23},    {126, 26, LevelArrow::RIGHT, 77, 23},
    {42, 26, LevelArrow::RIGHT, -7, 23},      {-42, 26, LevelArrow::DOWN, -46, 52},
    {-42, 91, LevelArrow::RIGHT, -91, 88},    {-126, 91, LevelArrow::RIGHT, -175, 88},
    {-210, 91, LevelArrow::UP, -214, 52},     {-210, 26, 0, 0, 0},
};

// These heights are measured from the top of the screen, unlike the offsets in PATH.
constexpr double TITLE_Y = 70;
constexpr double TOP_LINE_Y = 112;
constexpr double BOTTOM_LINE_Y = 470;
constexpr double BUTTONS_Y = 500;

bool trophyFound(int32_t stage) {
    // Stages count from 1 and the trophy list from 0. The lower bound is tested before the cast,
    // so a negative stage cannot turn into a huge size_t.
    return G::statistic && stage >= 1 && size_t(stage) <= Tracker::LEVEL_COUNT &&
           G::statistic->trophyList[size_t(stage - 1)] != 0;
}

int32_t unlocked() {
    // Without save data only stage 1 counts as open.
    return G::saveData ? G::saveData->availableLevels : 1;
}
} // namespace

LevelMenu::LevelMenu() {
    screenId = int32_t(Game::SCREEN_LEVEL_MENU);
    createHints();
}

LevelMenu::~LevelMenu() {
    // The queued steps hold this, so they are dropped before the rest of the menu goes.
    _tm->clear();
    _popups.clear();
}

std::vector<LevelMenu::Placement> LevelMenu::placements(int32_t availableLevels) {
    std::vector<Placement> out;
    const double cx = VorG::widthHalf, cy = VorG::heightHalf;
    for (int32_t n = 1; n <= STAGES; ++n) {
        const Row& r = PATH[n - 1];
        // A button is lit up to the last open stage, but an arrow only if the stage it leads to is
        // open as well. With 3 available levels, buttons 1 to 3 are lit but only arrows 1 and 2.
        // The sixteen rows give 31 entries, as the last has no arrow.
        out.push_back({cx + r.bx, cy + r.by, BTN, n, 0, n <= availableLevels});
        if (r.dir) out.push_back({cx + r.ax, cy + r.ay, ARR, n, r.dir, n < availableLevels});
    }
    return out;
}

void LevelMenu::show(Callback callback) {
    // Filled before the path's steps are queued: they read it by index when they run, so it must
    // keep its length until then.
    _buttons = placements(unlocked());
    const double cx = VorG::widthHalf;
    _tm->addInstantTask([this, cx] { makeLabel(cx, TITLE_Y, text("txt_select_stage"), 8, 0x86E3A9, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.6);
    _tm->addInstantTask(
        [this, cx] { makeLabel(cx, TITLE_Y + 14, text("txt_haldrun_map"), 16, 0x86E3A9, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.5);
    _tm->addInstantTask([this] { makeAnimatedLogo(92, 556, "BtnTulvexBasic_mc", [] { G::gotoSponsor(); }); });
    _tm->addPause(0.3);
    _tm->addInstantTask([this] { makeDecorationLine(50, TOP_LINE_Y, 1); });
    // Only buttons are followed by a pause, so arrow 1 appears together with stage 2, and so on.
    // The sixteen pauses of 0.05 make the path take 0.8 seconds.
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i].kind == BTN) {
            _tm->addInstantTask([this, i] { makeStage(_buttons[i]); });
            _tm->addPause(0.05);
        } else {
            _tm->addInstantTask([this, i] { makeArrow(_buttons[i]); });
        }
    }
    _tm->addInstantTask([this] { makeDecorationLine(50, BOTTOM_LINE_Y, 2); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx] {
        makeAnimatedButton(cx - 50, BUTTONS_Y, "BtnClearSaves_mc", [this](AnimatedButton*) { onClearSaves(); },
                           text("hint_clear_save_data"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx] {
        makeAnimatedButton(cx, BUTTONS_Y, "BtnMainMenu_mc", [this](AnimatedButton*) { onMainMenu(); }, text("hint_main_menu"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx] {
        makeAnimatedButton(cx + 50, BUTTONS_Y, "BtnHelpLevelMenu_mc", [this](AnimatedButton*) { onControls(); },
                           text("hint_configure_controls"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] { makeDecorationLine(450, BOTTOM_LINE_Y, 2); });
    BasicMenu::show(std::move(callback));
}

void LevelMenu::makeStage(const Placement& p) {
    // The art is chosen once, from the trophies known when the button is made; later lookups must
    // accept both names.
    auto b = std::make_unique<AnimatedButton>(trophyFound(p.tag) ? "BtnStageTrophy_mc" : "BtnStage_mc");
    b->tag = p.tag;
    b->x = p.x;
    b->y = p.y;
    b->onClick = [this](AnimatedButton* button) { onStage(button); };
    // Dim before it fades in: a locked stage comes up at half opacity.
    b->setEnable(p.enable);
    auto number = std::make_unique<AnimatedLabel>(16);
    number->setText(std::to_string(p.tag));
    // The width is measured from the text, so the text has to be set first. The extra 6 leaves
    // room beyond the measured width.
    number->setTextWidth(number->textWidth() + 6);
    number->setAnimation(std::make_unique<PrintTextAnimation>());
    b->addLabel(std::move(number), -4);
    auto caption = std::make_unique<AnimatedLabel>(8);
    caption->setText(text("btn_stage"));
    caption->setTextWidth(caption->textWidth() + 3);
    caption->setAnimation(std::make_unique<PrintTextAnimation>());
    b->addLabel(std::move(caption), 8);
    // The pointer is moved away here, so all setting up of b has to come before; show() is called
    // on what own() hands back.
    own(std::move(b))->show();
}

void LevelMenu::makeArrow(const Placement& p) {
    auto a = std::make_unique<LevelArrow>(p.dir);
    a->tag = p.tag;
    a->x = p.x;
    a->y = p.y;
    // As with the stage buttons, the flag is set before show(), which takes the opacity from it.
    a->setEnable(p.enable);
    own(std::move(a))->show();
}

void LevelMenu::hide(Callback callback) {
    // Each control gets a step of its own with no pause between, so they fade together and share
    // the 0.4 seconds. The steps hold plain pointers, so the members must stay alive until the
    // queue has run.
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    _tm->addPause(0.4);
    BasicMenu::hide(std::move(callback));
}

void LevelMenu::free() {
    for (auto& p : _popups)
        p->free();
    BasicMenu::free();
}

AnimatedButton* LevelMenu::stageButton(int32_t stage) const {
    // The tag alone does not identify a stage, since the bottom buttons are of the same type; the
    // art has to be one of the two stage arts too.
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m);
            b && b->tag == stage && (b->art() == "BtnStage_mc" || b->art() == "BtnStageTrophy_mc"))
            return b;
    return nullptr;
}

LevelArrow* LevelMenu::arrow(int32_t tag) const {
    for (BasicElement* m : members)
        if (auto* a = dynamic_cast<LevelArrow*>(m); a && a->tag == tag) return a;
    return nullptr;
}

AnimatedButton* LevelMenu::button(const std::string& art) const {
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == art) return b;
    return nullptr;
}

PopupConfirm* LevelMenu::popup() const {
    // A closed popup stays in the list until the next one is opened, so freed entries are passed
    // over.
    for (const auto& p : _popups)
        if (!p->freed()) return p.get();
    return nullptr;
}

void LevelMenu::onStage(AnimatedButton* button) {
    // A dim stage still receives the click, which is ignored here.
    if (!button->enable()) return;
    _nextScreen = Game::SCREEN_LOADING;
    if (G::game) {
        // The alias is stored before the screen changes, because the loading screen reads it for
        // its stage line.
        G::game->levelAlias = G::game->getLevelAlias(button->tag);
        G::game->makeSaveGame = false;
        G::game->levelRespawnAlias = "respawn1";
    }
    if (G::gameGui) G::gameGui->allowShowGui = true;
    // The rest of the path is never made.
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
}

void LevelMenu::onMainMenu() {
    _nextScreen = Game::SCREEN_MAIN_MENU;
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
}

void LevelMenu::onControls() {
    _nextScreen = Game::SCREEN_CONTROLS_MENU;
    _tm->clear();
    if (G::game) G::game->makeScreen(_nextScreen);
}

void LevelMenu::onClearSaves() {
    // Nothing is erased at this point; only the popup's yes event leads to onConfirmClear().
    auto popup = std::make_unique<PopupConfirm>();
    popup->line1 = "txt_confirm_remove_saves1";
    popup->line2 = "txt_confirm_remove_saves2";
    popup->eventYes.addListener([this](const VorEvent::Args&) { onConfirmClear(); });
    // Taken before the move below, which leaves popup empty.
    PopupConfirm* p = popup.get();
    // Confirmations that have closed are gone by now.
    std::erase_if(_popups, [](const std::unique_ptr<PopupConfirm>& q) { return q->freed(); });
    _popups.push_back(std::move(popup));
    addChild(p);
    p->show();
}

void LevelMenu::onConfirmClear() {
    // Without save data there is nothing to erase, but the map is still dimmed.
    if (G::saveData) {
        G::saveData->eraseSaves();
        G::saveData->availableLevels = 1;
    }
    // The trophy art stays: the statistics in memory are kept.
    for (BasicElement* m : members) {
        if (auto* a = dynamic_cast<LevelArrow*>(m)) {
            // Even the first arrow goes dim, as it leads to stage 2, which is closed now.
            a->setEnable(false);
        } else if (auto* b = dynamic_cast<AnimatedButton*>(m);
                   b && (b->art() == "BtnStage_mc" || b->art() == "BtnStageTrophy_mc")) {
            b->setEnable(b->tag <= 1);
        }
    }
    // The list is brought into line with the controls: its flags end up as placements(1) would set
    // them.
    for (Placement& p : _buttons)
        p.enable = p.kind == BTN && p.tag <= 1;
}
