/*
 * Slides and fades the bar between its two heights and keeps the coin row and the HUD layer in
 * step with it. The caller's callback goes straight to the movement, not through the pending
 * callback of the element.
 */
#include "game/gui/ArmorBar.h"

#include "game/gui/CoinsBar.h"
#include "game/gui/IconGui.h"
#include "game/gui/MoveAnimation.h"
#include "game/gui/StatusBar.h"

#include <memory>
#include <utility>

ArmorBar::ArmorBar(CoinsBar* coins, rt::DisplayObject* layer)
    : HealthBar(StatusBar::BLUE, IconGui::ARMOR), coinRow(coins), hudLayer(layer) {
    setAnimation(std::make_unique<MoveAnimation>());
}

ArmorBar::ArmorBar(NoParts parts) : HealthBar(parts) {}

ArmorBar::~ArmorBar() = default;

MoveAnimation* ArmorBar::move() const {
    // The cast holds only while the bound animation is a MoveAnimation, as set in the constructor.
    return static_cast<MoveAnimation*>(_animation.get());
}

void ArmorBar::show(Callback callback) {
    if (_visible || !move()) return;
    // The start state is written out each time, so a show during a hide begins again from the top.
    alpha = 0;
    y = Y_HIDDEN;
    MoveAnimation* m = move();
    m->targetX = x;
    m->targetY = Y;
    m->targetAlpha = 1;
    if (coinRow) coinRow->show();
    if (hudLayer && parent() != hudLayer) hudLayer->addChild(this);
    m->show(std::move(callback));
    _visible = true;
}

void ArmorBar::hide(Callback callback) {
    if (!_visible || !move()) return;
    alpha = 1;
    y = Y;
    MoveAnimation* m = move();
    m->targetX = x;
    m->targetY = Y_HIDDEN;
    m->targetAlpha = 0;
    if (coinRow) coinRow->hide();
    m->hide([this, callback = std::move(callback)] {
        // Taken off only if still on that layer, and before the caller's callback, which thus
        // finds the bar gone.
        if (hudLayer && parent() == hudLayer) hudLayer->removeChild(this);
        if (callback) callback();
    });
    _visible = false;
}
