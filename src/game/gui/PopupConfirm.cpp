#include "game/gui/PopupConfirm.h"

#include "game/core/G.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

namespace {
constexpr uint32_t TEXT_COLOR = 0x86E3A9;
constexpr double LINE1_Y = -40; // from the screen's middle
constexpr double LINE_GAP = 24;
constexpr double BUTTONS_Y = 34;
constexpr double BUTTONS_DX = 50;

std::string textOf(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}
} // namespace

PopupConfirm::PopupConfirm() : _tm(std::make_unique<VorTaskManager>()) {
    _fade = GuiArt::make("MenuBg_mc");
    _fade->alpha = 0.7;
    addChild(_fade.get()); // takes the pointer: what lies beneath cannot be used
    _bg = GuiArt::make("PopupConfirmBg_mc");
    _bg->x = VorG::widthHalf;
    _bg->y = VorG::heightHalf;
    _bg->mouseEnabled = false;
    addChild(_bg.get());
    setAnimation(std::make_unique<FadeAnimation>());
}

PopupConfirm::~PopupConfirm() {
    _tm->clear();
    if (_animation) _animation->free();
    _members.clear();
    _owned.clear();
}

void PopupConfirm::show(Callback) {
    if (_freed) return;
    if (_animation) _animation->show();
    double cx = VorG::widthHalf, cy = VorG::heightHalf;
    _tm->addInstantTask([this, cx, cy] { makeLabel(cx, cy + LINE1_Y, textOf(line1), 16, TEXT_COLOR); });
    _tm->addPause(0.3);
    _tm->addInstantTask(
        [this, cx, cy] { makeLabel(cx, cy + LINE1_Y + LINE_GAP, textOf(line2), 16, TEXT_COLOR); });
    _tm->addPause(0.2);
    _tm->addInstantTask([this, cx, cy] {
        makeAnimatedButton(cx - BUTTONS_DX, cy + BUTTONS_Y, "BtnYes_mc", [this](AnimatedButton*) {
            eventYes.send();
            hide();
        });
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx, cy] {
        makeAnimatedButton(cx + BUTTONS_DX, cy + BUTTONS_Y, "BtnNo_mc", [this](AnimatedButton*) { hide(); });
    });
}

void PopupConfirm::hide(Callback) {
    if (_freed) return;
    for (BasicElement* m : _members) {
        _tm->addInstantTask([m] { m->hide(); });
        _tm->addPause(0.1);
    }
    if (_animation) _animation->hide([this] { free(); });
}

void PopupConfirm::free() {
    if (_freed) return;
    _freed = true;
    eventYes.clear();
    _tm->clear();
    if (_fade) removeChild(_fade.get());
    if (_bg) removeChild(_bg.get());
    if (_animation) _animation->free();
    for (BasicElement* m : _members)
        m->free();
    _members.clear();
    detach();
}

bool PopupConfirm::makeLabel(double x, double y, const std::string& text, int size, uint32_t colour) {
    auto label = std::make_unique<TextLabel>(size, colour, TextLabel::DEFAULT);
    label->textField->setText(text);
    double w = label->textField->textWidth();
    label->textField->boxWidth = w + 10;
    label->x = x - w / 2;
    label->y = y;
    label->setAnimation(std::make_unique<PrintTextAnimation>());
    TextLabel* p = label.get();
    addChild(p);
    _owned.push_back(std::move(label));
    _members.push_back(p);
    p->show();
    return true;
}

void PopupConfirm::makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick) {
    auto b = std::make_unique<AnimatedButton>(art);
    b->onClick = std::move(onClick);
    b->x = x;
    b->y = y;
    AnimatedButton* p = b.get();
    addChild(p);
    _owned.push_back(std::move(b));
    _members.push_back(p);
    p->show();
}
