/*
 * Runs a presentation as a script of timed tasks in _tm: show queues the entrance and a wait step,
 * hide replaces that queue with the closing, and finish takes the overlay off the display and
 * reports. init has to come before each show, since it sets the icon's frame, the texts and the
 * targets of the text moves. The light effect is stepped by a second queue, _effectTm, so the
 * pauses between the texts do not hold it up. A static holder owns the overlay, while instance()
 * is a plain pointer to it.
 */
#include "game/gui/PresentMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Universe.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GameGui.h"
#include "game/gui/GuiArt.h"
#include "game/gui/MoveAnimation.h"
#include "game/gui/ScaleAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

// True while an overlay with parts exists; its constructor sets it and its destructor clears it.
// Doubles leave it alone.
bool PresentMenu::_made = false;

namespace {
std::unique_ptr<PresentMenu>& holder() {
    static std::unique_ptr<PresentMenu> overlay;
    return overlay;
}

// Without a text source the id itself is shown.
std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}
} // namespace

PresentMenu::PresentMenu() : _real(true) {
    // Thrown before anything is set. The destructor does not run for a constructor that throws, so
    // _made stays true for the overlay that exists.
    if (_made) throw std::runtime_error("PresentMenu is a Singleton class. Use getInstance() method.");
    _made = true;
    const double cx = VorG::widthHalf, cy = VorG::heightHalf;

    _fade = GuiArt::make("FadePresentScreen_mc", 1);
    _fade->visible = false;
    _fadeAnim = std::make_unique<FadeAnimation>();
    _fadeAnim->init(_fade.get());
    addChild(_fade.get());

    _presentEffect = GuiArt::make("PresentEffect_mc", 1);
    _presentEffect->x = cx;
    _presentEffect->y = cy - ICON_RISE;
    _presentEffect->alpha = 0.5;
    _presentEffect->mouseEnabled = false;
    addChild(_presentEffect.get());

    _thingIcon = GuiArt::make("Trophies_mc", 1);
    _thingIcon->x = cx;
    _thingIcon->y = cy - ICON_RISE;
    _thingIcon->mouseEnabled = false;
    _thingAnimation = std::make_unique<ScaleAnimation>();
    _thingAnimation->init(_thingIcon.get());
    addChild(_thingIcon.get());

    _titleLabel = std::make_unique<TextLabel>(16, TEXT_COLOR);
    auto move = std::make_unique<MoveAnimation>();
    // The label takes the animation over, so the plain pointer is taken before the move; place and
    // hide set their targets through it.
    _titleMove = move.get();
    _titleLabel->setAnimation(std::move(move));
    _titleLabel->visible = false;
    addChild(_titleLabel.get());
    _descLabel = std::make_unique<TextLabel>(8, TEXT_COLOR);
    move = std::make_unique<MoveAnimation>();
    _descMove = move.get();
    _descLabel->setAnimation(std::move(move));
    _descLabel->visible = false;
    addChild(_descLabel.get());

    _effectTm = std::make_unique<VorTaskManager>();
}

// _real stays false, which turns init, show and hide into no-ops, so the parts left null are not
// touched there.
PresentMenu::PresentMenu(NoParts) {}

PresentMenu::~PresentMenu() {
    // The queued tasks capture this, so they are dropped first. The null checks are for doubles,
    // which have no parts.
    _tm->clear();
    if (_effectTm) _effectTm->clear();
    if (_fadeAnim) _fadeAnim->free();
    if (_thingAnimation) _thingAnimation->free();
    // A double that goes away must not unset a pointer to another overlay.
    if (instance() == this) instance() = nullptr;
    if (_real) _made = false;
}

PresentMenu* PresentMenu::create() {
    auto& h = holder();
    if (!h) h = std::make_unique<PresentMenu>();
    // Set on each call, so create also puts the real overlay back after something else was stored
    // in instance().
    instance() = h.get();
    return h.get();
}

void PresentMenu::destroyInstance() {
    auto& h = holder();
    // Taken off the display while still alive; the reset then runs the destructor, which clears
    // _made so that create can work again.
    if (h) h->detach();
    h.reset();
}

// Centres the label on a whole pixel: with widthHalf 320 and a text 101 wide, x is floor(269.5) =
// 269. The text must be set before, as its width is measured here. The target has the same x and
// lies 20 pixels lower, so the move is vertical.
void PresentMenu::place(TextLabel* label, MoveAnimation* move, double y, double margin) {
    rt::TextField* f = label->textField;
    const double w = f->textWidth();
    f->boxWidth = w + margin;
    label->x = std::floor(VorG::widthHalf - w / 2);
    label->y = y;
    label->visible = false;
    label->alpha = 1;
    move->targetX = label->x;
    move->targetY = label->y + 20;
    move->targetAlpha = 1;
}

