/*
 * Launches pooled bullets, keeps their flight straight and turns the first contact into an impact.
 * make fills in the launch values and create turns them into an impulse. addContact records the
 * target's kind, variety and contact point, lets the target react and marks the bullet dead. The
 * next update reads that record, draws what impactFor chose and releases the bullet with kill.
 */
#include "game/objects/BasicBullet.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectHit.h"
#include "game/effects/EffectSpark.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

BasicBullet::BasicBullet() {
    tag = int32_t(Kind::BULLET);
    collisionFlag = Flag::BULLET;
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::BULLET, "def", true);
    stop();
}

BasicBullet* BasicBullet::make(uint32_t look, double px, double py, double a, int32_t facing, double force,
                               bool enemy) {
    Universe* u = G::universe;
    BasicBullet* b = takeOrMake<BasicBullet>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BULLET));
    // Written on every call, since a pooled bullet may last have flown for the other side.
    b->collisionFlag = enemy ? Flag::EBULLET : Flag::BULLET;
    b->scale.x = facing;
    b->initialForce = force * facing;
    b->angle = a;
    b->setPosition(px, py);
    // Facing, force, angle and position must be set by now, because create computes the launch
    // from them. It also clears byPlayer, so the caller has to set that after make returns.
    b->create();
    b->gotoAndStop(look);
    return b;
}

void BasicBullet::create() {
    byPlayer = false;
    double rad = angle * M_PI / 180;
    // The force already carries the facing: angle 30, force 10 and facing -1 give (-8.66, -5), the
    // exact reverse of the same shot with facing +1.
    VorPoint launch(initialForce * std::cos(rad), initialForce * std::sin(rad));
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(10);
        s->setHeight(4);
        s->setDensity(0.5);
        s->setFriction(0.2);
        s->setRestitution(_restitution);
        setShapes({s});
    }
    setCanSleep(false);
    // Asks the physics for continuous collision, so a fast body this small does not jump over thin
    // obstacles between two steps.
    setIsBullet(true);
    // The impact is drawn at the launch angle, whatever the collision does to the body's rotation.
    _effectAngle = angle;
    _lifeTime = 0;
    _targetKind = Kind::NONE;
    _targetVariety = 0;
    BasicObject::create();
    // The impulse needs the body to be in place, so it follows the base create, and the speed is
    // read only after it.
    applyImpulse(launch);
    getVelocity(&speed);
}

void BasicBullet::update() {
    if (!exists || !hasBody()) return;
    if (dead) {
        VorBody::update();
        // The effect reads the bullet's position and facing, so it has to come before kill.
        makeHitEffect();
        kill();
        return;
    }
    if (!_gravity && VorG::physics) {
        // The fixed step adds gravity times the step back, so the flight stays straight.
        VorPoint v = getVelocity();
        const VorPoint& g = VorG::physics->gravity();
        double step = VorG::physics->step, scaleM = VorG::physics->scale;
        // Gravity is in physics units and velocity in pixels, hence the scale: gravity 10, a step
        // of 1/60 and a scale of 30 take off 5 pixels per second on each update.
        v.x -= g.x * step * scaleM;
        v.y -= g.y * step * scaleM;
        setVelocity(v);
    }
    VorBody::update();
    if (_limitedTime) {
        _lifeTime += 10 * VorG::elapsed;
        // The counter grows by ten times the elapsed time, so 3 is reached after 0.3 of it. An
        // expired bullet is killed at once and never gets to the dead branch above, so it vanishes
        // without an impact.
        if (_lifeTime >= 3) {
            dead = true;
            kill();
        }
    }
}

void BasicBullet::addContact(const VorContact& c) {
    // Several contacts may arrive before the next update; only the first one damages a target and
    // sets the effect.
    if (!exists || dead) return;
    // Either side of the contact may be the bullet, so the side with a different tag is taken as
    // the target.
    VorBody* otherBody = c.collider && c.collider->tag != tag ? c.collider : c.collidee;
    if (auto* o = dynamic_cast<BasicObject*>(otherBody)) {
        _targetKind = uint32_t(o->tag);
        _targetVariety = o->variety;
        _effectPos.copyPoint(c.position);
        // The bullet is still alive during this call, so the target can read its velocity and
        // damage.
        o->bulletCollision(this, c.position);
    } else {
        _targetKind = Kind::NONE;
        _effectPos.copyPoint(c.position);
    }
    dead = true;
}

bool BasicBullet::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool hero) {
    (void)source, (void)impulse, (void)point, (void)hero;
    return true;
}

