/*
 * Runs a boss made of a body, a foot wheel and a head proxy, the last two joined to the body in
 * create. Each update moves the attack and respawn timers on, then lets the brain run;
 * getConditions turns sight, touch and the timers into conditions, and fireball and rocket launch
 * at the live target. Damage from bullets, blows and blasts goes through hurt. Once dead is set,
 * the next update calls makeDeadBody, which swaps the boss for loose parts and reports the death.
 */
#include "game/objects/EnemyRobobotBoss.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/RobobotBossAI.h"
#include "game/ai/State.h"
#include "game/controllers/ObjectController.h"
#include "game/core/AchiController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicCreature.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/objects/RobobotBossPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// Turns an angle and a length into a vector. With y growing downward, negative sines point up: 205
// degrees and length 10 give about (-9.1, -4.2), left and up.
VorPoint along(double degrees, double length) {
    const double rad = degrees * M_PI / 180;
    return VorPoint(length * std::cos(rad), length * std::sin(rad));
}

} // namespace

EnemyRobobotBoss::EnemyRobobotBoss() {
    InstanceCount::constructed("EnemyRobobotBoss");
    tag = int32_t(Kind::ENEMY_ROBOBOT_BOSS);
    group = Kind::GROUP_ROBOBOT;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_ROBOBOT_BOSS_BODY);
    addAnimFromCache(Art::ROBOBOT_BOSS_ATTACK_MELEE, ANIMATION_ATTACK);
    addAnimFromCache(Art::ROBOBOT_BOSS_ATTACK_FIRE, ANIMATION_FIRE);
    // The rocket clip is stored under the jump key, so whatever plays the salvo has to ask for
    // ANIMATION_JUMP.
    addAnimFromCache(Art::ROBOBOT_BOSS_ATTACK_ROCKET, ANIMATION_JUMP);
    addAnimFromCache(Art::ROBOBOT_BOSS_WALK, ANIMATION_MOVE);
    addAnimFromCache(Art::ROBOBOT_BOSS_STAND, ANIMATION_STAND, true);
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<RobobotBossAI>(this);
    movementSpeed = MOVEMENT_SPEED;
    obstacleOffset = OBSTACLE_OFFSET;
    distanceForAttack = DISTANCE_FOR_ATTACK;
    blowPointRadius = BLOW_POINT_RADIUS;
    visionOffset = VISION_OFFSET;
    meleeAttackStartFrame = MELEE_ATTACK_START_FRAME;
    damageForSeveral = true;
    attackSoundName = Media::ATTACK_ROBOBOT_BOSS;
    fireSoundName = Media::FIRE_ROBOBOT_BOSS;
    meleeAttackPoints = {{-47, 56}, {-77, 35}, {-95, 6}, {-94, -34}, {-76, -68}, {-45, -87}, {-11, -90}, {19, -84}};
}

EnemyRobobotBoss::~EnemyRobobotBoss() = default;

std::string EnemyRobobotBoss::getStat() {
    return InstanceCount::getStat("EnemyRobobotBoss");
}

EnemyRobobotBoss* EnemyRobobotBoss::make(double px, double py, int32_t facing, double unused) {
    (void)unused;
    Universe* u = G::universe;
    EnemyRobobotBoss* b = own(u ? &u->objectsGroup : nullptr, std::make_unique<EnemyRobobotBoss>());
    // Facing and position must be set before create, which places the wheel and the head from x
    // and y.
    b->scale.x = facing < 0 ? -1 : 1;
    b->setPosition(px, py);
    b->create();
    return b;
}

void EnemyRobobotBoss::create() {
    setCanSleep(false);
    setCanRotate(false);
    angle = 0;
    respawnInterval = FIRST_RESPAWN;
    makeBodyShapes();
    BasicEnemy::create(); // attack direction 1, hostile groups, the settings row, no alert
    // Read only after the base's create has applied the settings row; taken earlier, the bar's
    // full mark would not match this life's health.
    _totalHealth = health;

    wheel = EnemyWheel::make(this, _modelName, x, y);
    wheel->allowContacts = true;
    wheel->tag = int32_t(Kind::ENEMY_ROBOBOT_BOSS_WHEEL);
    wheel->group = Kind::GROUP_ROBOBOT;
    wheel->disableDust();
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);

    // The head's size and offset come from the model, so a missing model or "head" body ends
    // create with an exception.
    VorModelPart* part = _model ? _model->getBody("head") : nullptr;
    if (!part) throw std::runtime_error("Part with alias \"head\" not found.");
    head = PartOf::make(this, Kind::ENEMY_ROBOBOT_BOSS_HEAD);
    head->setPosition(x + part->x(), y + part->y());
    head->initShape(part->width, part->height);
    head->create();
    makeJointFromPart("jointHead", this, head, x, y);
    headTrigger = head; // the base's kill takes it with the body

    play();
    _bar.set(health, _totalHealth); // shown or not
    brain->reset();
    smoothing = false;
}

