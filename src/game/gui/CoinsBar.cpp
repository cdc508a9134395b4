/*
 * Shows a coin count and slides its row between two heights. show() and hide() only set the
 * targets of the MoveAnimation installed by the constructor and hand it the callback. The
 * highlight runs apart from that on _tm, so a flash and a move can overlap.
 */
#include "game/gui/CoinsBar.h"

#include "game/gui/IconGui.h"
#include "game/gui/MoveAnimation.h"
#include "game/gui/TextGui.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

CoinsBar::CoinsBar()
    : _icon(std::make_unique<IconGui>(IconGui::COIN)), _label(std::make_unique<TextGui>(TextGui::ALIGN_LEFT)),
      _tm(std::make_unique<VorTaskManager>()) {
    _icon->y = -1;
    _label->x = 17;
    _label->y = 1;
    _label->setText("0");
    _label->setColor(COLOR);
    addChild(_icon.get());
    addChild(_label.get());
    mouseEnabled = false;
    mouseChildren = false;
    setAnimation(std::make_unique<MoveAnimation>(X, Y, 1));
}

CoinsBar::CoinsBar(NoParts) {}

CoinsBar::~CoinsBar() {
    if (_tm) _tm->clear();
}

MoveAnimation* CoinsBar::move() const {
    // The unchecked cast relies on no other kind of animation being set on this row.
    return static_cast<MoveAnimation*>(_animation.get());
}

void CoinsBar::update(int32_t coins, bool highlight) {
    if (!_label) return;
    _label->setText(VorG::formatCommas(static_cast<long long>(coins)));
    if (!highlight) return;
    // Drops the pending return to white, so an earlier flash cannot cut this one short: highlights
    // at 0 and 0.15 s end at 0.35 s, not at 0.2 s.
    _tm->clear();
    _label->setColor(FLASH_COLOR);
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { _label->setColor(COLOR); });
}

void CoinsBar::show(Callback callback) {
    MoveAnimation* m = move();
    if (!m) return;
    alpha = 0;
    m->targetX = X;
    m->targetY = Y_LOW;
    m->targetAlpha = 1;
    m->show(std::move(callback));
    _visible = true;
}

void CoinsBar::hide(Callback callback) {
    MoveAnimation* m = move();
    if (!m) return;
    m->targetX = X;
    m->targetY = Y;
    m->targetAlpha = 1;
    m->hide(std::move(callback));
    _visible = false;
}
