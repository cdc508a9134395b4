/*
 * Wears a crate down and breaks it in two steps. A bullet, blow or blast lowers the health, and
 * the hit that uses it up only marks the box dead and records where and how hard it was struck.
 * The next update finds the box dead but still existing, and makeDeadBody replaces it with debris
 * and hands the recorded push to one piece.
 */
#include "game/objects/BasicBox.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // NaN and infinity count as 0 too, so a hit can never raise the health or turn it into NaN.
    return std::isfinite(v) && v > 0 ? v : 0;
}
} // namespace

BasicBox::BasicBox() {
    group = Kind::GROUP_BREAKABLE;
    collisionFlag = Flag::OBJECT;
    layer = Universe::LAYER_OBJECTS;
    _allowDust = true;
    _allowDeathFromCar = true;
}

void BasicBox::create() {
    // A reused box keeps the shape it already has; only the health and the frame start afresh.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(_size);
        s->setHeight(_size);
        s->setDensity(0.5);
        s->setFriction(0.2);
        s->setRestitution(0.1);
        setShapes({s});
    }
    BasicObject::create();
    health = _fullHealth;
    gotoAndStop(1);
}

void BasicBox::update() {
    if (dead && exists) {
        makeDeadBody();
        return;
    }
    BasicObject::update();
}

void BasicBox::addContact(const VorContact& c) {
    if (velocity.length() > 100 && VorG::sound) VorG::sound->play(Media::COLLISION_BOX, this, true);
    BasicObject::addContact(c);
}

void BasicBox::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || dead || !exists) return;
    VorPoint v = bullet->getVelocity();
    _hitPoint.copyPoint(point);
    _hitForce.copyPoint(v);
    health -= positive(bullet->damage);
    if (health <= 0) {
        dead = true;
        // With the default factors, a bullet at 600 pixels per second pushes a surviving box with
        // 20, but leaves a hit force of 60 for the debris when it kills.
        _hitForce.setPoint(v.x * _bulletKill, v.y * _bulletKill);
    } else {
        applyImpulse(VorPoint(v.x * _bulletPush, v.y * _bulletPush), &point);
    }
    updateHealthFrame();
}

bool BasicBox::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (dead || !exists) return false;
    health -= positive(pw) * 2.5;
    if (health <= 0)
        markDead(point, VorPoint(impulse.x * _blowKill, impulse.y * _blowKill));
    else
        applyImpulse(impulse, &point);
    updateHealthFrame();
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_BOX, this, true);
    // False even when the blow broke the box, whereas explode returns true for a kill.
    return false;
}

bool BasicBox::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return false;
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    updateHealthFrame();
    // A box that survives the blast is not pushed here; only the killing blast passes its impulse
    // on, tripled.
    if (health > 0) return false;
    markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    return true;
}

void BasicBox::updateHealthFrame() {
    double n = totalFrames;
    double p = health / _fullHealth * 100;
    // With 4 frames and half the health left, 50 * 5 / 100 - 1 is 1.5, cut to 1, which shows frame
    // 3.
    double k = std::trunc(p * (n + 1) / 100 - 1);
    if (!std::isfinite(k)) k = 0;
    gotoAndStop(n - k);
}

void BasicBox::makeDeadBody() {
    EffectExplosion::make(EffectExplosion::BASIC, x, y, 0, VorMath::randomRangeInt(0, 1));
    kill();
    std::vector<BasicPart*> pieces = makeDebris();
    // An empty or short debris list just means no push and no sound; the broken object is still
    // counted.
    if (pieces.size() > pushedPiece()) {
        BasicPart* p = pieces[pushedPiece()];
        p->applyImpulse(_hitForce, &_hitPoint);
        if (VorG::sound) VorG::sound->play(Media::KILL_OBJECT, p, true);
    }
    if (G::statistic) G::statistic->track(Tracker::OBJECTS);
}