void EnemyRobobotBoss::kill() {
    // Undoes the boss tag that create put on the wheel. It must come before the base's kill, which
    // takes the wheel down.
    if (wheel) wheel->tag = int32_t(Kind::ENEMY_WHEEL);
    // Only this pointer is dropped; headTrigger still leads the base's kill to the proxy.
    head = nullptr;
    BasicEnemy::kill(); // head proxy, brain, joint, wheel, alias, then the body
}

void EnemyRobobotBoss::update() {
    // The return keeps the timers, the brain and the bar from running on a boss that makeDeadBody
    // has just killed.
    if (dead && exists) {
        makeDeadBody();
        return;
    }
    if (!exists) return;
    // The intervals move at twice VorG::elapsed: with an elapsed of 0.01 each step is 0.02, and a
    // fire interval starting at 0 needs about 300 updates to reach FIRE_READY.
    const double t = 2 * VorG::elapsed;
    fireInterval += t;
    rocketInterval += t;
    respawnInterval -= t;
    if (respawnInterval <= 0) {
        const std::string& alias = VorMath::randomRangeInt(0, 1) == 0 ? enemyRespawn1 : enemyRespawn2;
        respawnInterval = VorMath::randomRangeInt(RESPAWN_MIN, RESPAWN_MAX);
        Universe* u = _universe ? _universe : G::universe;
        if (u && u->objects) u->objects->callAction(alias, {}, _alias);
    }
    if (head && head->exists && !head->shapes().empty()) {
        // A sensor shape reports touches without blocking, so the head stops nothing solid during
        // the salvo. The shapes are rebuilt only when the state changes, not on every update.
        const bool sensor = brain && brain->state == State::ROCKET;
        if (head->shapes().front()->isSensor() != sensor) {
            head->shapes().front()->setIsSensor(sensor);
            head->buildShapes();
        }
    }
    if (brain) brain->update();
    if (_showHealthBar) _bar.follow(health, _totalHealth);
    BasicObject::update();
}

// --- Perception ---

void EnemyRobobotBoss::getConditions() {
    if (!brain) return;
    VorCondition& c = brain->conditions;
    // Vision and sense come first because the salvo test below needs their results: the target,
    // and whether CAN_ATTACK already rules the rockets out.
    vision();
    if (!_senseObjects.empty()) sense();
    c.add(Condition::WALK);
    c.add(Condition::STAND);
    // Only the hero himself draws the salvo: not his wheel, a vehicle or the companion.
    if (rocketInterval >= ROCKET_READY && !c.contains(Condition::CAN_ATTACK) &&
        dynamic_cast<Player*>(targetToAttack))
        c.add(Condition::CAN_ROCKET);
    _senseObjects.clear();
}

void EnemyRobobotBoss::vision() {
    if (!brain) return;
    VorCondition& c = brain->conditions;
    // Returning true ends the scan. A foe 100 px higher becomes the target and gives SEE_ENEMY,
    // but it neither renews the alert nor allows fire, and a later candidate may replace it.
    bossSight(EYE_Y, [&](BasicObject* o, BasicObject* hit) {
        setDir(o->x < x ? DIR_LEFT : DIR_RIGHT);
        c.add(Condition::SEE_ENEMY);
        targetToAttack = o;
        // A foe far above or below turns the boss but leaves the scan open.
        if (std::abs(hit->y - y) > FIRE_BAND) return false;
        // Only ever raises the interval: 0 becomes 3.6, leaving 2.4 to wait, while 5 stays 5.
        if (hit->group == Kind::GROUP_PLAYER && fireInterval < FIRE_HERO) fireInterval = FIRE_HERO;
        if (fireInterval >= FIRE_READY) c.add(Condition::CAN_FIRE);
        _alertTime = now();
        _isAlert = true;
        return true;
    });
    keepAlert();
}

void EnemyRobobotBoss::sense() {
    bossSense(true);
}

bool EnemyRobobotBoss::canAttack(const BasicObject* o) const {
    return withinReach(o, REACH);
}

// --- Damage ---

void EnemyRobobotBoss::addContact(const VorContact& c) {
    (void)c;
}

void EnemyRobobotBoss::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    hurt(bullet->damage, point, bullet->hasBody() ? bullet->getVelocity() : bullet->speed, bullet->byPlayer);
}

bool EnemyRobobotBoss::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    // hurt gets the force times BLOW_FORCE, but the living body is pushed by the plain force, and
    // only if hurt returned false. The effects below and the true result follow either way.
    if (!hurt(amount, point, VorPoint(force.x * BLOW_FORCE, force.y * BLOW_FORCE), byPlayer) && exists && !dead &&
        hasBody())
        applyImpulse(force, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    const char* blood = G::greenBlood ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD;
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x == DIR_RIGHT) v.x = -v.x;
        EffectSpark::make(blood, x, y, 0, 1, &v);
    }
    return true;
}

