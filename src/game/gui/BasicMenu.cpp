/*
 * Builds a screen from widgets that it both owns and lists: own() hands each element to _owned and
 * puts the raw pointer in members, so a factory can show a widget at once and free() can reach it
 * later. Layout steps and the callbacks of show and hide share one queue, _tm, which keeps them in
 * order. free() empties that queue, parks it in _retired and puts an inert one in its place; from
 * then on show and hide ignore their callbacks. Hint labels are members too, reused through their
 * visible flag by the hover handlers.
 */
#include "game/gui/BasicMenu.h"

#include "game/gui/AnimatedLabel.h"
#include "game/gui/AnimatedLogo.h"
#include "game/gui/DecorLine.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextButton.h"
#include "game/gui/TextLabel.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>
#include <utility>

rt::DisplayObject* BasicMenu::logoLayer = nullptr;
rt::DisplayObject* BasicMenu::flowRoot = nullptr;

namespace {
// Runs nothing: the queue of a freed screen registers here, so steps that its code still
// queues never run.
VorProcessor& inertProcessor() {
    static VorProcessor p;
    return p;
}
} // namespace

BasicMenu::BasicMenu() : _tm(std::make_unique<VorTaskManager>()) {
    VorG::track(this, "BasicMenu");
}

BasicMenu::~BasicMenu() {
    // Queued steps can hold pointers to this screen and its elements, so both queues are emptied
    // while those still exist.
    _tm->clear();
    if (_retired) _retired->clear();
    // Members go before the screen's own parts; their animations reach nothing of it.
    members.clear();
    _hints.clear();
    _owned.clear();
}

void BasicMenu::free() {
    // The elements are freed here but not destroyed: _owned keeps the objects until the
    // destructor, so a handler that is still running on one of them keeps a valid pointer.
    for (BasicElement* m : members)
        m->free();
    members.clear();
    // The old queue stays until the screen is destroyed: free usually runs from inside it
    // (the flow's hide callback). Cleared, it runs nothing more, and what is queued from now
    // on waits on a processor that never runs.
    _tm->clear();
    // Only the first call swaps the queues. A second swap would overwrite _retired and so destroy
    // the old queue, perhaps while it is still running the step that called free.
    if (!_freed) {
        _retired = std::move(_tm);
        _tm = std::make_unique<VorTaskManager>(false, &inertProcessor());
    }
    _freed = true;
    _callback = nullptr;
    detach();
    _hints.clear();
}

void BasicMenu::show(Callback callback) {
    if (callback && !_freed) _tm->addInstantTask(std::move(callback));
}

void BasicMenu::hide(Callback callback) {
    if (callback && !_freed) _tm->addInstantTask(std::move(callback));
}

bool BasicMenu::makeLabel(double x, double y, const std::string& text, int size, uint32_t colour,
                          std::unique_ptr<BasicAnimation> animation, uint32_t align) {
    auto label = std::make_unique<TextLabel>(size, colour, TextLabel::DEFAULT);
    label->textField->setText(text);
    double w = label->textField->textWidth();
    label->textField->boxWidth = w + 10;
    // Alignment uses the bare text width, not the box with its extra 10. With w = 80 and x = 400
    // the label starts at 360 when centred and at 320 when right-aligned; other align values leave
    // x as the left edge.
    label->x = align == ALIGN_CENTER ? x - w / 2 : align == ALIGN_RIGHT ? x - w : x;
    label->y = y;
    label->setAnimation(animation ? std::move(animation) : std::make_unique<PrintTextAnimation>());
    own(std::move(label))->show();
    return true;
}

void BasicMenu::makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick,
                                   std::optional<std::string> hint) {
    auto b = std::make_unique<AnimatedButton>(art);
    b->onClick = std::move(onClick);
    b->x = x;
    b->y = y;
    b->hint = hint;
    AnimatedButton* p = own(std::move(b));
    p->show();
    if (hint) onButtonCreated(p);
}

void BasicMenu::makeAnimatedLogo(double x, double y, const std::string& art, std::function<void()> onClick) {
    auto logo = std::make_unique<AnimatedLogo>(art);
    if (onClick) {
        logo->setIsButton(true);
        logo->onClick = std::move(onClick);
    }
    AnimatedLogo* p = own(std::move(logo), false);
    // The parent is tested at this moment, so the screen must already be on flowRoot when the logo
    // is made. The logo stays a member either way and is freed with the screen.
    if (flowRoot && parent() == flowRoot && logoLayer) logoLayer->addChild(p);
    p->x = x;
    p->y = y;
    p->show();
}

void BasicMenu::makeDecorationLine(double x, double y, int frame) {
    auto line = std::make_unique<DecorLine>(frame);
    line->x = x;
    line->y = y;
    own(std::move(line))->show();
}

void BasicMenu::removeHandlers() {
    for (BasicElement* m : members)
        if (auto* b = dynamic_cast<TextButton*>(m)) b->eventClick.clear();
}

void BasicMenu::createHints(int count, double offsetY) {
    _hints.clear();
    for (int i = 0; i < count; ++i) {
        auto h = std::make_unique<AnimatedLabel>(8);
        h->setAnimation(std::make_unique<PrintTextAnimation>());
        h->y = VorG::heightHalf + offsetY;
        // Not visible means available: showHint takes the first label in this state.
        h->visible = false;
        _hints.push_back(own(std::move(h)));
    }
}

void BasicMenu::onButtonCreated(AnimatedButton* button) {
    button->onOver = [this](AnimatedButton* b) { onButtonOver(b); };
    button->onOut = [this](AnimatedButton* b) { onButtonOut(b); };
}

void BasicMenu::onButtonOver(AnimatedButton* button) {
    if (button->hint) showHint(*button->hint);
}

void BasicMenu::onButtonOut(AnimatedButton*) {
    hideHint();
}

void BasicMenu::showHint(const std::string& text) {
    for (AnimatedLabel* h : _hints) {
        if (h->visible) continue;
        h->setText(text);
        double w = h->textWidth();
        h->setTextWidth(w + 6);
        // The floor keeps the offset whole: w = 101 gives 50, so the label starts 52 left of the
        // middle.
        h->x = VorG::widthHalf - std::floor(w / 2) - 2;
        h->visible = true;
        h->alpha = 1;
        h->show();
        return;
    }
}

void BasicMenu::hideHint() {
    // A label below full opacity is left alone, so a fade already under way is not started again.
    for (AnimatedLabel* h : _hints)
        if (h->visible && h->alpha == 1) h->hide();
}
