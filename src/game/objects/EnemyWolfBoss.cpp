/*
 * Builds and runs the wolf boss: a body jointed to a foot wheel and two heads, of which only the
 * one on the facing side is solid. update() advances the fire and jump timers and then the brain;
 * getConditions() turns sight, touched objects and timers into conditions, and fireAttack() and
 * stomp() are the attacks' effects. addContact() ignores contacts, so damage comes in through
 * bulletCollision(), blow() and explode(). A wolf marked dead is taken apart in its next update().
 */
#include "game/objects/EnemyWolfBoss.h"

#include "game/ai/Condition.h"
#include "game/ai/WolfBossAI.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/WolfBossPart.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <stdexcept>

EnemyWolfBoss::EnemyWolfBoss() {
    InstanceCount::constructed("EnemyWolfBoss");
    tag = int32_t(Kind::ENEMY_WOLF_BOSS);
    group = Kind::GROUP_WOLF;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_WOLF_BOSS_BODY);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::WOLF_BOSS_ATTACK, ANIMATION_ATTACK);
    addAnimFromCache(Art::WOLF_BOSS_FIRE, ANIMATION_FIRE);
    addAnimFromCache(Art::WOLF_BOSS_JUMP, ANIMATION_JUMP);
    addAnimFromCache(Art::WOLF_BOSS_STAND, ANIMATION_STAND, true);
    addAnimFromCache(Art::WOLF_BOSS_WALK, ANIMATION_MOVE);
    // Its pieces' clip as well: a wolf that could not fall apart would never call its aliases.
    if (!VorG::animationCache || !VorG::animationCache->_cachedAnimations.containsKey(Art::WOLF_BOSS_PARTS))
        throw std::runtime_error(std::string("Missing animation \"") + Art::WOLF_BOSS_PARTS + "\"");
    animSpeed = G::getAnimSpeed(1);

    brain = std::make_unique<WolfBossAI>(this);
    movementSpeed = 8;
    obstacleOffset = 60;
    distanceForAttack = 50;
    blowPointRadius = 25;
    visionOffset = 60;
    // The offsets all have negative x, the side a wolf with scale.x of 1 faces, and run from above
    // the body to below it.
    meleeAttackPoints = {{-35, -61}, {-65, -46}, {-82, -28}, {-82, 19}, {-74, 44}, {-60, 60}, {-42, 66}};
    meleeAttackStartFrame = 24;
    damageForSeveral = true;
    attackSoundName = "attack_wolf_boss";
    fireSoundName = "fire_wolf_boss";
}

EnemyWolfBoss::~EnemyWolfBoss() = default;

std::string EnemyWolfBoss::getStat() {
    return InstanceCount::getStat("EnemyWolfBoss");
}

EnemyWolfBoss* EnemyWolfBoss::make(double px, double py, int32_t facing, double angle) {
    (void)angle;
    Universe* u = G::universe;
    // Each call builds a new wolf; unlike the spiders, it is not taken from a pool.
    EnemyWolfBoss* w = own(u ? &u->objectsGroup : nullptr, std::make_unique<EnemyWolfBoss>());
    w->scale.x = facing < 0 ? -1 : 1;
    w->setPosition(px, py);
    w->create();
    return w;
}

// The order matters: the body comes first, then the wheel and heads, each before the joint that
// ties it to the body. The timers start at zero, so a fresh wolf has to wait before it can leap.
void EnemyWolfBoss::create() {
    makeBodyShapes();
    BasicEnemy::create();
    jumpInterval = 0;
    fireInterval = 0;
    wheel = EnemyWheel::make(this, _modelName, x, y);
    wheel->allowContacts = true;
    // These settings have to follow make(): a killed wheel falls back to the unknown group, and
    // the wheel's create() switches dust on again.
    wheel->group = group;
    wheel->disableDust();
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);
    // The starting state suits a wolf facing left, with a solid left head and the right one a
    // sensor. setDir() swaps them.
    headLeft = makeHead("headLeft", "jointHeadLeft", false);
    headRight = makeHead("headRight", "jointHeadRight", true);
    play();
    brain->reset();
    smoothing = false;
}

