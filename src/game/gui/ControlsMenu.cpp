/*
 * Queues the building of a key binding screen step by step and edits the bindings as letters on
 * its key buttons. A slot number from 1 to 8 ties everything together: it indexes the slot table
 * and the key list, sits in each key button's tag, and travels through the keyboard popup back to
 * the button. A chosen letter stays on its button until the accept step joins the letters into one
 * comma-separated string and stores it, while a confirmed reset changes the bindings at once.
 * Accepting then leads either to another screen or back into the running world.
 */
#include "game/gui/ControlsMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Universe.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/ControlItem.h"
#include "game/gui/GameGui.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/PopupKeyboard.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/Shutter.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace {
std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}

Universe* world() {
    return G::universe ? G::universe : Universe::instance();
}

constexpr uint32_t COLOUR = 0x86E3A9;
constexpr double TITLE_Y = 70;
constexpr double TOP_LINE_Y = 112;
constexpr double LEGEND_Y = 372;
constexpr double LEGEND_STEP = 22;
constexpr double LEGEND_DX = 165;
constexpr double BOTTOM_LINE_Y = 470;
constexpr double BUTTONS_Y = 500;

// The fixed keys: what they do, and the key.
constexpr const char* LEGEND[4][2] = {{"txt_turn_off", "txt_turn_off_key"},
                                       {"txt_pause", "txt_pause_key"},
                                       {"txt_switch_weapons", "txt_switch_weapons_key"},
                                       {"txt_blood_mode", "txt_blood_mode_key"}};

// Cuts a comma-separated key list and forces it to exactly SLOTS entries, so indexing by slot - 1
// is valid for each slot. "W,S" gives two keys and six empty strings, and entries past the eighth
// are dropped.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(item);
    out.resize(ControlsMenu::SLOTS);
    return out;
}
} // namespace

// The rows are in slot order, while their frame values are a permutation of 1 to 8. The table is
// static, so references to its rows stay valid in build steps that run after show has returned.
const std::array<ControlsMenu::Slot, ControlsMenu::SLOTS>& ControlsMenu::slots() {
    static const std::array<Slot, SLOTS> table = {{
        {5, "txt_jump", nullptr, -89, 31, -117, 31},
        {4, "txt_brake", nullptr, 89, 31, 117, 31},
        {6, "txt_move_to", "txt_left", -117, -17, -145, -17},
        {3, "txt_move_to", "txt_right", 116, -16, 144, -17},
        {2, "txt_action", "txt_key", 116, -74, 144, -74},
        {8, "txt_reload", "txt_weapon", -85, -118, -113, -119},
        {1, "txt_next", "txt_weapon", 85, -119, 113, -119},
        {7, "txt_use", "txt_first_aidkit", -117, -74, -145, -74},
    }};
    return table;
}

ControlsMenu::ControlsMenu() {
    screenId = int32_t(Game::SCREEN_CONTROLS_MENU);
    if (Universe* w = world()) _universeId = w->ID;
    createHints();
}

// The queue is emptied before the popups go, so no queued step is left holding this screen.
ControlsMenu::~ControlsMenu() {
    _tm->clear();
    _keyboards.clear();
    _confirms.clear();
}

void ControlsMenu::readKeys() {
    _keys = split(G::controls ? G::controls->keyboard() : std::string());
}

