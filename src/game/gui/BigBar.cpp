/*
 * Stacks two StatusBars and fades the whole on a queue that holds one fade at a time. update()
 * sends the same value to both: the front jumps to it and the back follows smoothly, which leaves
 * the trail. show() and hide() flip _visible and start their fade from the current opacity, so
 * each can interrupt the other. A fade step returns false to be run again and ends by clearing the
 * queue itself.
 */
#include "game/gui/BigBar.h"

#include "game/gui/GuiArt.h"
#include "game/gui/Opacity.h"
#include "game/gui/StatusBar.h"
#include "game/gui/TextGui.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

BigBar::BigBar()
    : _background(GuiArt::make("BarBigBg_mc")), _back(std::make_unique<StatusBar>(StatusBar::ORANGE_BIG)),
      _front(std::make_unique<StatusBar>(StatusBar::RED_BIG)), _caption(std::make_unique<TextGui>(TextGui::ALIGN_LEFT)),
      _tm(std::make_unique<VorTaskManager>()) {
    _caption->x = -45;
    _caption->y = 1;
    _caption->setWidth(50);
    _caption->setText("");
    addChild(_background.get());
    addChild(_back.get());
    addChild(_front.get());
    addChild(_caption.get());
    mouseEnabled = false;
    mouseChildren = false;
}

// The parts and the queue stay null, which is why the methods test them before use.
BigBar::BigBar(NoParts) {}

BigBar::~BigBar() {
    if (_tm) _tm->clear();
}

void BigBar::update(double value, double max) {
    if (!_front) return;
    _front->rapidUpdate(value, max);
    _back->smoothUpdate(value, max);
}

void BigBar::setCaption(const std::string& text) {
    if (_caption) _caption->setText(text);
}

void BigBar::show(Callback callback) {
    if (_visible || !_tm) return;
    _visible = true;
    _callback = std::move(callback);
    _tm->clear();
    _tm->addTask([this] { return fadeIn(); });
}

void BigBar::hide(Callback callback) {
    if (!_visible || !_tm) return;
    _visible = false;
    // Replaces the callback of a fade-in cut short, which then never runs.
    _callback = std::move(callback);
    // A fade-in left in the queue would run first, and its end clears the queue, so this fade-out
    // would never start.
    _tm->clear();
    _tm->addTask([this] { return fadeOut(); });
}

bool BigBar::fadeIn() {
    alpha = Opacity::stored(alpha + 0.1);
    if (alpha < 1) return false;
    // The queue is emptied first: the callback may queue a fade of its own.
    _tm->clear();
    doCallback();
    return false;
}

bool BigBar::fadeOut() {
    alpha = Opacity::stored(alpha - 0.1);
    if (alpha > 0) return false;
    _tm->clear();
    detach();
    doCallback();
    return false;
}