PartOf* EnemyWolfBoss::makeHead(const char* part, const char* jointName, bool sensor) {
    VorModelPart* p = _model ? _model->getBody(part) : nullptr;
    // A model without this part stops the creation with an exception, since the wolf cannot do
    // without either head.
    if (!p) throw std::runtime_error(std::string("Part with alias \"") + part + "\" not found.");
    p->scaleX = 1;
    PartOf* head = PartOf::make(this, Kind::ENEMY_WOLF_BOSS_HEAD);
    head->setPosition(x + p->x(), y + p->y());
    head->initShape(p->width, p->height);
    // The flag is set before create(), so the head needs no rebuild; later changes go through
    // setSensor(), which rebuilds the shapes.
    head->shapes().front()->setIsSensor(sensor);
    head->create();
    makeJointFromPart(jointName, this, head, x, y);
    return head;
}

void EnemyWolfBoss::setSensor(PartOf* head, bool sensor) {
    if (!head || !head->exists || head->shapes().empty()) return;
    // vision() calls setDir() at each accepted sighting, so without this test the shapes would be
    // rebuilt even when the facing had not changed.
    if (head->shapes().front()->isSensor() == sensor) return;
    head->shapes().front()->setIsSensor(sensor);
    head->buildShapes();
}

void EnemyWolfBoss::setDir(int32_t value) {
    BasicEnemy::setDir(value);
    // Any value other than DIR_LEFT counts as facing right, so one head is always solid and the
    // other a sensor.
    setSensor(headLeft, value != DIR_LEFT);
    setSensor(headRight, value == DIR_LEFT);
}

void EnemyWolfBoss::kill() {
    // The loop goes over the addresses of the members so that it can null them too; a second
    // kill() then finds no heads to handle.
    for (PartOf** head : {&headLeft, &headRight}) {
        if (*head && (*head)->exists) (*head)->kill();
        *head = nullptr;
    }
    BasicEnemy::kill(); // brain, joint, wheel, alias, world
}

void EnemyWolfBoss::update() {
    if (dead && exists) {
        makeDeadBody();
    } else if (exists) {
        // Both timers gain twice the elapsed time, so a threshold of 4 would be reached after 2.
        fireInterval += 2 * VorG::elapsed;
        jumpInterval += 2 * VorG::elapsed;
        if (brain) brain->update();
    }
    // makeDeadBody() or the brain may have killed the wolf just above, and a killed wolf must not
    // run the base update.
    if (!exists) return;
    BasicObject::update();
}

// --- Senses ---

void EnemyWolfBoss::vision() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    bossSight(EYE_Y, [&](BasicObject* o, BasicObject* hit) {
        // The band is measured from what the sight line hit, so a hostile too far above or below
        // is rejected by returning false before anything is changed.
        if (std::abs(hit->y - y) > SIGHT_BAND) return false;
        setDir(o->x < x ? DIR_LEFT : DIR_RIGHT);
        conditions.add(Condition::SEE_ENEMY);
        // Seeing the player lifts the timer to FIRE_AT_PLAYER but never lowers it, which shortens
        // the wait for a shot. It comes before the FIRE_READY test so that the raised value counts
        // at once.
        if (hit->group == Kind::GROUP_PLAYER && fireInterval < FIRE_AT_PLAYER) fireInterval = FIRE_AT_PLAYER;
        if (fireInterval >= FIRE_READY) {
            targetToAttack = o;
            conditions.add(Condition::CAN_FIRE);
        }
        _alertTime = now();
        _isAlert = true;
        return true;
    });
    keepAlert();
}

void EnemyWolfBoss::sense() {
    bossSense(false);
}

void EnemyWolfBoss::getConditions() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    // Sight has to come first, because the jump test below depends on the CAN_FIRE it may add.
    vision();
    if (!_senseObjects.empty()) {
        sense();
        conditions.add(Condition::WALK);
    } else {
        // STAND is offered only when nothing is touching the sensors; with something there, WALK
        // is the only one of the two added here.
        conditions.add(Condition::WALK);
        conditions.add(Condition::STAND);
    }
    // A leap is the last choice: a wolf that can strike or fire does not get CAN_JUMP, even with
    // its timer full.
    if (jumpInterval >= JUMP_READY && !conditions.contains(Condition::CAN_ATTACK) &&
        !conditions.contains(Condition::CAN_FIRE))
        conditions.add(Condition::CAN_JUMP);
    // The touched objects serve one think only; left in the list, they would still count after the
    // wolf had moved away.
    _senseObjects.clear();
}

