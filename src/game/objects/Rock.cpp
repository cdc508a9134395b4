/*
 * Runs a stone from placement to fragments, driven by its health, which starts at 1. Bullets,
 * blows and blasts lower it: between 0 and 0.4 the stone may start to move, and at 0 or below it
 * is marked dead. The hit handlers do not break it themselves; they leave a point and a force
 * behind, and the next update shatters it and pushes the fragments with them. A stone that can
 * move also runs down a lifetime, fades and is killed. makeDeadBody skips the wait and shatters at
 * once.
 */
#include "game/objects/Rock.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/RockPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // Infinity and NaN count as 0 too. A NaN taken from health would stay there, and every later
    // test against 0 or 0.4 would be false, leaving a stone that cannot break.
    return std::isfinite(v) && v > 0 ? v : 0;
}
bool releasable(double h) {
    return h > 0 && h < Rock::RELEASE_HEALTH;
}
} // namespace

Rock::Rock() {
    InstanceCount::constructed("Rock");
    tag = int32_t(Kind::ROCK);
    collisionFlag = Flag::ROCK;
    group = Kind::GROUP_BREAKABLE;
    _allowDeathFromCar = true;
    addAnimFromCache(Art::ROCK, "def", true);
}

std::string Rock::getStat() {
    return InstanceCount::getStat("Rock");
}

Rock* Rock::make(uint32_t variety, double x, double y, double angle) {
    Universe* u = G::universe;
    // The same split as in create, so a reused stone is sought in the layer where its variety
    // belongs.
    const uint32_t l = variety > 4 ? Universe::LAYER_FRONT_EFFECTS : Universe::LAYER_BG_OBJECTS;
    Rock* r = takeOrMake<Rock>(u ? u->layerGroup(l) : nullptr, int32_t(Kind::ROCK));
    r->variety = variety;
    r->angle = angle;
    r->setPosition(x, y);
    // create reads the variety for shape and frame, so it comes after the assignments above. It
    // also clears godMode, so a lock has to be set after make returns.
    r->create();
    return r;
}

std::vector<VorPoint> Rock::getVertices(uint32_t v) {
    // Row 0 belongs to variety 1: variety 5 reads TABLE[4], a box 38 by 46 pixels. The points of
    // each row follow the outline in the same turning direction, which a new row should keep.
    static const std::vector<std::vector<VorPoint>> TABLE = {
        {{6, -13}, {9, 2}, {4, 12}, {-7, 10}, {-9, -5}},
        {{10, -19}, {19, -1}, {0, 19}, {-19, 6}, {-5, -20}},
        {{-1, -20}, {19, 3}, {14, 15}, {-14, 19}, {-19, 0}},
        {{-20, -14}, {21, -7}, {21, 1}, {5, 7}, {-11, 8}, {-20, -4}},
        {{-19, -23}, {19, -23}, {19, 23}, {-19, 23}},
        {{-18, -15}, {18, -15}, {18, 15}, {-18, 15}},
        {{-11, -12}, {11, -12}, {11, 12}, {-11, 12}},
        {{-25, -12}, {-16, -18}, {17, -17}, {26, 0}, {19, 15}, {-5, 16}},
        {{-14, -14}, {18, -13}, {13, 5}, {5, 17}, {-10, 16}, {-18, 0}},
        {{-11, -15}, {5, -16}, {17, -2}, {12, 16}, {-2, 13}, {-16, -4}},
        {{-13, -13}, {14, -6}, {13, 9}, {0, 10}, {-15, 1}},
        {{-2, -12}, {9, 0}, {4, 9}, {-10, 1}},
        {{-6, -7}, {6, -5}, {5, 7}, {-6, 6}},
        {{-3, -7}, {9, -2}, {5, 7}, {-8, 1}},
        {{-15, -16}, {15, -16}, {15, 16}, {-15, 16}},
        {{-12, -14}, {12, -14}, {12, 14}, {-12, 14}},
        {{-12, -10}, {12, -10}, {12, 10}, {-12, 10}},
        {{-15, -8}, {11, -15}, {16, 0}, {7, 11}, {-11, 12}},
        {{-10, -10}, {6, -11}, {9, 9}, {-9, 11}},
        {{-15, -6}, {14, -7}, {10, 7}, {-13, 6}},
        {{-10, -8}, {9, -6}, {8, 8}, {-5, 8}},
        {{-8, -7}, {8, -2}, {10, 6}, {-9, 5}},
    };
    if (v < 1 || v > TABLE.size()) return {};
    return TABLE[v - 1];
}