// Fields a case leaves alone keep their defaults, meaning no effect, no sound, no flash and no
// count. The result depends on the arguments alone.
BasicBullet::Impact BasicBullet::impactFor(uint32_t kind, uint32_t v, bool green) {
    Impact i;
    // Living flesh: a half-size flash drawn before the impact, and the hit counts for accuracy.
    auto flesh = [&](const char* hit, const char* flash) {
        i.hit = hit;
        i.sound = Media::HIT_TO_ZOMBIE;
        i.flash = flash;
        i.halfFlash = true;
        i.counted = true;
        i.flashFirst = true;
    };
    // Metal: a yellow full-size flash after the impact, with the spark and the count left to the
    // case.
    auto metal = [&](const std::string& sound, bool spark, bool counted) {
        i.hit = EffectHit::METAL;
        i.sound = sound;
        i.flash = EffectFlash::YELLOW;
        i.spark = spark;
        i.counted = counted;
    };
    switch (kind) {
    case Kind::ENEMY_ZOMBIE:
    case Kind::ENEMY_ZOMBIE_BOMB:
    case Kind::ENEMY_HULK:
    case Kind::ENEMY_WHEEL:
    case Kind::ENEMY_ZOMBIE_TRIGGER:
    case Kind::ENEMY_WOLF_BOSS:
    case Kind::ENEMY_WOLF_BOSS_HEAD:
    case Kind::ENEMY_MUTANT:
    case Kind::ENEMY_MUTANT_TRIGGER:
    case Kind::ENEMY_BARNACLE:
    case Kind::ENEMY_BARNACLE_TONGUE:
        flesh(green ? EffectHit::TOXIC_ENEMY : EffectHit::ENEMY, green ? EffectFlash::GREEN : EffectFlash::RED);
        return i;
    case Kind::ENEMY_SPIDER:
    case Kind::ENEMY_SPIDER_SHOOTER:
    case Kind::ENEMY_SPIDER_MINI:
    case Kind::ENEMY_SPIDER_BOSS_HEAD:
    case Kind::SPIDER_WHEEL:
        flesh(EffectHit::TOXIC_ENEMY, EffectFlash::GREEN);
        return i;
    case Kind::ENEMY_ZOMBIE_PART:
    case Kind::ENEMY_HULK_PART:
    case Kind::ENEMY_ZOMBIE_BOMB_PART:
    case Kind::PLAYER_PART:
    case Kind::ENEMY_WOLF_BOSS_PART:
    case Kind::PLAYER:
    case Kind::PLAYER_WHEEL:
    case Kind::ENEMY_FINA:
    case Kind::FINA_WHEEL:
    // The two names share one value, so a separate label for the other would be a duplicate and
    // would not compile.
    case Kind::ENEMY_FINA_PART: // also ENEMY_FINA_TRIGGER
    case Kind::ENEMY_MUTANT_PART:
    case Kind::ENEMY_BIOBOT:
    case Kind::ENEMY_BIOBOT_PART:
    case Kind::BIOBOT_WHEEL:
    case Kind::ENEMY_BIOBOT_TRIGGER:
    case Kind::ENEMY_PROFESSOR_EVIL:
    case Kind::ENEMY_PROFESSOR_EVIL_PART:
    case Kind::ENEMY_BARNACLE_PART:
        // Variety 7 of these kinds answers like metal, without a spark but still counted.
        if (v == 7) {
            metal(Media::HIT_TO_METAL, false, true);
        } else {
            i.hit = green ? EffectHit::TOXIC : EffectHit::MEAT;
            i.sound = Media::HIT_TO_MEAT;
            i.counted = true;
        }
        return i;
    // Always toxic whatever the blood setting, and not counted as a hit.
    case Kind::ENEMY_SPIDER_BOSS:
    case Kind::ENEMY_SPIDER_PART:
    case Kind::ENEMY_SPIDER_BOSS_PART:
        i.hit = EffectHit::TOXIC;
        i.sound = Media::HIT_TO_MEAT;
        return i;
    case Kind::ENEMY_ROBOT:
    case Kind::ENEMY_ROBOT_SHOOTER:
    case Kind::ENEMY_ROBOT_PART:
    case Kind::ENEMY_ZOMBIE_HELMET:
    case Kind::ENEMY_ROBOT_TRIGGER:
    case Kind::ROBOT_WHEEL:
    case Kind::ENEMY_ROBOBOT_BOSS:
    case Kind::ENEMY_ROBOBOT_BOSS_WHEEL:
    case Kind::ENEMY_ROBOBOT_BOSS_HEAD:
        // Hits on loose robot parts look the same but do not count.
        metal(Media::HIT_TO_ROBOT, true, kind != Kind::ENEMY_ROBOT_PART);
        return i;
    case Kind::BARREL:
    case Kind::BARREL_PART:
    case Kind::VPULLOUT_PLATFORM:
    case Kind::OPENING_PLATFORM:
    case Kind::DOOR_PART:
    case Kind::SHOP_STORAGE:
    case Kind::SHOP_STORAGE_DOOR:
    case Kind::VELEVATOR:
    case Kind::BRIDGE:
    case Kind::CHEST:
    case Kind::GEAR:
    case Kind::CART:
    case Kind::CART_PART:
    case Kind::CAR:
    case Kind::CAR_PART: // also TRANSPORT_WHEEL
    case Kind::HELEVATOR:
    case Kind::SPACE_SHIP:
    case Kind::TRAILER:
    case Kind::TRAILER_PART:
    case Kind::TROLLEY:
    case Kind::TROLLEY_PART:
    case Kind::TIME_MACHINE_CARGO:
    case Kind::TIME_MACHINE_PART:
        metal(Media::HIT_TO_METAL, true, false);
        return i;
    case Kind::GROUND:
        i.hit = EffectHit::BASIC;
        i.sound = Media::HIT_TO_GROUND;
        i.flash = EffectFlash::YELLOW;
        return i;
    case Kind::ROPE:
        i.hit = EffectHit::WOOD;
        i.mirrored = true;
        i.counted = true;
        return i;
    case Kind::BAG:
        i.hit = EffectHit::WOOD;
        return i;
    case Kind::BOX_BIG:
    case Kind::BOX_BIG_PART:
    case Kind::BOX_SMALL:
    case Kind::BOX_SMALL_PART:
    case Kind::WOOD:
    case Kind::WOOD_PART:
    case Kind::ENEMY_SKELETON_HELMET:
    case Kind::ENEMY_SKELETON_SHEILD:
        i.hit = EffectHit::WOOD;
        i.sound = Media::HIT_TO_WOOD;
        return i;
    case Kind::CORPSE:
    case Kind::ENEMY_SKELETON:
    case Kind::ENEMY_SKELETON_TRIGGER:
    case Kind::ENEMY_SKELETON_PART:
        i.hit = EffectHit::WOOD;
        i.sound = Media::HIT_TO_SKELETON;
        return i;
    // A wall gets the empty impact: the bullet disappears silently.
    case Kind::WALL:
        return i;
    default:
        i.hit = EffectHit::BASIC;
        i.sound = Media::HIT_TO_GROUND;
        return i;
    }
}