void ControlsMenu::show(Callback callback) {
    _canChange = false;
    readKeys();
    const double cx = VorG::widthHalf, cy = VorG::heightHalf;
    _tm->addInstantTask([this, cx] { makeLabel(cx, TITLE_Y, text("txt_configure"), 8, COLOUR, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.6);
    _tm->addInstantTask([this, cx] { makeLabel(cx, TITLE_Y + 14, text("txt_controls"), 16, COLOUR, nullptr, ALIGN_CENTER); });
    _tm->addPause(0.5);
    _tm->addInstantTask([this] { makeAnimatedLogo(92, 556, "BtnTulvexBasic_mc", [] { G::gotoSponsor(); }); });
    _tm->addPause(0.3);
    _tm->addInstantTask([this] { makeDecorationLine(50, TOP_LINE_Y, 1); });
    _tm->addInstantTask([this, cx, cy] { makeAnimatedLogo(cx, cy - 42, "LogoInfantryMan_mc"); });
    // The pairs in the order of the callouts' frames.
    for (int frame = 1; frame <= SLOTS; ++frame) {
        // The callouts appear in frame order, so each frame is looked up for its slot. Frame 1 is
        // found in the seventh row and gives slot 7, frame 2 gives slot 5. Each frame must occur
        // once in the table, or slot stays 0 and the row index is out of range.
        int32_t slot = 0;
        for (int32_t s = 1; s <= SLOTS; ++s)
            if (slots()[size_t(s - 1)].frame == frame) slot = s;
        const Slot& row = slots()[size_t(slot - 1)];
        _tm->addInstantTask([this, &row, cx, cy] {
            auto item = std::make_unique<ControlItem>(row.frame);
            // A one-line callout puts its text in the value line and leaves the caption empty.
            if (row.line2)
                item->init(text(row.line1), text(row.line2));
            else
                item->init("", text(row.line1));
            item->x = cx + row.calloutX;
            item->y = cy + row.calloutY;
            own(std::move(item))->show();
        });
        _tm->addInstantTask([this, slot] { makeKeyButton(slot); });
    }
    for (int r = 0; r < 4; ++r) {
        const double y = LEGEND_Y + LEGEND_STEP * r;
        _tm->addInstantTask([this, cx, y, r] { makeLabel(cx - LEGEND_DX, y, text(LEGEND[r][0]), 16); });
        _tm->addPause(0.5);
        _tm->addInstantTask(
            [this, cx, y, r] { makeLabel(cx + LEGEND_DX, y, text(LEGEND[r][1]), 16, COLOUR, nullptr, ALIGN_RIGHT); });
    }
    _tm->addInstantTask([this] { makeDecorationLine(50, BOTTOM_LINE_Y, 2); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx] {
        makeAnimatedButton(cx - 25, BUTTONS_Y, "BtnClearSaves_mc", [this](AnimatedButton*) { onReset(); },
                           text("hint_reset_by_defaults"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx] {
        makeAnimatedButton(cx + 25, BUTTONS_Y, "BtnYes_mc", [this](AnimatedButton*) { onAccept(); },
                           text("hint_accept_changes"));
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] { makeDecorationLine(450, BOTTOM_LINE_Y, 2); });
    // Clicks on key buttons are ignored until this step runs, when the whole screen has been
    // built.
    _tm->addInstantTask([this] { _canChange = true; });
    BasicMenu::show(std::move(callback));
}

void ControlsMenu::makeKeyButton(int32_t slot) {
    const Slot& row = slots()[size_t(slot - 1)];
    auto b = std::make_unique<AnimatedButton>("BtnKey_mc");
    // The tag carries the slot to onKeyButton, and keyButton finds the button by it.
    b->tag = slot;
    b->x = VorG::widthHalf + row.keyX;
    b->y = VorG::heightHalf + row.keyY;
    b->onClick = [this](AnimatedButton* button) { onKeyButton(button); };
    auto label = std::make_unique<AnimatedLabel>(16);
    label->setText(_keys[size_t(slot - 1)]);
    label->setTextWidth(label->textWidth() + 6);
    label->setAnimation(std::make_unique<PrintTextAnimation>());
    b->addLabel(std::move(label), 0, -1);
    own(std::move(b))->show();
}

// Drops the build steps still waiting, then gives each member its own hiding step before the base
// class queues its part. The build must be dropped first, or elements could still be made on a
// screen that is going away.
void ControlsMenu::hide(Callback callback) {
    _tm->clear();
    // A hide from a step of this queue: the step is dropped from the front when it returns,
    // so it gets a stand-in.
    _tm->addInstantTask([] {});
    for (BasicElement* m : members)
        _tm->addInstantTask([m] { m->hide(); });
    BasicMenu::hide(std::move(callback));
}

// The popups are kept outside the members list, so they are freed here before the base class frees
// the rest.
void ControlsMenu::free() {
    for (auto& k : _keyboards)
        k->free();
    for (auto& c : _confirms)
        c->free();
    BasicMenu::free();
}

AnimatedButton* ControlsMenu::keyButton(int32_t slot) const {
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == "BtnKey_mc" && b->tag == slot) return b;
    return nullptr;
}

std::string ControlsMenu::keyLetter(int32_t slot) const {
    AnimatedButton* b = keyButton(slot);
    AnimatedLabel* l = b ? b->getLabel() : nullptr;
    return l ? l->text() : std::string();
}

AnimatedButton* ControlsMenu::button(const std::string& art) const {
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == art) return b;
    return nullptr;
}

PopupKeyboard* ControlsMenu::keyboard() const {
    for (const auto& k : _keyboards)
        if (!k->freed()) return k.get();
    return nullptr;
}

PopupConfirm* ControlsMenu::confirm() const {
    for (const auto& c : _confirms)
        if (!c->freed()) return c.get();
    return nullptr;
}

// Centres the label on the button again, because a new letter can have another width: 13 pixels
// give x = -floor(6.5) - 1 = -7.
void ControlsMenu::setLetter(AnimatedButton* button, const std::string& letter) {
    AnimatedLabel* l = button->getLabel();
    if (!l) return;
    l->setText(letter);
    l->x = -std::floor(l->textWidth() / 2) - 1;
}

void ControlsMenu::onKeyButton(AnimatedButton* button) {
    if (!_canChange) return;
    // Freed popups are destroyed here, at the next opening, and not from their own events, where
    // their code would still be running. The same holds for the confirmations in onReset.
    std::erase_if(_keyboards, [](const std::unique_ptr<PopupKeyboard>& k) { return k->freed(); });
    auto popup = std::make_unique<PopupKeyboard>();
    popup->keyId = button->tag;
    popup->eventKey.addListener([this](const VorEvent::Args& a) { onKeyChosen(a); });
    PopupKeyboard* p = popup.get();
    _keyboards.push_back(std::move(popup));
    addChild(p);
    p->show();
}

void ControlsMenu::onKeyChosen(const VorEvent::Args& args) {
    if (args.size() < 2) return;
    const auto slot = int32_t(args[0].number());
    const auto index = int32_t(args[1].number());
    // The index comes from the popup's event, so it is checked against the key table before use.
    if (index < 0 || index >= int32_t(PlayerController::KEYS.size())) return;
    // The letter is only shown: the bindings change on accept.
    if (AnimatedButton* b = keyButton(slot)) setLetter(b, PlayerController::KEYS[size_t(index)]);
}

void ControlsMenu::onReset() {
    std::erase_if(_confirms, [](const std::unique_ptr<PopupConfirm>& c) { return c->freed(); });
    auto popup = std::make_unique<PopupConfirm>();
    popup->line1 = "txt_confirm_reset_controls1";
    popup->line2 = "txt_confirm_reset_controls2";
    popup->eventYes.addListener([this](const VorEvent::Args&) { onConfirmReset(); });
    PopupConfirm* p = popup.get();
    _confirms.push_back(std::move(popup));
    addChild(p);
    p->show();
}

// The defaults go into the live controls at once, and the buttons are then redrawn from them. The
// preferences are written later, in onAccept.
void ControlsMenu::onConfirmReset() {
    if (G::controls) G::controls->resetByDefaults();
    readKeys();
    for (int32_t slot = 1; slot <= SLOTS; ++slot)
        if (AnimatedButton* b = keyButton(slot)) setLetter(b, _keys[size_t(slot - 1)]);
}

void ControlsMenu::onAccept() {
    // The buttons hold the edited letters, so they are read back into the key list. A slot without
    // a button keeps the key that readKeys loaded.
    for (int32_t slot = 1; slot <= SLOTS; ++slot)
        if (keyButton(slot)) _keys[size_t(slot - 1)] = keyLetter(slot);
    std::string joined;
    for (size_t i = 0; i < _keys.size(); ++i)
        joined += (i ? "," : "") + _keys[i];
    if (G::controls) G::controls->setKeyboard(joined);
    if (G::saveData) G::saveData->writePreferences();
    Game* game = G::game;
    // The target is the screen the controls were opened from, or the main menu when there is no
    // game object.
    _nextScreen = game ? uint32_t(game->prevScreenId) : Game::SCREEN_MAIN_MENU;
    if (_nextScreen == Game::SCREEN_GAMEPLAY) {
        // The world's id is copied and returnToPlay is static, so the callback doesn't depend on
        // this screen still existing when it runs.
        const int32_t id = _universeId;
        hide([id] { returnToPlay(id); });
        return;
    }
    _tm->clear();
    if (game) game->makeScreen(_nextScreen);
}

void ControlsMenu::returnToPlay(int32_t universeId) {
    Game* game = G::game;
    if (!game) return;
    // Shared by both ways back: it restores the display, opens the curtain, then gives control and
    // starts the world. The flag passed to start is true when the world is not the one this screen
    // was opened over: opened at id 3 and returning to id 4 gives true, returning to 3 gives
    // false.
    auto resume = [universeId] {
        if (G::gameGui) {
            G::gameGui->show();
            if (G::gameGui->shutter) G::gameGui->shutter->hide(nullptr, Shutter::BASIC);
        }
        if (Universe* w = world()) {
            w->giveControl();
            w->start(w->ID != universeId);
        }
    };
    // Read before the hide begins, because the choice is used again below. With a backdrop on
    // screen the world resumes from the hide's callback, otherwise straight after the gameplay
    // screen is made.
    const bool backdrop = game->background && game->isVisible();
    if (backdrop) game->hide(resume);
    if (G::music) G::music->resume(true);
    game->makeScreen(Game::SCREEN_GAMEPLAY);
    if (!backdrop) resume();
}
