/*
 * Runs a breakable plank from creation to its two halves. make picks a plank and sets its size and
 * weakness, then create derives shape, health and frame from them. Bullets, blows and blasts lower
 * health; a fatal bullet marks the plank dead and update breaks it later, while a fatal blast
 * breaks it at once. makeDeadBody swaps the plank for WoodPart pieces and passes the last hit's
 * force to the first.
 */
#include "game/objects/Wood.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/WoodPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {
// Turns negative, infinite and NaN amounts into 0, so a bad damage value can neither heal a plank
// nor spoil its health.
double positive(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}
} // namespace

int32_t Wood::_count = 0;

Wood::Wood() {
    ++_count;
    tag = int32_t(Kind::WOOD);
    group = Kind::GROUP_BREAKABLE;
    collisionFlag = Flag::BRIDGE;
    layer = Universe::LAYER_OBJECTS;
    distanceForAttack = 70;
    _allowTrueBounds = true;
    _allowDeathFromCar = true; // the contact rules run for weak planks only
    addAnimFromCache(Art::WOOD, "def", true);
}

std::string Wood::getStat() {
    return std::to_string(_count) + " - Wood";
}

VorPoint Wood::sizeOf(uint32_t size) {
    static const double SIZES[8][2] = {{84, 18}, {80, 18}, {82, 18}, {68, 22}, {70, 17}, {76, 20}, {82, 18}, {62, 16}};
    // Sizes count from 1, so size 3 reads SIZES[2], 82 by 18. Testing first keeps 0 from wrapping
    // round in size - 1.
    if (size < 1 || size > 8) return VorPoint(10, 10);
    return VorPoint(SIZES[size - 1][0], SIZES[size - 1][1]);
}

Wood* Wood::make(uint32_t size, double x, double y, double angle, bool weak) {
    Universe* u = G::universe;
    Wood* w = takeOrMake<Wood>(u ? &u->objectsGroup : nullptr, int32_t(Kind::WOOD));
    w->weak = weak;
    w->variety = size;
    w->angle = angle;
    w->setPosition(x, y);
    w->create();
    return w;
}

void Wood::create() {
    VorPoint box = sizeOf(variety);
    auto s = std::make_shared<VorShape>();
    s->setWidth(box.x);
    s->setHeight(box.y);
    s->setDensity(0.2);
    s->setFriction(0.5);
    s->setRestitution(0.1);
    setShapes({s});
    BasicObject::create();
    health = weak ? HEALTH_WEAK : HEALTH;
    // Sound planks use frames 1 to 8 and weak ones 10 to 17: size 3 shows 3 or 12.
    gotoAndStop(weak ? variety + 9 : variety);
}

void Wood::update() {
    // Breaking waits for this step, so a bullet hit does not remove the plank in the middle of its
    // own collision call.
    if (dead && exists) {
        makeDeadBody();
        return;
    }
    BasicObject::update();
}

void Wood::addContact(const VorContact& c) {
    if (velocity.length() > 100 && VorG::sound) VorG::sound->play(Media::COLLISION_WOOD, this, true);
    if (weak) BasicObject::addContact(c);
}

void Wood::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || dead) return;
    VorPoint v = bullet->getVelocity();
    _hitPoint.copyPoint(point);
    _hitForce.copyPoint(v);
    health -= positive(bullet->damage);
    if (health <= 0) {
        dead = true;
        // Doubled here and cut to 0.05 in makeDeadBody: a velocity of 40 becomes 80, then an
        // impulse of 4 on the first half.
        _hitForce.setPoint(v.x * 2, v.y * 2);
    } else {
        applyImpulse(VorPoint(v.x / PIXELS_PER_METRE, v.y / PIXELS_PER_METRE), &point);
    }
}

bool Wood::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (dead) return false;
    // A power of 0.4 costs 1.0: a full sound plank drops from 1.5 to 0.5, a weak one at 0.3
    // breaks.
    health -= positive(pw) * 2.5;
    if (health <= 0)
        markDead(point, VorPoint(impulse.x * BLOW_FACTOR, impulse.y * BLOW_FACTOR));
    else
        applyImpulse(impulse, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_WOOD, this, true);
    return false;
}

bool Wood::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return true;
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    // A remainder of 0.05 or less counts as broken, so a full sound plank breaks once damage over
    // blastDistance reaches about 1.45.
    if (health <= 0.05) {
        markDead(point, VorPoint(impulse.x * BLAST_FACTOR, impulse.y * BLAST_FACTOR));
        makeDeadBody();
        return true;
    }
    applyImpulse(VorPoint(impulse.x * 5, impulse.y * 5), &point);
    return true;
}

void Wood::makeDeadBody() {
    VorPoint v = velocity;
    EffectExplosion::make(EffectExplosion::BASIC, x, y, 0, VorMath::randomRangeInt(0, 1), &v);
    // Position, angle and hit data are still read after this call, so kill must leave them in
    // place.
    kill();
    std::vector<WoodPart*> pieces = WoodPart::make(x, y, angle, weak);
    _hitForce.setPoint(_hitForce.x * 0.05, _hitForce.y * 0.05);
    if (!pieces.empty()) {
        pieces[0]->applyImpulse(_hitForce, &_hitPoint);
        if (VorG::sound) VorG::sound->play(Media::KILL_OBJECT, pieces[0]);
    }
}