bool EnemyWolfBoss::canAttack(const BasicObject* o) const {
    return withinReach(o, REACH);
}

// --- Attacks ---

void EnemyWolfBoss::fireAttack() {
    const BasicObject* target = liveTarget();
    // Leaving here keeps fireInterval as it is, so a shot without a live target does not cost the
    // wolf its readiness.
    if (!target) return;
    const double mx = x + MUZZLE_X * scale.x, my = y + MUZZLE_Y;
    double a = VorMath::getAngleDeg(mx, my, target->x, target->y);
    // Lifting the aim means adding degrees when facing left and subtracting them when facing
    // right, because y points down.
    a = scale.x > 0 ? a + FIRE_LIFT : a - FIRE_LIFT;
    const double rad = a * M_PI / 180;
    EffectFlash::make(EffectFlash::YELLOW, mx, my);
    if (BulletRocket* r = BulletRocket::make(BulletRocket::FIREBALL, mx, my, 1,
                                             VorPoint(FIRE_IMPULSE * std::cos(rad), FIRE_IMPULSE * std::sin(rad)),
                                             uint32_t(tag)))
        r->damage = damage;
    if (VorG::sound) VorG::sound->play(fireSoundName, this);
    fireInterval = 0;
}

void EnemyWolfBoss::stomp() {
    EffectAnimParticle::make(EffectAnimParticle::DUST1, x - DUST_X, y + DUST_Y, 1);
    EffectAnimParticle::make(EffectAnimParticle::DUST2, x + DUST_X, y + DUST_Y, -1);
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->earthquake) u->earthquake->make(QUAKE);
    if (VorG::sound) VorG::sound->play("wolf_boss_jump", this);
}

// --- Damage ---

void EnemyWolfBoss::addContact(const VorContact& c) {
    (void)c;
}

void EnemyWolfBoss::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    hurt(bullet->damage, point, bullet->getVelocity(), bullet->byPlayer);
}

// Returns true even for a dead wolf, so a mini spider biting it throws no sparks of its own. The
// burst appears at the point of the blow, but the blood comes from the wolf's centre.
bool EnemyWolfBoss::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    bossBlow(amount, point, force, BLOW_FACTOR, byPlayer); // on a dead wolf it only rewrites the hit
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(G::greenBlood ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD, x, y, 0, 1, &v);
    }
    return true;
}

bool EnemyWolfBoss::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    if (dead || !exists || !source) return false;
    // The damage depends on the distance between the two centres, not on the point of impact. Only
    // the push is scaled by BLAST_FACTOR.
    const double d = std::hypot(x - source->x, y - source->y);
    return hurt(blastDamage(source, d), point, VorPoint(impulse.x * BLAST_FACTOR, impulse.y * BLAST_FACTOR),
                byPlayer);
}

// --- Waking and death ---

void EnemyWolfBoss::action(Callback callback) {
    (void)callback;
    // Wakes the wolf facing attackDir and stamps the alert with the current time, as a sighting
    // would, but without choosing a target.
    setDir(int32_t(attackDir));
    _alertTime = now();
    _isAlert = true;
}

void EnemyWolfBoss::makeDeadBody() {
    if (!dead) return;
    kill();
    const std::vector<BasicObject*> pieces = WolfBossPart::make(x, y, int32_t(scale.x));
    // Only the first piece is pushed, by the last recorded hit. A blow landing between death and
    // this step rewrites that hit and so changes where the remains fly.
    if (!pieces.empty() && pieces[0]->hasBody())
        pieces[0]->applyImpulse(VorPoint(_hitForce.x * RAGDOLL_PUSH, _hitForce.y * RAGDOLL_PUSH), &_hitPoint);
    reportBossDeath("kill_wolf_boss", targetAlias, targetTrigger, BossKill::BY_HERO);
}
