/*
 * Runs a boss assembled from a body, a wheeled carriage, a spring joint and a head proxy. While it
 * lives, update() moves the timers and then runs the brain; getConditions() turns sightings,
 * touches and health into conditions, and strike(), fireShot() and the healing and supply calls
 * are the deeds its schedules draw on. Damage comes in through bulletCollision(), blow() and
 * explode(). Death takes effect in update(), where makeDeadBody() tears the assembly down and
 * leaves a ragdoll. Until action() has been called the boss neither asks for a shot nor for a
 * block.
 */
#include "game/objects/EnemySpiderBoss.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/SpiderBossAI.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicCreature.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/PartOf.h"
#include "game/objects/SpiderBossPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

EnemySpiderBoss::EnemySpiderBoss() {
    InstanceCount::constructed("EnemySpiderBoss");
    tag = int32_t(Kind::ENEMY_SPIDER_BOSS);
    group = Kind::GROUP_SPIDER;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_SPIDER_BOSS_BODY);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::SPIDER_BOSS_ATTACK, ANIMATION_ATTACK);
    addAnimFromCache(Art::SPIDER_BOSS_BLOCK, ANIMATION_BLOCK);
    addAnimFromCache(Art::SPIDER_BOSS_BLOCK_IDLE, ANIMATION_BLOCK_IDLE);
    addAnimFromCache(Art::SPIDER_BOSS_FIRE, ANIMATION_FIRE);
    addAnimFromCache(Art::SPIDER_BOSS_IDLE, ANIMATION_STAND, true);
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<SpiderBossAI>(this);
    // Offsets from the centre for a boss facing left, with positive y below it. The first six
    // points sweep left to right under the body, the last five come from the right back to the
    // middle; strike() takes them by index.
    meleeAttackPoints = {{-102, 83}, {-88, 123}, {-57, 144}, {-20, 147}, {17, 140}, {32, 128},
                         {84, 97},   {62, 121},  {26, 140},  {-6, 132},  {-14, 125}};
    meleeAttackStartFrame = 19;
    damageForSeveral = true;
    blowPointRadius = STRIKE_SQUARE;
    attackSoundName = Media::ATTACK_SPIDER_BOSS;
    fireSoundName = Media::FIRE_SPIDER_BOSS;
}

EnemySpiderBoss::~EnemySpiderBoss() = default;

std::string EnemySpiderBoss::getStat() {
    return InstanceCount::getStat("EnemySpiderBoss");
}

EnemySpiderBoss* EnemySpiderBoss::make(double px, double py, int32_t facing, double angle) {
    (void)angle;
    Universe* u = G::universe;
    EnemySpiderBoss* b = own(u ? &u->objectsGroup : nullptr, std::make_unique<EnemySpiderBoss>());
    b->scale.x = facing < 0 ? -1 : 1;
    b->setPosition(px, py);
    b->create();
    return b;
}

void EnemySpiderBoss::create() {
    setCanSleep(false);
    setCanRotate(false);
    angle = 0;
    attackDir = 1;
    setShapes(makeShapesFrom({"body1", "body2", "sensor"}));
    play();
    BasicEnemy::create();
    // Full health is read after the base create() has run. The bar and the tests for being hurt or
    // below half in getConditions() measure against it.
    _totalHealth = health;

    const int32_t facing = scale.x < 0 ? -1 : 1;
    // Bodies come before the joints that tie them. The wheels hang on _base1, _joint1 ties that to
    // _base2, and the spring joins _base2 to the boss itself, so the spring's motor moves the body
    // relative to the carriage.
    _base1 = makeFromPart("base1", x, y, angle, facing);
    _base2 = makeFromPart("base2", x, y, angle, facing);
    _joint1 = makeJointFromPart("joint1", _base1, _base2, x, y, angle, facing);
    spring = makeJointFromPart("baseJoint", this, _base2, x, y, angle, facing);
    spring->setMaxMotorForce(SPRING_FORCE);
    spring->setMotorSpeed(SPRING_REST_SPEED);
    wheelLeft = makeFromPart("wheelLeft", x, y, angle, facing);
    wheelRight = makeFromPart("wheelRight", x, y, angle, facing);
    _jointLeft = makeJointFromPart("jointLeft", _base1, wheelLeft, x, y, angle, facing);
    _jointRight = makeJointFromPart("jointRight", _base1, wheelRight, x, y, angle, facing);

    VorModelPart* part = _model ? _model->getBody("head") : nullptr;
    if (!part) throw std::runtime_error("EnemySpiderBoss::create() - " + modelLabel() + " part \"head\" not found.");
    // The scale is set to 1 before the part's position and size are read, and neither the offset
    // nor the joint below is given the facing, so the head is placed alike for both directions.
    part->scaleX = 1;
    head = PartOf::make(this, Kind::ENEMY_SPIDER_BOSS_HEAD);
    head->setPosition(x + part->x(), y + part->y());
    head->initShape(part->width, part->height);
    head->create();
    _jointHead = makeJointFromPart("jointHead", this, head, x, y);

    play();
    _bar.set(health, _totalHealth);
    _bar.forget(); // the first update shows it again
    brain->reset();
    smoothing = false;
}