void PresentMenu::init(uint32_t kind) {
    if (!_real) return;
    // Kind 401 gives frame 1 and 410 gives frame 10.
    _thingIcon->gotoAndStop(int(kind) - 400);
    _thingIcon->alpha = 1;
    // The last closing ended with the icon hidden by its scale animation, so it has to be made
    // visible again.
    _thingIcon->visible = true;
    _thingIcon->scaleX = _thingIcon->scaleY = 1;
    const std::string k = std::to_string(kind);
    _titleLabel->reset();
    _titleLabel->textField->setText(text("txt_trophy_title_" + k));
    place(_titleLabel.get(), _titleMove, VorG::heightHalf + 15, 6);
    _descLabel->reset();
    _descLabel->textField->setText(text("txt_trophy_desc_" + k));
    place(_descLabel.get(), _descMove, VorG::heightHalf + 35, 4);
}

void PresentMenu::show(Callback callback) {
    // A show during a running presentation is ignored, and its callback is dropped.
    if (!_real || _isVisible) return;
    if (G::game) G::game->addChild(this);
    else if (flowRoot) flowRoot->addChild(this);
    if (VorG::sound) VorG::sound->play(SOUND_PRESENT);
    _fade->alpha = 1;
    _fadeAnim->show();
    _presentEffect->gotoAndStop(1);
    _effectTm->clear();
    // Moves the effect on by one frame a step and is done at the last frame, so it plays once and
    // stays there.
    _effectTm->addTask([this] {
        if (_presentEffect->currentFrame() < _presentEffect->totalFrames())
            _presentEffect->gotoAndStop(_presentEffect->currentFrame() + 1);
        return _presentEffect->currentFrame() >= _presentEffect->totalFrames();
    });
    // Kept apart from _callback, which hide fills with its own callback.
    _showCallback = std::move(callback);
    _tm->clear();
    // The title starts at 0.3 s, the description at 0.5 s, and the wait step is first reached at
    // 1.5 s.
    _tm->addPause(0.3);
    _tm->addInstantTask([this] { _titleLabel->show(); });
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { _descLabel->show(); });
    _tm->addPause(1);
    // The closing replaces this queue's tasks from inside the step, which therefore never
    // reports done (a done step would take the closing's first task with it).
    _tm->addTask([this] {
        const bool key = VorG::keys && VorG::keys->isPressedAny();
        const bool button = VorG::mouse && VorG::mouse->isDown();
        if (key || button) hide();
        return false;
    });
    if (G::universe) G::universe->stop();
    if (G::gameGui) G::gameGui->hide();
    _isVisible = true;
    _visible = true;
    _closing = false;
}

void PresentMenu::hide(Callback callback) {
    // A second hide while closing would restart the closing queue, so it is ignored.
    if (!_real || !_isVisible || _closing) return;
    _closing = true;
    _callback = std::move(callback);
    // Overwrites the entrance targets: the texts now leave 10 pixels downwards while fading to 0.
    // Only init, through place, sets the entrance targets again.
    for (auto [label, move] : {std::pair{_titleLabel.get(), _titleMove}, std::pair{_descLabel.get(), _descMove}}) {
        move->targetX = label->x;
        move->targetY = label->y + 10;
        move->targetAlpha = 0;
    }
    if (G::universe) G::universe->start(false);
    _tm->clear();
    _tm->addInstantTask([this] { _descLabel->hide(); });
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { _titleLabel->hide(); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        _thingAnimation->hide();
        _fadeAnim->hide();
    });
    // The end is timed, not reported by the animations: finish comes 0.2 + 0.1 + 0.5 = 0.8 s after
    // the closing began.
    _tm->addPause(0.5);
    _tm->addInstantTask([this] { finish(); });
    // Emptied before the call so it runs once, and called last, when the closing is already
    // queued.
    Callback shown = std::move(_showCallback);
    _showCallback = nullptr;
    if (shown) shown();
}

void PresentMenu::finish() {
    detach();
    // Moved out before the call, so a handler may set a new onFinish without losing it.
    // isVisible() is still true while it runs, so a show from inside it does nothing.
    std::function<void()> done = std::move(onFinish);
    onFinish = nullptr;
    if (done) done();
    if (G::gameGui) G::gameGui->show();
    _isVisible = false;
    _visible = false;
    _closing = false;
    doCallback();
}
