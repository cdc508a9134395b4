/*
 * Runs a spider that shoots instead of biting. vision() picks a target, turns the body and adds
 * conditions to the brain; sense() then takes CAN_ATTACK back if something touched stands on the
 * target's side, so it has to come after vision(). fireRocket() reads the targetToAttack that
 * vision() stored. Alarms also travel between spiders through the alert time and strength.
 * makeDeadBody() replaces a dead spider with ragdoll pieces and a blast.
 */
#include "game/objects/EnemySpiderShooter.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/SpiderShooterAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/SpiderPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

#include <cmath>

EnemySpiderShooter::EnemySpiderShooter() {
    InstanceCount::constructed("EnemySpiderShooter");
    tag = int32_t(Kind::ENEMY_SPIDER_SHOOTER);
    group = Kind::GROUP_SPIDER;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_SPIDER_BODY);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::SPIDER_SHOOTER_STAND, ANIMATION_STAND, true);
    addAnimFromCache(Art::SPIDER_SHOOTER_WALK, ANIMATION_MOVE);
    addAnimFromCache(Art::SPIDER_SHOOTER_ATTACK, ANIMATION_ATTACK);
    addAnimFromCache(Art::SPIDER_SHOOTER_JUMP, ANIMATION_JUMP);
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<SpiderShooterAI>(this);
    movementSpeed = 14;
    fireSoundName = "fire_spider";
    _varietyColor = COLOR_SHOOTER;
}

EnemySpiderShooter::~EnemySpiderShooter() = default;

std::string EnemySpiderShooter::getStat() {
    return InstanceCount::getStat("EnemySpiderShooter");
}

EnemySpiderShooter* EnemySpiderShooter::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    auto* s = takeOrMake<EnemySpiderShooter>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_SPIDER_SHOOTER));
    s->scale.x = facing < 0 ? -1 : 1;
    s->setPosition(px, py);
    s->create();
    return s;
}

void EnemySpiderShooter::create() {
    createSpider(COLOR_SHOOTER);
}

void EnemySpiderShooter::vision() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    // Before the spider has a universe of its own, the global one supplies the player.
    Universe* u = _universe ? _universe : G::universe;
    BasicObject* player = u ? u->player : nullptr;
    const double t = now();
    getObjectsAround(VISION_RADIUS);
    for (const Seen& seen : _visionList) {
        BasicObject* o = seen.object;
        const bool hostile = isEnemyGroup(o->group);
        if (!hostile && o->group != group) continue;
        const VorPoint at(o->x, o->y);
        // The sight line starts on the side of the object looked at, and `hit` is what it meets,
        // which need not be `o` itself.
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset);
        if (!hit) continue;
        const int32_t towards = o->x < x ? DIR_LEFT : DIR_RIGHT;
        if (hostile) {
            // A hostile behind something that is not hostile is passed over. If another hostile
            // stands in the line, the distance is measured to that one, while `o` still becomes
            // the target.
            if (!isEnemyGroup(hit->group)) continue;
            const int32_t m = distanceToObject(hit);
            // With a hostile on the left at 5 metres the spider turns right and gets RUNAWAY; at 6
            // it faces left and stays. SEE_ENEMY and CAN_ATTACK are added in both cases.
            if (m < RUNAWAY_RANGE) {
                conditions.add(Condition::RUNAWAY);
                setDir(-towards);
            } else {
                setDir(towards);
            }
            conditions.add(Condition::SEE_ENEMY);
            conditions.add(Condition::CAN_ATTACK);
            targetToAttack = o;
            _alertTime = t;
            // The nearer the hostile, the stronger the alarm, which is what allies compare below.
            _alertId = ALERT_STRENGTH - m;
            _isAlert = true;
            break;
        }
        auto* ally = dynamic_cast<IEnemyObject*>(hit);
        // An ally's alarm counts only if it is at least as strong as the spider's own, so a weaker
        // one cannot replace it.
        if (hit->group != group || !ally || !ally->isAlert() || ally->alertId() < _alertId) continue;
        setDir(towards);
        conditions.add(Condition::SEE_ENEMY);
        // The ally's time is copied instead of the current one, so a passed-on alarm ages from the
        // original sighting and spiders cannot keep renewing it among themselves.
        _alertTime = ally->alertTime();
        _alertId = ally->alertId() - distanceToObject(player);
        _isAlert = true;
        // The first object that qualifies ends the search, so an alerted ally listed before a
        // hostile decides this think.
        break;
    }
    // Until alertInterval has passed, the spider goes on acting as if it saw an enemy, but without
    // CAN_ATTACK. Each think without a sighting also lowers the alarm's strength.
    if (_isAlert && t - _alertTime < alertInterval) {
        if (!conditions.contains(Condition::SEE_ENEMY)) {
            conditions.add(Condition::SEE_ENEMY);
            _alertId -= distanceToObject(player);
        }
        enableLimit = false;
    } else if (_isAlert || _alertId < 0) {
        _isAlert = false;
        _alertId = 0;
    }
}

