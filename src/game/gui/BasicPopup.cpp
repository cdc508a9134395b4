/*
 * Stacks the dimmer, the panel and then the members as children, so that the members lie on top.
 * hide() queues the members' exits on _tm while the popup's own fade plays, and the end of that
 * fade calls free(). free() may also be called directly; it acts once, and _freed then bars a
 * later hide as well. The member objects outlive it, since _owned keeps them until the destructor.
 */
#include "game/gui/BasicPopup.h"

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

BasicPopup::BasicPopup(const std::string& panelArt) : _tm(std::make_unique<VorTaskManager>()) {
    _fade = GuiArt::make("MenuBg_mc");
    _fade->alpha = 0.7;
    addChild(_fade.get()); // takes the pointer: what lies beneath cannot be used
    _bg = GuiArt::make(panelArt);
    _bg->x = VorG::widthHalf;
    _bg->y = VorG::heightHalf;
    _bg->mouseEnabled = false;
    addChild(_bg.get());
    setAnimation(std::make_unique<FadeAnimation>(8));
}

BasicPopup::~BasicPopup() {
    _tm->clear();
    // The fade can hold the callback from hide(), which captures this popup, so it is stopped
    // while the popup is still whole.
    if (_animation) _animation->free();
    _members.clear();
    _owned.clear();
}

std::string BasicPopup::textOf(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}

void BasicPopup::hide(Callback) {
    if (_freed) return;
    for (BasicElement* m : _members) {
        _tm->addInstantTask([m] { m->hide(); });
        _tm->addPause(0.1);
    }
    // The fade does not wait for the queue. Exits still queued when it ends are dropped, because
    // free() clears _tm.
    if (_animation) _animation->hide([this] { free(); });
}

void BasicPopup::free() {
    if (_freed) return;
    _freed = true;
    // Cleared before the members are freed, so that no queued hide step reaches a freed member.
    _tm->clear();
    for (BasicElement* m : _members)
        m->free();
    _members.clear();
    if (_fade) removeChild(_fade.get());
    if (_bg) removeChild(_bg.get());
    if (_animation) _animation->free();
    detach();
}

bool BasicPopup::makeLabel(double x, double y, const std::string& text, int size, uint32_t colour) {
    auto label = std::make_unique<TextLabel>(size, colour, TextLabel::DEFAULT);
    label->textField->setText(text);
    double w = label->textField->textWidth();
    label->textField->boxWidth = w + 10;
    // Here x is the middle of the text: w = 60 at x = 400 starts the label at 370.
    label->x = x - w / 2;
    label->y = y;
    label->setAnimation(std::make_unique<PrintTextAnimation>());
    own(std::move(label))->show();
    return true;
}

void BasicPopup::makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick) {
    auto b = std::make_unique<AnimatedButton>(art);
    b->onClick = std::move(onClick);
    b->x = x;
    b->y = y;
    own(std::move(b))->show();
}
