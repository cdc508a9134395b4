/*
 * Flies the projectiles that end in a blast and makes that blast. make() sets the variety before
 * create(), which picks gravity, bounce and fresh timers from it, and applies the impulse only
 * afterwards. In flight update() turns the projectile along its velocity and drops puffs.
 * addContact() passes four varieties on to BasicBullet, but keeps flares and grenades alive on
 * _explosionDelay. When that delay runs out, update() stores the end point in _effectPos and sets
 * dead; makeHitEffect() then draws the blast at _effectPos and hands it to the universe.
 */
#include "game/objects/BulletRocket.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJointDef.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {

bool evenOdds() {
    return VorMath::random() < 0.5;
}

} // namespace

BulletRocket::BulletRocket() {
    InstanceCount::constructed("BulletRocket");
    tag = int32_t(Kind::BULLET_ROCKET);
    collisionFlag = Flag::EBULLET;
    layer = Universe::LAYER_OBJECTS;
    // All six looks are registered up front, so a pooled projectile can be launched again as
    // another variety.
    addAnimFromCache(Art::BULLET_TOXIC, "bullet1");
    addAnimFromCache(Art::BULLET_ROCKET, "bullet2");
    addAnimFromCache(Art::BULLET_FLARE, "bullet3");
    addAnimFromCache(Art::BULLET_GRENADE, "bullet4");
    addAnimFromCache(Art::BULLET_ROCKET_RPG7, "bullet5");
    addAnimFromCache(Art::BULLET_FIREBALL, "bullet6");
    animSpeed = G::getAnimSpeed(1);
    _gravity = true;
    _limitedTime = false;
}

BulletRocket::~BulletRocket() = default;

std::string BulletRocket::getStat() {
    return InstanceCount::getStat("BulletRocket");
}

BulletRocket* BulletRocket::make(uint32_t v, double px, double py, int32_t facing, const VorPoint& impulse,
                                 uint32_t launcher) {
    Universe* u = G::universe;
    BulletRocket* b = nullptr;
    // An idle projectile of the layer is taken before a new one is made, so whatever it carries
    // from its last flight has to be set again here or in create().
    if (u) b = dynamic_cast<BulletRocket*>(u->getAvailFrom(int32_t(Universe::LAYER_OBJECTS), int32_t(Kind::BULLET_ROCKET)));
    if (!b) b = own(u ? &u->objectsGroup : nullptr, std::make_unique<BulletRocket>());
    b->collisionFlag = v == FLARE || v == GRENADE ? Flag::BULLET : Flag::EBULLET;
    b->variety = v;
    b->scale.x = facing;
    b->initialForce = 0;
    b->setPosition(px, py);
    b->create();
    b->applyImpulse(impulse);
    b->launchedBy = launcher;
    // The variety number is part of the animation name: a grenade, 4, shows "bullet4". The
    // constants and the names given in the constructor have to stay in step.
    b->switchAnimation("bullet" + std::to_string(v), true);
    if (b->totalFrames > 1) b->play();
    else b->stop();
    return b;
}

void BulletRocket::create() {
    _gravity = variety != ROCKET;
    _restitution = variety == GRENADE ? 0.5 : 0.1;
    // A reused projectile may still have its shapes from another variety, so the bounce is written
    // into the first of them as well as into the field.
    if (!shapes().empty()) shapes().front()->setRestitution(_restitution);
    _connected = false;
    _contactAngle = 0;
    // A pooled projectile starts with fresh timers.
    _explosionDelay = 0;
    _collisionDelay = 0;
    _particleInterval = 0.1;
    BasicBullet::create();
}

