/*
 * Drives a robot that shoots at what it sees and clubs what stands close in front. On each brain
 * pass getConditions runs vision, then sense, then checks the wheel for ground; the conditions and
 * targetToAttack they leave are what the attacks work from. An alert outlasts the sighting for a
 * while and can pass between robots of the same group, weakening on the way. fireRocket launches
 * at the stored target, and makeDeadBody ends the life.
 */
#include "game/objects/EnemyRobotShooter.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/RobotShooterAI.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/RobotPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

#include <cmath>

EnemyRobotShooter::EnemyRobotShooter() {
    InstanceCount::constructed("EnemyRobotShooter");
    tag = int32_t(Kind::ENEMY_ROBOT_SHOOTER);
    addAnimFromCache(Art::ROBOT_GUN_STAND, ANIMATION_STAND, true);
    addAnimFromCache(Art::ROBOT_GUN_WALK, ANIMATION_MOVE);
    addAnimFromCache(Art::ROBOT_GUN_ATTACK, ANIMATION_ATTACK);
    addAnimFromCache(Art::ROBOT_GUN_FIRE, ANIMATION_FIRE);
    animSpeed = G::getAnimSpeed(1);
    meleeAttackPoints = {{-21, 18}, {-30, 1}, {-27, -17}, {-15, -34}};
    meleeAttackStartFrame = 16;
    fireSoundName = Media::FIRE_ROBOT;
    _blastFactor = BLAST_FACTOR_OF_GUN;
    brain = std::make_unique<RobotShooterAI>(this);
}

EnemyRobotShooter::~EnemyRobotShooter() = default;

std::string EnemyRobotShooter::getStat() {
    return InstanceCount::getStat("EnemyRobotShooter");
}

EnemyRobotShooter* EnemyRobotShooter::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyRobotShooter* r =
        takeOrMake<EnemyRobotShooter>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_ROBOT_SHOOTER));
    r->scale.x = facing < 0 ? -1 : 1;
    r->setPosition(px, py);
    r->create();
    return r;
}

void EnemyRobotShooter::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    makeHeadAndFoot(Kind::GROUP_UNKNOWN);
    wheel->allowContacts = true;
    brain->reset();
    smoothing = false;
}

void EnemyRobotShooter::updateCharacter() {
    if (!wheel) return;
    // The counts gather contacts between two updates. Left uncleared, a robot that had walked off
    // an edge would still be granted WALK and STAND.
    wheel->numContacts = 0;
    wheel->wallContacts = 0;
    wheel->wallPosition = EnemyWheel::NONE;
}

void EnemyRobotShooter::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    hurt(bullet->damage, point, bullet->hasBody() ? bullet->getVelocity() : bullet->speed, bullet->byPlayer);
}

void EnemyRobotShooter::vision() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    Universe* u = _universe ? _universe : G::universe;
    BasicObject* player = u ? u->player : nullptr;
    const double t = now();
    getObjectsAround(VISION_RADIUS);
    // The first candidate that passes its tests ends the scan, be it a hostile or an alerted ally,
    // so the order of _visionList matters.
    for (const Seen& seen : _visionList) {
        BasicObject* o = seen.object;
        const bool hostile = isEnemyGroup(o->group);
        if (!hostile && o->group != group) continue;
        const VorPoint at(o->x, o->y);
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset);
        if (!hit) continue;
        const int32_t towards = o->x < x ? DIR_LEFT : DIR_RIGHT;
        if (hostile) {
            // The ray must end on a hostile, though not necessarily on this candidate; a wall or a
            // friend in between hides it.
            if (!isEnemyGroup(hit->group)) continue;
            setDir(towards);
            conditions.add(Condition::SEE_ENEMY);
            conditions.add(Condition::CAN_FIRE);
            targetToAttack = o;
            _alertTime = t;
            // A nearer sighting gives a stronger alert: a foe at 100 px leaves ALERT_STRENGTH less
            // 100, one at 300 px leaves 200 less than that.
            _alertId = ALERT_STRENGTH - distanceToObject(hit);
            _isAlert = true;
            break;
        }
        auto* ally = dynamic_cast<IEnemyObject*>(hit);
        // Only an alerted ally at least as strong as this robot's own alert is followed, so weaker
        // alerts do not overwrite stronger ones.
        if (hit->group != group || !ally || !ally->isAlert() || ally->alertId() < _alertId) continue;
        setDir(towards);
        conditions.add(Condition::SEE_ENEMY);
        // The ally's time is copied instead of the present one, so an alert handed around still
        // runs out alertInterval after the original sighting. No CAN_FIRE is added: the robot
        // turns but has nothing in its own sight to shoot.
        _alertTime = ally->alertTime();
        _alertId = ally->alertId() - distanceToObject(player);
        _isAlert = true;
        break;
    }
    if (_isAlert && t - _alertTime < alertInterval) {
        // Within the interval a robot that sees nothing still reports SEE_ENEMY, but its alert
        // loses strength on each such pass.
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

void EnemyRobotShooter::sense() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        // Keeps only objects strictly on the facing side; one at exactly the same x is skipped
        // both ways.
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        // Replaces a target set by vision, and the last match in the list wins. The obstacle test
        // below is separate, so one object can give both conditions.
        if ((o->group == Kind::GROUP_BREAKABLE || isEnemyGroup(o->group)) && canAttack(o)) {
            conditions.add(Condition::CAN_BREAK);
            targetToAttack = o;
        }
        if (std::abs(y - o->y) < obstacleOffset) conditions.add(Condition::OBSTACLE);
    }
}

void EnemyRobotShooter::getConditions() {
    if (!brain) return;
    vision();
    if (!_senseObjects.empty()) sense();
    if (wheel && wheel->numContacts > 0) {
        brain->conditions.add(Condition::WALK);
        brain->conditions.add(Condition::STAND);
    }
    _senseObjects.clear();
}

void EnemyRobotShooter::fireRocket() {
    // The stored target is used as it stands, without a new sight check.
    if (!targetToAttack) return;
    const double s = scale.x < 0 ? -1 : 1;
    const double lx = x + MUZZLE_X * s, ly = y + MUZZLE_Y;
    double a = VorMath::getAngleDeg(lx, ly, targetToAttack->x, targetToAttack->y);
    const bool left = s > 0;
    EffectFlash::make(EffectFlash::YELLOW, lx, ly);
    EffectShot::make(EffectShot::SHOT_ROBOT, lx, ly, left ? SHOT_ANGLE_LEFT : SHOT_ANGLE_RIGHT, 1);
    // Lifts the aim above the target on either side: 180 becomes 205 facing left, 0 becomes -25
    // facing right.
    a = left ? a + LIFT : a - LIFT;
    const double rad = a * M_PI / 180;
    if (BulletRocket* r = BulletRocket::make(BulletRocket::ROBOT_ROCKET, lx, ly, 1,
                                             VorPoint(LAUNCH * std::cos(rad), LAUNCH * std::sin(rad))))
        r->damage = damage;
    if (VorG::sound) VorG::sound->play(fireSoundName, this);
}

void EnemyRobotShooter::makeDeadBody() {
    if (!dead) return;
    kill();
    fallApart(RobotPart::GUN, false);
}