void EnemySpiderBoss::kill() {
    // Joints go first, while the bodies at both ends still exist. Clearing each pointer through
    // its address lets a second kill() pass over them.
    for (VorJoint** j : {&_joint1, &spring, &_jointLeft, &_jointRight, &_jointHead}) {
        if (*j && (*j)->hasJoint() && VorG::physics) VorG::physics->removeJoint(*j);
        *j = nullptr;
    }
    for (VorBody** b : {&_base1, &_base2, &wheelLeft, &wheelRight}) {
        if (*b && (*b)->exists) (*b)->kill();
        *b = nullptr;
    }
    if (head) {
        if (head->exists) head->kill();
        head = nullptr;
    }
    _isAlert = false;
    BasicEnemy::kill();
}

void EnemySpiderBoss::makeDeadBody() {
    if (!dead) return;
    kill();
    const std::vector<BasicObject*> pieces = SpiderBossPart::make(x, y, scale.x < 0 ? -1 : 1);
    // Only the first piece is pushed. A blow's push of 10 is kept as 300 by BLOW_FACTOR and
    // reaches the ragdoll as 90.
    if (!pieces.empty() && pieces.front()->hasBody())
        pieces.front()->applyImpulse(VorPoint(_hitForce.x * RAGDOLL_PUSH, _hitForce.y * RAGDOLL_PUSH), &_hitPoint);
    reportBossDeath(Media::KILL_SPIDER_BOSS, targetAlias, targetTrigger, BossKill::NONE);
    _bar.hide();
}

void EnemySpiderBoss::update() {
    if (dead && exists) {
        makeDeadBody();
    } else if (exists) {
        const double seconds = 2 * VorG::elapsed;
        // The fire and block timers count down and may run below zero, which is why their tests
        // ask for <= 0; the idle timer counts up until something resets it.
        fireInterval -= seconds;
        blockInterval -= seconds;
        idleInterval += seconds;
        if (brain) brain->update();
        _bar.follow(health, _totalHealth);
    }
    // Asked again because makeDeadBody() kills the boss, and the brain may have ended it too; a
    // body that is gone gets no base update.
    if (exists) BasicObject::update();
}

// --- Senses ---

void EnemySpiderBoss::getConditions() {
    if (!brain) return;
    vision();
    sense();
    // With a full health of 100, a boss at 80 must first idle for more than 3 seconds, while one
    // at 45 may block at once. Both must be awake and past the block pause.
    if (health < _totalHealth && _allowShot && (idleInterval > IDLE_BEFORE_BLOCK || health < _totalHealth / 2) &&
        blockInterval <= 0)
        brain->conditions.add(Condition::BLOCK);
}

void EnemySpiderBoss::vision() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    bossSight(EYE_DROP, [&](BasicObject*, BasicObject* hit) {
        motorVelocity = hit->x < x ? -ROLL_SPEED : ROLL_SPEED;
        // Measured from the centre, not from the eye. A target 50 to the side and 100 below lies
        // at about 63 degrees and allows only a shot; one straight below, at 90, allows both
        // strike and shot.
        const double a = VorMath::getAngleDeg(x, y, hit->x, hit->y);
        if (a > ATTACK_ANGLE_MIN && a < ATTACK_ANGLE_MAX) conditions.add(Condition::CAN_ATTACK);
        if (_allowShot && fireInterval <= 0 && a > FIRE_ANGLE_MIN && a < FIRE_ANGLE_MAX)
            conditions.add(Condition::CAN_FIRE);
        targetToAttack = hit;
        return true;
    });
}

void EnemySpiderBoss::sense() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    for (BasicObject* o : _senseObjects) {
        // Sensed objects may have died since they were listed. Of those left, the last match
        // becomes the target, and as sense() runs after vision() in getConditions(), it replaces a
        // target that was only seen.
        if (!o->exists) continue;
        if (isEnemyGroup(o->group)) {
            conditions.add(Condition::CAN_ATTACK);
            targetToAttack = o;
        }
        if (o->group == Kind::GROUP_BREAKABLE) {
            conditions.add(Condition::CAN_BREAK);
            targetToAttack = o;
        }
    }
    _senseObjects.clear();
}

// --- Damage ---

void EnemySpiderBoss::addContact(const VorContact& c) {
    (void)c;
}

void EnemySpiderBoss::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    hurt(bullet->damage, point, bullet->speed, bullet->byPlayer);
}

bool EnemySpiderBoss::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    bossBlow(amount, point, force, BLOW_FACTOR, byPlayer); // on a dead boss it only rewrites the hit
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    for (int i = 0; i < 3; ++i) {
        // Negative y is up, and the x sign is chosen so that the sparks fly up and away behind the
        // boss, whichever way it faces.
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(EffectSpark::TOXIC_BLOOD, x, y, 0, 1, &v);
    }
    return true;
}

