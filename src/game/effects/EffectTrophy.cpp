/*
 * Flies a trophy to a point near the middle of the screen and passes it to the overlay. make
 * starts it tiny and picks its frame, update steers by screen position while moving in world
 * coordinates, and present decides whether the effect may end. A busy overlay makes present return
 * false, so update asks again the next time.
 */
#include "game/effects/EffectTrophy.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/gui/PresentMenu.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <cmath>

EffectTrophy::EffectTrophy() {
    tag = int32_t(EFFECT_TROPHY);
    layer = Universe::LAYER_FRONT_EFFECTS;
    smoothing = true;
    addAnimFromCache(Art::TROPHIES, "def", true);
}

EffectTrophy* EffectTrophy::make(uint32_t kind, double x, double y, double heading) {
    EffectTrophy* e = takeOrMake<EffectTrophy>(Universe::LAYER_FRONT_EFFECTS, EFFECT_TROPHY);
    e->reset(x, y);
    e->create();
    e->setAngle(heading);
    // Kinds start at 401 and frames at 1: kind 401 shows frame 1 and kind 410 shows frame 10.
    e->gotoAndStop(double(kind) - 400);
    e->variety = kind;
    return e;
}

// Static, so the overlay's closing callback needs just the kind and no living effect.
void EffectTrophy::giveTrophyToPlayer(uint32_t kind) {
    Universe* u = G::universe;
    if (auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr) hero->giveTrophy(kind);
}

void EffectTrophy::create() {
    BasicEffect::create();
    scale.setPoint(GROWTH, GROWTH);
    // The target lies 35 pixels above the exact middle of the screen.
    _target.setPoint(VorG::widthHalf, VorG::heightHalf - 35);
    _waiting = false;
}

void EffectTrophy::update() {
    if (!exists) return;
    getScreenPosition(&_screen);
    // The flag holds once set, so a camera that scrolls during the wait cannot send the trophy
    // flying again.
    if (_waiting || std::hypot(_screen.x - _target.x, _screen.y - _target.y) < ARRIVAL) {
        _waiting = true;
        if (present()) kill();
        return;
    }
    const double direction = VorMath::getAngleDeg(_screen.x, _screen.y, _target.x, _target.y);
    // Wrapped to take the shorter turn: heading -175 and direction 175 give -350, then 10, so the
    // heading steps to -185, the same direction as 175.
    double diff = _angle - direction;
    if (diff > 180)
        diff -= 360;
    else if (diff < -180)
        diff += 360;
    if (std::fabs(diff) < ROTATION_SPEED)
        _angle = direction;
    else
        _angle += diff > 0 ? -ROTATION_SPEED : ROTATION_SPEED;
    const double rad = _angle * M_PI / 180;
    x += SPEED * std::cos(rad);
    y += SPEED * std::sin(rad);
    // Growing by 0.05 an update from 0.05, the trophy reaches full size in about twenty updates;
    // the other branch then pins it at exactly 1.
    if (scale.x < 1)
        scale.setPoint(scale.x + GROWTH, scale.y + GROWTH);
    else
        scale.setPoint(1, 1);
    BasicEffect::update();
}

bool EffectTrophy::present() {
    PresentMenu* overlay = PresentMenu::getInstance();
    if (!overlay) {
        giveTrophyToPlayer(variety);
        return true;
    }
    if (overlay->isVisible()) return false;
    overlay->init(variety);
    overlay->show();
    // The kind, not this effect: the pooled effect may carry another trophy by the time the
    // overlay closes.
    overlay->onFinish = [kind = variety] { giveTrophyToPlayer(kind); };
    return true;
}
