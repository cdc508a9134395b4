/*
 * Turns bullets, blows and blasts into lost health and bursts the bag afterwards. The three hit
 * handlers only lower health and call markDead() at 0 or below; the next update() finds the bag
 * dead and runs makeDeadBody(), which removes it and spills the loot. The delay keeps a handler
 * from removing the bag while its caller is still working with it.
 */
#include "game/objects/Bag.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <memory>

namespace {

// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // The finite test matters because one NaN subtracted from health would make every later
    // comparison with 0 false, and the bag could not be broken.
    return std::isfinite(v) && v > 0 ? v : 0;
}

std::shared_ptr<VorShape> polygon(std::initializer_list<VorPoint> points) {
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::POLYGON);
    s->setDensity(0.7);
    s->setFriction(0.8);
    s->setRestitution(0.2);
    for (const VorPoint& p : points)
        s->addVertex(p);
    return s;
}

} // namespace

Bag::Bag() {
    InstanceCount::constructed("Bag");
    tag = int32_t(Kind::BAG);
    group = Kind::GROUP_BREAKABLE;
    collisionFlag = Flag::OBJECT;
    layer = Universe::LAYER_OBJECTS;
    canTransported = true;
    _allowDeathFromCar = true;
    _allowDust = true;
    addAnimFromCache(Art::BAG, "def", true);
}

Bag::~Bag() = default;

std::string Bag::getStat() {
    // Two blanks before the name, as the statistics list has always shown it.
    return std::to_string(InstanceCount::count("Bag")) + " -  Bag";
}

Bag* Bag::make(double x, double y, double angle) {
    Universe* u = G::universe;
    Bag* b = takeOrMake<Bag>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BAG));
    b->setPosition(x, y);
    b->angle = angle;
    b->create();
    return b;
}

void Bag::create() {
    // A pooled bag keeps its shapes, so they are built once. Two triangles make the outline: the
    // wide body, and a small one pointing down into it as the tied neck.
    if (shapes().empty())
        setShapes({polygon({{0, -12}, {12, 12}, {-12, 12}}), polygon({{0, 0}, {-6, -12}, {6, -12}})});
    health = 0.6;
    dead = false;
    BasicObject::create();
}

void Bag::update() {
    if (dead && exists) {
        makeDeadBody();
        return;
    }
    BasicObject::update();
}

void Bag::makeDeadBody() {
    const VorPoint c = worldCenter();
    EffectExplosion* e = EffectExplosion::make(EffectExplosion::BASIC, c.x, c.y, 0, VorMath::randomRangeInt(0, 1));
    kill();
    dropLoot(VorMath::randomRangeInt(20, 100));
    // The sound is tied to the explosion effect, since the bag itself has just been killed.
    if (VorG::sound) VorG::sound->play(Media::KILL_OBJECT, e, true);
    if (G::statistic) G::statistic->track(Tracker::OBJECTS);
}

void Bag::dropLoot(int32_t amount) {
    const VorPoint c = worldCenter();
    VorPoint velocity;
    const ThingCoin::Spill s = ThingCoin::spill(amount, c.x, c.y, velocity, [](VorPoint& v) {
        v.setPoint(VorMath::randomRangeNumber(0, 5), VorMath::randomRangeNumber(-5, 5));
    });
    // An ammunition box comes only after a complete spill, and only if the hero is present and
    // getAmmoKind() offers a kind.
    if (!s.complete) return;
    Universe* u = G::universe;
    auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
    if (!hero) return;
    const uint32_t kind = hero->getAmmoKind(false);
    if (kind == ShopData::NONE) return;
    if (ThingAmmo* a = ThingAmmo::make(kind, c.x, c.y, 0, VorPoint(velocity.x * 2, velocity.y * 2)))
        a->setAngularVelocity(VorMath::randomRangeInt(-15, 15));
}

void Bag::addContact(const VorContact& c) {
    if (hasBody() && VorG::sound) {
        const VorPoint v = getVelocity();
        // Only contacts faster than 100 are heard, so a bag lying or settling on the ground stays
        // quiet.
        if (std::hypot(v.x, v.y) > 100) VorG::sound->play(Media::COLLISION_BAG, this, true);
    }
    BasicObject::addContact(c);
}

void Bag::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || !exists || dead) return;
    const VorPoint v = bullet->getVelocity();
    // A surviving bag is pushed by 3% of the bullet's velocity at the point of impact: 600 gives
    // 18.
    health -= positive(bullet->damage);
    if (health <= 0)
        markDead(point, v);
    else
        applyImpulse(VorPoint(v.x * 0.03, v.y * 0.03), &point);
}

bool Bag::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (!exists || dead) return false;
    // A blow counts two and a half times: a power of 0.2 takes 0.5 and leaves 0.1 of the 0.6
    // health, while 0.3 takes 0.75 and bursts the bag.
    health -= positive(pw) * 2.5;
    if (health <= 0)
        markDead(point, impulse);
    else
        applyImpulse(impulse, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_BAG, this, true);
    return false;
}

// Returns true only when this blast broke the bag. On false the bag has not been pushed here, and
// a blaster such as Barrel::explosion() applies the impulse itself.
bool Bag::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return false;
    health -= positive(source->damage) / blastDistance(worldCenter(), source->worldCenter());
    if (health > 0) return false;
    markDead(point, impulse);
    return true;
}