bool EnemySpiderBoss::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    if (dead || !exists || !source) return false;
    // The distance runs from centre to centre. If blastDamage() gives 5 for it, hurt() receives 3,
    // along with the impulse multiplied by 20.
    const double d = std::hypot(x - source->x, y - source->y);
    return hurt(BLAST_SHARE * BasicCreature::blastDamage(source, d), point, VorPoint(impulse.x * BLAST_FACTOR, impulse.y * BLAST_FACTOR),
                byPlayer);
}

// --- The registry ---

void EnemySpiderBoss::action(Callback callback) {
    (void)callback;
    // Nothing in this class sets the flag back, so one call is enough to allow shots and blocks
    // for the rest of the boss's life.
    _allowShot = true;
    _isAlert = true;
    _alertTime = now();
    _bar.show();
}

void EnemySpiderBoss::addSupplyRespawn(const std::string& alias) {
    if (alias.empty() || alias == "null") return;
    // Duplicates are kept: an alias added twice gets two turns in each round of
    // callSupplyRespawn().
    _supplyList.push_back(alias);
}

void EnemySpiderBoss::callSupplyRespawn() {
    if (_supplyList.empty()) return;
    if (_supplyIndex >= _supplyList.size()) _supplyIndex = 0;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(_supplyList[_supplyIndex], {}, _alias);
    // Three aliases are called in the order 0, 1, 2, 0. The turn passes on even when there was no
    // registry to call.
    _supplyIndex = (_supplyIndex + 1) % _supplyList.size();
}

// --- What the schedules call ---

void EnemySpiderBoss::strike(size_t index) {
    if (index >= meleeAttackPoints.size()) return;
    const VorPoint& at = meleeAttackPoints[index];
    // Mirrors the point with the body: for a boss at (500, 300), point 0 lands at (398, 383)
    // facing left and at (602, 383) facing right. The push below turns the same way, 27 forward
    // and 30 up.
    const VorPoint p(x + at.x * scale.x, y + at.y);
    const VorPoint force(scale.x == 1 ? STRIKE_PUSH_X : -STRIKE_PUSH_X, STRIKE_PUSH_Y);
    _found.clear();
    if (VorG::physics) VorG::physics->queryCircle(p, STRIKE_SQUARE, nullptr, _found);
    for (VorBody* b : _found) {
        auto* o = dynamic_cast<BasicObject*>(b);
        if (!o || o == this || o->group == group || o->group == Kind::GROUP_UNKNOWN) continue;
        // Neighbouring points overlap, so an object may be found several times in one sweep.
        // _struck lets each be hit once, until clearStruck() opens the next attack; while it is
        // still empty, the sound is due.
        if (std::find(_struck.begin(), _struck.end(), o) != _struck.end()) continue;
        if (_struck.empty() && VorG::sound) VorG::sound->play(attackSoundName, this);
        _struck.push_back(o);
        // A false result from blow() means the target gave no effect of its own, so two sparks are
        // thrown up and forward from the struck point.
        if (!o->blow(force, p, STRIKE_DAMAGE)) {
            for (int k = 0; k < 2; ++k) {
                const char* kind = VorMath::random() < 0.5 ? EffectSpark::ORANGE : EffectSpark::YELLOW;
                VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
                if (scale.x == 1) v.x = -v.x;
                EffectSpark::make(kind, p.x, p.y, 0, 1, &v);
            }
        }
    }
    _found.clear();
}

void EnemySpiderBoss::fireShot() {
    const BasicObject* target = liveTarget();
    if (!target) return;
    const double mx = x, my = y + MUZZLE_DROP;
    // Aimed anew from the muzzle, so the angle differs from the one vision() tested. With the
    // target 100 to the right and 170 below the centre, the muzzle sees 45 degrees and the impulse
    // is about (7.07, 7.07).
    const double a = VorMath::getAngleDeg(mx, my, target->x, target->y);
    EffectFlash::make(EffectFlash::GREEN, mx, my);
    EffectShot::make(EffectShot::SHOT_TOXIC, mx, my, a, 1);
    const double rad = a * M_PI / 180;
    if (BulletRocket* r = BulletRocket::make(BulletRocket::TOXIC, mx, my, 1,
                                             VorPoint(SHOT_IMPULSE * std::cos(rad), SHOT_IMPULSE * std::sin(rad)),
                                             uint32_t(tag)))
        r->damage = damage;
    if (VorG::sound) VorG::sound->play(fireSoundName, this);
}

void EnemySpiderBoss::makeHealingParticle() {
    // The speed is 2 or 3 upward. Gravity is turned off for the spark so that it keeps rising
    // instead of falling back.
    const VorPoint v(0, VorMath::random() < 0.5 ? -2 : -3);
    if (EffectSpark* s = EffectSpark::make(EffectSpark::HEALING, x + VorMath::randomRangeInt(-10, 10),
                                           y + VorMath::randomRangeInt(-10, 5), 0,
                                           VorMath::random() < 0.5 ? -1 : 1, &v))
        s->disableGravity();
}