void Rock::create() {
    if (!_isAdded) layer = variety > 4 ? Universe::LAYER_FRONT_EFFECTS : Universe::LAYER_BG_OBJECTS;
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::POLYGON);
    for (const VorPoint& p : getVertices(variety))
        s->addVertex(p);
    s->setDensity(0.5);
    s->setFriction(0.2);
    s->setRestitution(0.1);
    setShapes({s});
    godMode = false;
    sortIndex = 2;
    setAlpha(1);
    _canMove = false;
    // Between 3 and 5, but update takes it down at twice the elapsed time.
    _lifeTime = VorMath::randomRangeNumber(2, 4) + 1;
    BasicObject::create();
    // Set after the base create, so a reused stone starts whole again.
    health = 1;
    gotoAndStop(variety);
}

void Rock::update() {
    if (exists && canMove()) {
        // The clock runs only while the stone can move. A lifetime of 3 is used up after 1.5 s and
        // one of 5 after 2.5 s; alpha then falls by 4 per second, so the fade takes another
        // quarter of a second.
        _lifeTime -= VorG::elapsed * 2;
        if (_lifeTime <= 0) {
            setAlpha(alpha() - VorG::elapsed * 4);
            if (alpha() <= 0) {
                kill();
                return;
            }
        }
    }
    // A fatal hit ends up here, outside the collision call that caused it. shatter kills the
    // stone, hence the return before the base update.
    if (dead && exists) {
        shatter(true);
        return;
    }
    BasicObject::update();
}

void Rock::shatter(bool push) {
    dead = true;
    std::vector<RockPart*> pieces = RockPart::make(variety, x, y, VorMath::randomRangeInt(1, 2));
    if (push)
        for (RockPart* p : pieces) {
            // The force grows from piece to piece, by 10 to 20 on each axis, away from zero. With
            // x at -5 and a factor of 1, the first fragment gets -15 and the second -25. An axis
            // at exactly 0 is pushed in the positive direction.
            _hitForce.x += 10 * VorMath::randomRangeNumber(1, 2) * (_hitForce.x < 0 ? -1 : 1);
            _hitForce.y += 10 * VorMath::randomRangeNumber(1, 2) * (_hitForce.y < 0 ? -1 : 1);
            p->applyImpulse(_hitForce, &_hitPoint);
        }
    EffectExplosion::make(EffectExplosion::ROCK, x, y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::KILL_ROCK, this);
    kill();
}

void Rock::makeDeadBody() {
    if (!exists) return;
    shatter(false);
}

void Rock::addContact(const VorContact& c) {
    if (velocity.length() > 100 && VorG::sound) VorG::sound->play(Media::COLLISION_ROCK, this, true);
    BasicObject::addContact(c);
}

void Rock::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (godMode || !bullet || !exists || dead) return;
    _hitPoint.copyPoint(point);
    _hitForce.copyPoint(bullet->getVelocity());
    // This tests the health before the bullet's damage: a bullet that takes it from 1 to 0.3
    // leaves the stone fixed, and the next one frees it.
    if (releasable(health)) setCanMove(true);
    health -= positive(bullet->damage);
    if (health <= 0) {
        dead = true;
        // Here the force is a bullet velocity, scaled down before shatter adds to it: 800 becomes
        // 8, and the first fragment then gets 18 to 28.
        _hitForce.setPoint(_hitForce.x * 0.01, _hitForce.y * 0.01);
    } else if (canMove()) {
        applyImpulse(VorPoint(_hitForce.x / PIXELS_PER_METRE, _hitForce.y / PIXELS_PER_METRE), &point);
    }
}

bool Rock::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (godMode) return true;
    if (!exists || dead) return false;
    health -= positive(pw);
    // Unlike with a bullet, the damage is already subtracted, so a single blow can both crack the
    // stone and push it.
    if (releasable(health)) setCanMove(true);
    if (health <= 0)
        markDead(point, VorPoint(impulse.x * 0.3, impulse.y * 0.3));
    else if (canMove())
        applyImpulse(impulse, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_ROCK, this, true);
    return false;
}

bool Rock::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (godMode) return true;
    if (dead || !source) return false;
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    if (health <= 0) {
        markDead(point, VorPoint(impulse.x / 10, impulse.y / 10));
        return true;
    }
    // The fatal case has returned above, so the upper limit alone is enough here.
    if (health < RELEASE_HEALTH) {
        setCanMove(true);
        applyImpulse(impulse, &point);
    }
    return false;
}