bool EnemyRobobotBoss::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    if (dead || !exists || !source) return false;
    // The factor applies after the fall-off with distance: a blastDamage of 20 reaches hurt as 14.
    const double amount = BasicCreature::blastDamage(source, std::hypot(x - source->x, y - source->y)) * BLAST_FACTOR;
    return hurt(amount, point, VorPoint(impulse.x * BLAST_FORCE, impulse.y * BLAST_FORCE), byPlayer);
}

// --- Waking and projectiles ---

void EnemyRobobotBoss::action(Callback callback) {
    (void)callback;
    if (_showHealthBar) _bar.show();
    setDir(int32_t(attackDir));
    _alertTime = now();
    _isAlert = true;
}

void EnemyRobobotBoss::fireball() {
    const BasicObject* target = liveTarget();
    // Leaving here keeps fireInterval as it is, so a lost target does not use up the shot.
    if (!target) return;
    const double s = scale.x < 0 ? -1 : 1;
    const double lx = x + FIREBALL_X * s, ly = y + FIREBALL_Y;
    double a = VorMath::getAngleDeg(lx, ly, target->x, target->y);
    // Raises the aim on either side: facing left, 180 becomes 205; facing right, 0 becomes -25.
    // Both point above the horizontal.
    a = s > 0 ? a + FIREBALL_LIFT : a - FIREBALL_LIFT;
    EffectFlash::make(EffectFlash::YELLOW, lx, ly);
    if (BulletRocket* r = BulletRocket::make(BulletRocket::FIREBALL, lx, ly, 1, along(a, FIREBALL_LAUNCH),
                                             uint32_t(tag)))
        r->damage = damage;
    if (VorG::sound) VorG::sound->play(fireSoundName, this);
    fireInterval = 0;
}

void EnemyRobobotBoss::rocket(int32_t i) {
    const BasicObject* target = liveTarget();
    // The range check protects the reads of ROCKET_X and ROCKET_EXTRA. rocketInterval is not reset
    // here, so whoever starts the salvo must do it.
    if (!target || i < 0 || i >= ROCKETS) return;
    const double s = scale.x < 0 ? -1 : 1;
    const bool left = s > 0;
    const double lx = x + ROCKET_X[i] * s, ly = y + ROCKET_Y;
    double a = VorMath::getAngleDeg(lx, ly, target->x, target->y);
    EffectFlash::make(EffectFlash::YELLOW, lx, ly);
    EffectShot::make(EffectShot::SHOT_ROBOT, lx, ly, left ? ROCKET_SHOT_LEFT : ROCKET_SHOT_RIGHT, 1);
    a = left ? a + ROCKET_LIFT_LEFT : a - ROCKET_LIFT_RIGHT;
    // Fans the salvo out. For a level target, rockets 0, 1 and 2 leave at 224, 217 and 210 degrees
    // facing left, and at -49, -42 and -35 facing right.
    a += ROCKET_EXTRA[i] * s;
    if (BulletRocket* r = BulletRocket::make(BulletRocket::ROBOT_ROCKET, lx, ly, 1, along(a, ROCKET_LAUNCH),
                                             uint32_t(tag)))
        r->damage = damage;
    if (VorG::sound) VorG::sound->play(fireSoundName, this);
}

// --- Death ---

void EnemyRobobotBoss::makeDeadBody() {
    if (!dead) return;
    // Place and facing are copied before kill so the parts appear where the boss stood. The hit
    // force, hit point and targetAlias are read after it, so kill must leave them intact.
    const double px = x, py = y;
    const int32_t facing = scale.x < 0 ? -1 : 1;
    kill();
    std::vector<BasicObject*> parts = RobobotBossPart::make(px, py, facing);
    // The recorded force is already scaled: a lethal blow of 10 is stored as 300 and pushes the
    // first part with 90.
    if (!parts.empty() && parts.front()->hasBody())
        parts.front()->applyImpulse(VorPoint(_hitForce.x * RAGDOLL_PUSH, _hitForce.y * RAGDOLL_PUSH), &_hitPoint);
    // Unlike the wolf's, the robot's fall counts whoever brought it down: a barrel, the
    // companion or the robots it called in earn the hero the kill and the achievement too.
    reportBossDeath(Media::KILL_ROBOBOT_BOSS, targetAlias, "null", BossKill::ALWAYS);
    if (_showHealthBar) _bar.hide();
    if (G::achievements) G::achievements->updateAchievement(AchiController::DEFAT_BOSS, 1);
}