void BulletRocket::update() {
    BasicBullet::update();
    if (!exists || dead) return;
    if (!_connected) {
        getVelocity(&_speed);
        // At zero velocity there is no direction to take, so the last angle stays.
        if (_speed.x != 0 || _speed.y != 0) angle = VorMath::getAngleDeg(0, 0, _speed.x, _speed.y);
        if (variety == FLARE) setTransform(x, y, angle);
        // Kept from free flight, because addContact() gives a flare this angle back when it
        // sticks.
        _contactAngle = angle;
    } else if (variety == FLARE || variety == GRENADE) {
        // A delay of 0 set by addContact() ends the projectile at the next update; one of FUSE has
        // to count down first.
        _explosionDelay -= 2 * VorG::elapsed;
        if (_explosionDelay <= 0) {
            _explosionDelay = 0;
            _effectPos.setPoint(x, y);
            dead = true;
        }
    }
    _particleInterval -= 2 * VorG::elapsed;
    // makeTrail() sets the interval anew; without that a puff would appear at each update from
    // here on.
    if (_particleInterval <= 0) makeTrail();
    if (variety == GRENADE || variety == ROBOT_ROCKET) _collisionDelay -= 2 * VorG::elapsed;
}

void BulletRocket::makeTrail() {
    const char* kind = EffectSpark::FIREBALL_SMOKE;
    // These defaults serve the rocket and the fireball; the cases below override them. The factor
    // is the share of the velocity a puff inherits: at 300 across, 0.01 gives it 3 and 0.005 gives
    // it 1.5.
    double factor = 0.005, dx = 4, dy = 4, puffAngle = 0, next = VorMath::randomRangeNumber(0.025, 0.05);
    bool still = true; // gravity and rotation off
    switch (variety) {
    case TOXIC:
        kind = EffectSpark::TOXIC_BLOB, factor = 0.01, dx = dy = 6, puffAngle = angle, still = false;
        next = VorMath::randomRangeNumber(0.05, 0.1);
        break;
    case ROBOT_ROCKET:
    case GRENADE:
        kind = EffectSpark::ROCKET_SMOKE, factor = 0.01, dx = dy = 2, puffAngle = VorMath::randomRangeInt(0, 360);
        next = VorMath::randomRangeNumber(0.05, 0.1);
        break;
    case FLARE:
        kind = EffectSpark::FLARE_BLOB, factor = 0.01, dx = 6, dy = 4, puffAngle = angle, still = false;
        next = VorMath::randomRangeNumber(0.05, 0.1);
        break;
    default: break;
    }
    VorPoint v = getVelocity();
    // The amount taken off y makes the puff drift slightly upwards, as y grows downwards.
    VorPoint step(v.x * factor, v.y * factor - VorMath::randomRangeNumber(0.05, 0.1));
    EffectSpark* puff = EffectSpark::make(kind, x + VorMath::randomRangeInt(-dx, dx),
                                          y + VorMath::randomRangeInt(-dy, dy), puffAngle, scale.x, &step);
    if (puff && still) {
        puff->disableGravity();
        puff->disableRotation();
    }
    _particleInterval = next;
}

void BulletRocket::addContact(const VorContact& c) {
    if (!exists || dead) return;
    if (variety != FLARE && variety != GRENADE) {
        BasicBullet::addContact(c);
        return;
    }
    // The projectile may be on either side of the contact, so the side that is not this one is
    // chosen. If both sides are this projectile, there is no other body.
    VorBody* otherBody = c.collider && c.collider != this ? c.collider : c.collidee;
    if (otherBody == this) otherBody = nullptr;
    auto* other = dynamic_cast<BasicObject*>(otherBody);
    if (variety == FLARE) {
        // The first contact decides: later ones are dropped, so a flare reports one hit and asks
        // for one joint.
        if (_connected) return;
        _targetKind = other ? uint32_t(other->tag) : Kind::NONE;
        _targetVariety = other ? other->variety : 0;
        _effectPos.copyPoint(c.position);
        if (other) other->bulletCollision(this, c.position);
        // A rigid hold at the contact point; a bare body holds the flare just as well.
        if (otherBody && otherBody->hasBody() && VorG::physics) {
            VorJointDef def;
            def.type = VorJointDef::Type::Revolute;
            def.bodyA = this;
            def.bodyB = otherBody;
            def.anchor = c.position;
            def.enableLimit = true;
            // Equal limits of 0 leave the joint no angle to turn through, so the flare stays fixed
            // to what it hit.
            def.lowerLimit = def.upperLimit = 0;
            VorG::physics->addJoint(def, this);
        }
        angle = _contactAngle;
        _connected = true;
        _explosionDelay = FUSE;
        return;
    }
    // The grenade: a body with no game object behind it counts as neutral ground.
    const uint32_t faction = other ? other->group : Kind::GROUP_UNKNOWN;
    // Neutral ground starts the fuse, while any other faction, breakables included, ends the
    // grenade at the next update. After a first bounce a breakable leaves the fuse running: a
    // grenade with 0.4 left keeps its 0.4 on a crate but drops to 0 on a fighter.
    if (!_connected) {
        if (faction == Kind::GROUP_UNKNOWN) {
            _explosionDelay = FUSE;
        } else {
            _explosionDelay = 0;
            _collisionDelay = 0.1;
        }
        _connected = true;
    } else if (faction != Kind::GROUP_BREAKABLE && faction != Kind::GROUP_UNKNOWN) {
        _explosionDelay = 0;
        _collisionDelay = 0.1;
    }
    // The delay spaces out the bounce sounds, since a rolling grenade can report contacts in quick
    // succession. The 0.1 set above also mutes the contact that triggers the burst.
    if (_collisionDelay <= 0) {
        if (VorG::sound) VorG::sound->play(Media::COLLISION_GRENADE, this);
        _collisionDelay = 0.25;
    }
}

