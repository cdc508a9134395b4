/*
 * Handles two varieties of barrel that share one life cycle. A basic one loses health to hits and
 * breaks into two pieces; a fuel one ignores damage amounts, explodes at the next update when shot
 * and burns for a while first when struck or blasted. The handlers only set _isBullet, _isBurn or
 * dead, and update() turns these into explosion() and then destroyBasic() or destroyFuel(). make()
 * calls create() before setVariety(), so the variety is chosen on a freshly reset barrel.
 */
#include "game/objects/Barrel.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Earthquake.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BarrelPart.h"
#include "game/objects/BasicBullet.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}
// A vector of the given length at an angle in degrees. As y grows downward, -90 points up:
// along(-90, 20) is about (0, -20).
VorPoint along(double degrees, double speed) {
    const double a = degrees * M_PI / 180;
    return VorPoint(std::cos(a) * speed, std::sin(a) * speed);
}
} // namespace

Barrel::Barrel() {
    InstanceCount::constructed("Barrel");
    tag = int32_t(Kind::BARREL);
    group = Kind::GROUP_BREAKABLE;
    collisionFlag = Flag::OBJECT;
    layer = Universe::LAYER_OBJECTS;
    canTransported = true;
    _allowDust = true;
    addAnimFromCache(Art::BARREL, BASIC);
    addAnimFromCache(Art::BARREL_FUEL, FUEL, true);
}

std::string Barrel::getStat() {
    return InstanceCount::getStat("Barrel");
}

Barrel* Barrel::make(const std::string& variety, double x, double y, double angle) {
    Universe* u = G::universe;
    Barrel* b = recycleIn<Barrel>(u ? &u->objectsGroup : nullptr);
    b->angle = angle;
    b->setPosition(x, y);
    b->create();
    b->setVariety(variety);
    return b;
}

void Barrel::setVariety(const std::string& v) {
    // Any name but FUEL gives a basic barrel. The switch is forced because a recycled barrel may
    // still show the other variety.
    switchAnimation(v == FUEL ? FUEL : BASIC, true);
    gotoAndStop(1);
    _allowDeathFromCar = !isFuel();
}

void Barrel::create() {
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(22);
        s->setHeight(30);
        s->setDensity(0.5);
        s->setFriction(0.2);
        s->setRestitution(0.1);
        setShapes({s});
    }
    BasicObject::create();
    health = HEALTH;
    damage = DAMAGE;
    gotoAndStop(1);
    // A recycled barrel must not inherit a pending explosion or a burning fuse.
    _isBullet = _isExplosion = _isBurn = false;
    _burnDelay = 0;
    _hitPoint.setPoint(0, 0);
    _hitForce.setPoint(0, 0);
}

void Barrel::setAlias(const std::string& value) {
    _alias = value;
    if (Universe* u = G::universe) u->objects->add(this);
}

void Barrel::kill() {
    if (_alias != "null")
        if (Universe* u = G::universe) u->objects->remove(this);
    BasicObject::kill();
}

void Barrel::action(Callback callback) {
    (void)callback;
    // Raises the same flag as a bullet in a fuel barrel. update() does not ask for the variety
    // here, so a called basic barrel explodes too and then breaks into its basic pieces.
    _isBullet = true;
}

void Barrel::update() {
    if (exists) {
        if (_isBullet && !_isExplosion) {
            explosion();
        } else if (_isBurn && !_isExplosion) {
            // The fuse runs at double speed: ignite() sets it to between 2 and 2.5, so the barrel
            // explodes after 1 to 1.25 s.
            _burnDelay -= VorG::elapsed * 2;
            if (_burnDelay <= 0) {
                _burnDelay = 0;
                _isBurn = false;
                explosion();
            }
        }
    }
    // explosion() sets dead, so a barrel that explodes above is destroyed in this same update. The
    // return keeps the base update from running on a barrel that has just been killed.
    if (dead && exists) {
        if (isFuel())
            destroyFuel();
        else
            destroyBasic();
        return;
    }
    BasicObject::update();
}

void Barrel::addContact(const VorContact& c) {
    if (velocity.length() > 100 && VorG::sound) VorG::sound->play(Media::COLLISION_BARREL, this, true);
    BasicObject::addContact(c);
}

void Barrel::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || !exists || dead) return;
    if (isFuel()) {
        _isBullet = true;
        return;
    }
    health -= positive(bullet->damage);
    // The damage frame is refreshed before the death check, so a surviving barrel shows its new
    // state at once.
    updateHealthFrame();
    if (health <= 0) {
        VorPoint v = bullet->getVelocity();
        markDead(point, VorPoint(v.x / 40, v.y / 40));
    }
}

// Returns false in every case, even when the blow breaks the barrel. A fuel barrel takes no damage
// here: it is pushed and catches fire unless it already burns.
bool Barrel::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (!exists || dead) return false;
    if (isFuel()) {
        applyImpulse(impulse, &point);
        if (!_isExplosion && !_isBurn) ignite(point);
    } else {
        health -= positive(pw) * 2.5;
        updateHealthFrame();
        if (health <= 0)
            markDead(point, VorPoint(impulse.x / 2.5, impulse.y / 2.5));
        else
            applyImpulse(impulse, &point);
    }
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_BARREL, this, true);
    return false;
}