void EnemySpiderShooter::sense() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    auto inFront = [this](const BasicObject* o) { return dir() == DIR_LEFT ? o->x < x : o->x > x; };
    for (BasicObject* o : _senseObjects) {
        if (!o->exists || !inFront(o)) continue;
        // The object's height does not matter here, as anything in front blocks a target on that
        // side. A fleeing spider has its target behind it, so an obstacle ahead leaves CAN_ATTACK
        // in place.
        if (targetToAttack && inFront(targetToAttack)) conditions.remove(Condition::CAN_ATTACK);
        if (std::abs(y - o->y) < obstacleOffset) {
            conditions.add(Condition::OBSTACLE);
            // Leaping also needs the foot wheel to have counted ground contact, so an obstacle met
            // in the air gives OBSTACLE alone.
            if (canJump && wheel && wheel->numContacts > 0) conditions.add(Condition::CAN_JUMP);
        }
    }
}

void EnemySpiderShooter::fireRocket() {
    if (!targetToAttack) return;
    // MUZZLE_X is mirrored by the facing: for a body at (100, 50) the muzzle is at (88, 28) facing
    // left and (112, 28) facing right.
    const double mx = x + MUZZLE_X * scale.x, my = y + MUZZLE_Y;
    double a = VorMath::getAngleDeg(mx, my, targetToAttack->x, targetToAttack->y);
    const bool left = scale.x > 0;
    EffectFlash::make(EffectFlash::GREEN, mx, my);
    EffectShot::make(EffectShot::SHOT_TOXIC, mx, my, left ? SHOT_ANGLE_LEFT : SHOT_ANGLE_RIGHT, 1);
    // With y pointing down, raising the aim means adding degrees on the left and subtracting them
    // on the right. A level target on the left, 180 degrees, becomes 210 and a push of about
    // (-8.7, -5); on the right, 0 becomes -35 and about (8.2, -5.7).
    a = left ? a + LIFT_LEFT : a - LIFT_RIGHT;
    const double rad = a * M_PI / 180;
    if (BulletRocket* r =
            BulletRocket::make(BulletRocket::TOXIC, mx, my, 1, VorPoint(LAUNCH * std::cos(rad), LAUNCH * std::sin(rad))))
        r->damage = damage;
    if (VorG::sound) VorG::sound->play(fireSoundName, this);
}

void EnemySpiderShooter::makeDeadBody() {
    if (!dead) return;
    kill();
    const std::vector<BasicObject*> pieces = SpiderPart::make(COLOR_SHOOTER, x, y, int32_t(scale.x));
    pushRagdoll(pieces, true);
    Universe* u = _universe ? _universe : G::universe;
    // The first piece serves as the blast's source, so without pieces there is no blast.
    if (u && !pieces.empty()) u->makeExplosion(BLAST_RADIUS, power, 1, pieces[0]);
    if (G::smoothing)
        if (EffectFlash* f = EffectFlash::make(EffectFlash::GREEN, x, y)) f->scale.setPoint(1.5, 1.5);
    EffectExplosion::make(EffectExplosion::TOXIC, x, y, 0, VorMath::random() < 0.5 ? -1 : 1);
    for (int i = 0; i < 5; ++i) {
        VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-8, -5));
        EffectSpark::make(EffectSpark::GREEN, x + VorMath::randomRangeInt(-6, 6), y, 0, 1, &v);
    }
    if (VorG::sound) VorG::sound->play("explosion_toxic", this);
    reportKill("", this);
}