void BasicBullet::makeHitEffect() {
    // Moves to the recorded contact point first, since the effects below are all placed at x and
    // y.
    setPosition(_effectPos.x, _effectPos.y);
    const Impact i = impactFor(_targetKind, _targetVariety, G::greenBlood);
    auto flash = [&] {
        if (!i.flash) return;
        if (EffectFlash* f = EffectFlash::make(i.flash, x, y)) {
            if (i.halfFlash)
                f->scale.setPoint(0.5, 0.5);
            else
                f->setSize(60, 60);
        }
    };
    if (i.flashFirst) flash();
    if (i.hit) {
        // The effect follows the bullet's facing unless mirrored turns it round. Its object is
        // also the source of the sound, so an impact without a hit effect is silent.
        EffectHit* hit = EffectHit::make(i.hit, x, y, _effectAngle, i.mirrored ? -scale.x : scale.x);
        if (!i.sound.empty() && VorG::sound) VorG::sound->play(i.sound, hit);
    }
    if (!i.flashFirst) flash();
    if (i.spark) {
        double vx = VorMath::randomRangeNumber(3, 5), vy = VorMath::randomRangeNumber(-1, -2);
        // The spark flies back against the shot and upwards: a bullet facing right gives an x
        // between -5 and -3 and a y between -2 and -1.
        VorPoint v(scale.x < 0 ? vx : -vx, vy);
        EffectSpark::make(VorMath::randomRangeInt(0, 1) == 0 ? EffectSpark::ORANGE : EffectSpark::YELLOW, x, y, 0, 1,
                          &v);
    }
    // Reached once per bullet, because kill follows directly in update.
    if (i.counted && byPlayer && G::statistic) G::statistic->track(Tracker::ACCURACY);
}