// A fuel barrel only catches fire here and returns false, so one barrel's blast sets off the next
// after its fuse, not inside the same call. For a basic barrel damage falls with distance: a
// source of damage 3 at 90 pixels, 3 metres, takes 1 health.
bool Barrel::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (!exists || dead) return false;
    if (isFuel()) {
        if (!_isExplosion && !_isBurn && !_isBullet) ignite(point);
        return false;
    }
    if (!source) return false;
    // Pixels over 30: metres, never closer than the shortest blast distance.
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    if (health > 0) return false;
    markDead(point, impulse);
    return true;
}

void Barrel::ignite(const VorPoint& point) {
    DynamicFireEffect* fire = DynamicFireEffect::make(x, y, 16, 16);
    fire->target = this;
    // The offset is kept relative to the barrel's centre, so the fire stays by the point that was
    // hit as its target moves.
    fire->offset.setPoint(point.x - x, point.y - y);
    fire->action();
    fire->timeLife = VorMath::randomRangeNumber(1.5, 2);
    _burnDelay = fire->timeLife + 0.5;
    _isBurn = true;
}

void Barrel::explosion() {
    // A target that returns true from explode() has dealt with the push itself; the others are
    // pushed here, provided they still have a body after their own handling.
    const std::vector<BlastHit> hits = blastHits(*this, BLAST_REACH, POWER, BLAST_SHAPES, this);
    // Every shape is measured before any object hears of the blast: a target's handling
    // may remove bodies that come later in the list.
    for (const BlastHit& h : hits)
        if (!h.target->explode(this, h.push, h.point) && h.target->hasBody()) h.target->applyImpulse(h.push, &h.point);

    if (VorG::sound) VorG::sound->play(Media::EXPLOSION_BARREL, this);
    if (Universe* u = G::universe) {
        u->earthquake->make(4);
        u->motiExplosion();
    }
    // Stops update() from setting off a second blast, while dead hands the barrel over to be
    // destroyed.
    _isExplosion = true;
    dead = true;
}

void Barrel::destroyBasic() {
    EffectExplosion* e = EffectExplosion::make(EffectExplosion::BASIC, x, y, 0, VorMath::randomRangeInt(0, 1));
    for (int i = 0; i < 4; ++i) {
        VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-1, -5));
        EffectSpark::make(VorMath::randomRangeInt(0, 1) ? EffectSpark::ORANGE : EffectSpark::YELLOW, x, y, 0, 1, &v);
    }
    // The barrel goes before its pieces appear in the same place. Its position and angle are still
    // read afterwards, so the base kill() has to leave them alone.
    kill();
    std::vector<BarrelPart*> pieces = BarrelPart::make(BASIC, x, y, angle);
    const VorPoint f(_hitForce.x * 0.6, _hitForce.y * 0.6);
    if (pieces.size() == 2) {
        // Lid and body are driven apart along the barrel's own axis: for upright pieces at angle 0
        // the lid gets 20 upward and the body 20 downward, each on top of 60% of the hit force.
        VorPoint lid = along(pieces[0]->angle - 90, 20), body = along(pieces[1]->angle + 90, 20);
        pieces[0]->applyImpulse(VorPoint(f.x + lid.x, f.y + lid.y));
        pieces[1]->applyImpulse(VorPoint(f.x + body.x, f.y + body.y));
    }
    if (VorG::sound) VorG::sound->play(Media::KILL_OBJECT, e, true);
    if (G::statistic) G::statistic->track(Tracker::OBJECTS);
}

void Barrel::destroyFuel() {
    EffectExplosion::make(EffectExplosion::BIG, x, y, 0, VorMath::randomRangeInt(0, 1));
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, x, y)) {
        flash->setSize(400, 400);
        flash->animSpeed = G::getAnimSpeed(0.5);
    }
    kill();
    std::vector<BarrelPart*> pieces = BarrelPart::make(FUEL, x, y, angle);
    if (!pieces.empty()) {
        // The first piece is the bottom; it is thrown up and carries a big fire, 10 above its
        // centre, with a life of 5.
        BarrelPart* bottom = pieces[0];
        const VorPoint up = along(bottom->angle - 90, 20);
        bottom->applyImpulse(VorPoint(_hitForce.x * 0.6 + up.x, _hitForce.y * 0.6 + up.y));
        DynamicFireEffect* fire = DynamicFireEffect::make(x, y, 16, 16);
        fire->kind = DynamicFireEffect::BIG_FIRE;
        fire->target = bottom;
        fire->offset.setPoint(0, -10);
        fire->action();
        fire->timeLife = 5;
    }
    if (G::statistic) G::statistic->track(Tracker::OBJECTS);
}

void Barrel::updateHealthFrame() {
    if (isFuel()) {
        gotoAndStop(1);
        return;
    }
    const double t = totalFrames;
    // Maps health to a frame, 1 for whole and the last for broken. With four frames, full health
    // gives k = 4 and frame 0, raised to 1; half gives trunc(1.5) = 1 and frame 3; none gives k =
    // -1 and frame 5, lowered to 4.
    double k = std::trunc(health / HEALTH * (t + 1) - 1);
    // A health that is no finite number shows the last frame; without this the conversion to an
    // unsigned frame would be undefined.
    if (!std::isfinite(k)) k = 0;
    double frame = t - k;
    if (frame < 1) frame = 1;
    if (frame > t) frame = t;
    gotoAndStop(uint32_t(frame));
}