void BulletRocket::makeHitEffect() {
    // The projectile itself has to stand at the end point, because makeExplosion() is given this
    // object and no separate position.
    setTransform(_effectPos.x, _effectPos.y, angle);
    setPosition(_effectPos.x, _effectPos.y);
    const double ex = _effectPos.x, ey = _effectPos.y;

    const char* flashKind = EffectFlash::YELLOW;
    double flashScale = 2;
    bool bigFlash = false;
    const char* explosion = EffectExplosion::BOMB;
    double explosionAngle = 0;
    const std::string* sound = &Media::EXPLOSION_BOMB;
    const char* sparkKind = nullptr; // null: yellow or orange at even odds
    int sparks = 5;
    double radius = 3, power = POWER, quake = 1;
    // The robot rocket and the grenade run on the defaults and the toxic blob changes only looks
    // and sound. The flare, the rocket and the fireball also overwrite damage, which the others
    // keep as it was.
    switch (variety) {
    case TOXIC:
        flashKind = EffectFlash::GREEN, flashScale = 1.5, explosion = EffectExplosion::TOXIC;
        sound = &Media::EXPLOSION_TOXIC, sparkKind = EffectSpark::GREEN;
        break;
    case FLARE:
        flashKind = EffectFlash::PURPLE, explosion = EffectExplosion::FLARE, explosionAngle = angle - 45;
        sound = &Media::EXPLOSION_FLARE, sparkKind = EffectSpark::PINK, sparks = 12;
        damage = 1, radius = 2, power = 1.5;
        break;
    case ROCKET:
        bigFlash = true, explosion = EffectExplosion::BIG, sound = &Media::EXPLOSION_BARREL;
        damage = 3, radius = 5, power = 3, quake = 4;
        break;
    case FIREBALL:
        bigFlash = true, sound = &Media::EXPLOSION_FIREBALL, sparks = 10;
        damage = 3, radius = 4, power = 2, quake = 2;
        break;
    default: // the robot rocket and the grenade
        break;
    }
    if (EffectFlash* flash = EffectFlash::make(flashKind, ex, ey)) {
        if (bigFlash) {
            flash->setSize(400, 400);
            flash->animSpeed = G::getAnimSpeed(0.5);
        } else {
            flash->scale.setPoint(flashScale, flashScale);
        }
    }
    EffectExplosion* blast = EffectExplosion::make(explosion, ex, ey, explosionAngle, evenOdds() ? 0 : 1);
    if (VorG::sound) VorG::sound->play(*sound, blast);
    for (int i = 0; i < sparks; ++i) {
        const char* k = sparkKind ? sparkKind : evenOdds() ? EffectSpark::YELLOW : EffectSpark::ORANGE;
        // The vertical part is negative throughout, so the sparks start upwards and fan out to
        // both sides.
        VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-8, -5));
        EffectSpark::make(k, ex + VorMath::randomRangeInt(-6, 6), ey, 0, 1, &v);
    }
    if (Universe* u = G::universe) u->makeExplosion(radius, power, quake, this);
}
