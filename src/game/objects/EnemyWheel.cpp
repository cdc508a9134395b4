/*
 * Gives a walking character its rolling foot and reports what that foot touches. make() takes or
 * builds a wheel, create() centres its shape on the model's "wheel" part, and the owner is
 * attached last. addContact() sorts contacts into ground and wall counters for the owner to read,
 * then decides separately whether to raise dust. Bullets and blows are passed to the parent, so
 * they have no effect once kill() has cleared it.
 */
#include "game/objects/EnemyWheel.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/objects/Ground.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

EnemyWheel::EnemyWheel() {
    tag = int32_t(Kind::ENEMY_WHEEL);
    layer = Universe::LAYER_OBJECTS;
    collisionFlag = Flag::ENEMY;
}

EnemyWheel::~EnemyWheel() = default;

EnemyWheel* EnemyWheel::make(BasicObject* owner, const std::string& modelKey, double px, double py,
                             const std::optional<std::string>& flag) {
    Universe* u = G::universe;
    EnemyWheel* w = recycleIn<EnemyWheel>(u ? &u->objectsGroup : nullptr);
    // The flag is written on each call, so a reused wheel does not keep the one from its previous
    // owner.
    w->collisionFlag = flag ? *flag : std::string(Flag::ENEMY);
    w->setModel(modelKey);
    w->setPosition(px, py);
    w->create();
    w->parent = owner;
    return w;
}

void EnemyWheel::create() {
    auto shapes = makeShapesFrom({"wheel"});
    VorPoint offset;
    // The part's offset moves the body, not the shape: with an owner at (100, 200) and a part at
    // (0, 40), the wheel sits at (100, 240). The circle stays centred on its body and so turns
    // about its own middle.
    if (VorModelPart* part = model() ? model()->getBody("wheel") : nullptr) offset.setPoint(part->x(), part->y());
    shapes.front()->setOffset(VorPoint(0, 0));
    setShapes(shapes);
    setPosition(x + offset.x, y + offset.y);
    angle = 0;
    _allowDust = true;
    BasicObject::create();
}

void EnemyWheel::kill() {
    tag = int32_t(Kind::ENEMY_WHEEL);
    group = Kind::GROUP_UNKNOWN;
    parent = nullptr;
    BasicObject::kill();
}

void EnemyWheel::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (parent) parent->bulletCollision(bullet, point);
}

bool EnemyWheel::blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer) {
    return parent ? parent->blow(impulse, point, power, byPlayer) : false;
}

void EnemyWheel::addContact(const VorContact& c) {
    auto* groundA = dynamic_cast<Ground*>(c.collidee);
    auto* groundB = dynamic_cast<Ground*>(c.collider);
    if (allowContacts) {
        // A contact straight below gives 270 degrees and counts as ground, whatever was touched.
        // One level with the centre gives 0 on the left or 180 on the right, and counts as a wall
        // only if it is a Ground.
        const double a = VorMath::getAngleDeg(c.position.x, c.position.y, x, y);
        if (a >= GROUND_FROM && a <= GROUND_TO) {
            ++numContacts;
        } else if (Ground* g = groundA ? groundA : groundB) {
            wallPosition = g->x < x ? LEFT : RIGHT;
            ++wallContacts;
        }
    }
    if (!_allowDust || !parent || !parent->onScreen() || !(groundA || groundB)) return;
    const double t = G::universe ? G::universe->elapsedTime : 0;
    const VorPoint v = getVelocity();
    // A landing needs a fast fall and more than 1 since the last landing puff. It also sets
    // _lastSmallDust, which holds back walking dust for a moment.
    if (v.y > 50 && t - _dustDelay > 1) {
        EffectAnimParticle::make(EffectAnimParticle::DUST1, x - 10, y + 12, 1);
        EffectAnimParticle::make(EffectAnimParticle::DUST2, x + 10, y + 12, -1);
        _dustInterval = VorMath::randomRangeNumber(0.3, 0.6);
        _dustDelay = _lastSmallDust = t;
    } else if (t - _lastSmallDust > _dustInterval && std::abs(v.x) > 2) {
        static const char* const PUFFS[] = {EffectAnimParticle::DUST_SMALL1, EffectAnimParticle::DUST_SMALL2,
                                            EffectAnimParticle::DUST_SMALL3};
        const double facing = parent->scale.x;
        // The puff starts 4 behind the facing and drifts with 0.3 of the wheel's speed: -10 gives
        // -3.
        const VorPoint drift(0.3 * v.x, 0);
        EffectAnimParticle::make(PUFFS[VorMath::randomRangeInt(0, 2)], x + 4 * facing, y + 10, -facing, &drift);
        _dustInterval = VorMath::randomRangeNumber(0.3, 0.6);
        _lastSmallDust = t;
    }
}
