/*
 * Builds a wagon from a body, two wheels and two joints, and takes it through damage to debris.
 * Bullets, blows and blasts each lower health and, when it is used up, mark the wagon dead with a
 * point and a force. The next update then calls makeDeadBody, which kills the wagon and pushes the
 * first piece of debris with the recorded hit.
 */
#include "game/objects/BasicWagon.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicPart.h"
#include "game/objects/TransportWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

#include <cmath>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // Infinity and NaN both become 0; a NaN let through would stay in health, and the wagon could
    // never be used up.
    return std::isfinite(v) && v > 0 ? v : 0;
}
// Health within rounding of zero is used up: a blow of 0.72 takes the whole 1.8, though
// 0.72 x 2.5 comes out a hair below 1.8 in doubles.
bool usedUp(double health) {
    return health <= 1e-9;
}
} // namespace

BasicWagon::BasicWagon(const std::string& bodyModel, const std::string& wheelLook, double debrisPush)
    : _bodyModel(bodyModel), _wheelLook(wheelLook), _debrisPush(debrisPush) {
    group = Kind::GROUP_BREAKABLE;
    collisionFlag = Flag::OBJECT;
    layer = Universe::LAYER_OBJECTS;
    _allowDust = true;
}

void BasicWagon::place(BasicWagon* w, double px, double py, double a, int32_t scaleX) {
    // Only the sign of scaleX counts, and 0 gives 1.
    w->scale.x = scaleX < 0 ? -1 : 1;
    w->angle = a;
    w->setPosition(px, py);
    // Creation places wheels and joints from position, angle and facing, so these are set first.
    w->create();
}

void BasicWagon::create() {
    setModel(_bodyModel);
    // Built anew at every creation: a wagon from the pool may come back mirrored the other way.
    const VorPoint mirror(facing(), 1);
    setShapes(makeShapesFrom({"body", "stopperLeft", "stopperRight"}, &mirror));
    BasicObject::create();
    _wheelBack = TransportWheel::makeFromModel(_wheelLook, "wheelBack", model(), x, y, angle, facing());
    _wheelFront = TransportWheel::makeFromModel(_wheelLook, "wheelFront", model(), x, y, angle, facing());
    // Each joint ties the wagon to a wheel, so the wagon's own creation and both wheels have to
    // come before.
    _jointBack = makeJointFromPart("jointBack", this, _wheelBack, x, y, angle, facing());
    _jointFront = makeJointFromPart("jointFront", this, _wheelFront, x, y, angle, facing());
    health = HEALTH;
    gotoAndStop(1);
}

void BasicWagon::update() {
    if (dead && exists) {
        makeDeadBody();
        // The wagon is already killed at this point, so the base update is skipped.
        return;
    }
    BasicObject::update();
}

void BasicWagon::kill() {
    // The loop goes over the addresses of the two fields, so that the fields themselves are
    // cleared. A wheel that has already gone is forgotten without a second kill.
    for (TransportWheel** w : {&_wheelBack, &_wheelFront}) {
        if (*w && (*w)->exists) (*w)->kill();
        *w = nullptr;
    }
    // The joints went with the wheels' bodies.
    _jointBack = _jointFront = nullptr;
    BasicObject::kill();
}

void BasicWagon::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || !exists || dead) return;
    const VorPoint v = bullet->getVelocity();
    health -= positive(bullet->damage);
    if (usedUp(health)) {
        markDead(point, VorPoint(v.x * BULLET_KILL, v.y * BULLET_KILL));
        return;
    }
    // A hit the wagon survives is recorded too, replacing the point and force of the one before.
    _hitPoint.copyPoint(point);
    _hitForce.setPoint(v.x, v.y);
    applyImpulse(VorPoint(v.x * BULLET_PUSH, v.y * BULLET_PUSH), &point);
}

bool BasicWagon::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (!exists || dead) return false;
    // The factor applies to health only: a blow of 0.4 takes 1, leaving 0.8 of 1.8. The impulse is
    // passed on unscaled, or tripled when the blow is fatal.
    health -= positive(pw) * BLOW_FACTOR;
    if (usedUp(health))
        markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    else
        applyImpulse(impulse, &point);
    // Effect and sound follow a fatal blow as well as one the wagon survives.
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_BARREL, this, true);
    return false;
}

bool BasicWagon::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return false;
    // Damage falls with distance: damage 10 at a blastDistance of 5 takes 2, enough to destroy a
    // wagon with full health.
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    // True is returned only for the blast that destroys the wagon; a survivor is neither pushed
    // nor given a new recorded hit.
    if (!usedUp(health)) return false;
    markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    return true;
}

void BasicWagon::makeDeadBody() {
    EffectExplosion::make(EffectExplosion::BASIC, x, y, 0, VorMath::randomRangeInt(0, 1));
    // The wagon, its wheels and joints go before the debris is made in the same place. Position,
    // angle and facing are read again after this, so kill must leave them unchanged.
    kill();
    std::vector<BasicPart*> pieces = makeDebris(x, y, angle, facing());
    if (pieces.empty() || !pieces.front() || !pieces.front()->exists) return;
    BasicPart* back = pieces.front();
    // Only the first piece gets the push, scaled by the factor given to the constructor, and the
    // sound is played at that piece because the wagon is gone.
    back->applyImpulse(VorPoint(_hitForce.x * _debrisPush, _hitForce.y * _debrisPush), &_hitPoint);
    if (VorG::sound) VorG::sound->play(Media::KILL_OBJECT, back, true);
}
