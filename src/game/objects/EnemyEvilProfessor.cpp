/*
 * Runs the professor's life from the pool to the ragdoll. make takes a figure and create rebuilds
 * its shapes, head zone and wheel; update then lets the brain decide, turns the head and gun
 * toward targetToAttack and moves the body. vision and sense fill the brain's conditions and
 * choose that target, and fireAttack shoots from the pose aimToTarget left behind. A head shot
 * just sets dead; the next update swaps him for pieces in makeDeadBody. The object is reused, so
 * create has to reset what a life changes.
 */
#include "game/objects/EnemyEvilProfessor.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/ProfessorAI.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/ProfessorPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

#include <algorithm>
#include <cmath>

namespace {
// Alerted allies and foot wheels rank behind hostile bodies (the smaller key wins).
constexpr int32_t BODY_KEY = 1000;
constexpr int32_t WHEEL_KEY = 1500;
constexpr int32_t ALLY_KEY = 2000;
} // namespace

EnemyEvilProfessor::EnemyEvilProfessor() {
    InstanceCount::constructed("EnemyEvilProfessor");
    tag = int32_t(Kind::ENEMY_PROFESSOR_EVIL);
    group = Kind::GROUP_MUTANT;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_PROFESSOR_BODY);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::PROFESSOR_EVIL_STAND, ANIMATION_STAND, true);
    addAnimFromCache(Art::PROFESSOR_EVIL_WALK, ANIMATION_MOVE);
    addAnimFromCache(Art::PROFESSOR_EVIL_ATTACK, ANIMATION_ATTACK);
    animSpeed = G::getAnimSpeed(1);

    _spriteHead = std::make_unique<VorSprite>();
    _spriteHead->addAnimFromCache(Art::PROFESSOR_EVIL_HEAD, "head", true);
    _spriteHead->smoothing = true;
    _spriteWeapon = std::make_unique<VorSprite>();
    _spriteWeapon->addAnimFromCache(Art::PROFESSOR_EVIL_GUN, "hand", true);
    _spriteWeapon->smoothing = true;
    _spriteWeapon->repeat = false; // plays once per shot
    _spriteWeapon->stop();
    _spriteHead->animSpeed = _spriteWeapon->animSpeed = animSpeed;

    brain = std::make_unique<ProfessorAI>(this);
    movementSpeed = CALM_SPEED;
}

EnemyEvilProfessor::~EnemyEvilProfessor() = default;

std::string EnemyEvilProfessor::getStat() {
    return InstanceCount::getStat("EnemyEvilProfessor");
}

EnemyEvilProfessor* EnemyEvilProfessor::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyEvilProfessor* p =
        takeOrMake<EnemyEvilProfessor>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_PROFESSOR_EVIL));
    // Facing and place are set before create, since create builds the shapes, the head zone and
    // the wheel around them.
    p->scale.x = facing < 0 ? -1 : 1;
    p->setPosition(px, py);
    p->create();
    return p;
}

void EnemyEvilProfessor::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    allowAttack = true;
    targetAlias = "null";
    scaleHealth();
    attackInterval = 0;
    aimMode = false;
    // With an empty key the switch to the standing clip below counts as a change even if the last
    // life ended standing, so aimMode is worked out afresh.
    _curAnimKey.clear();
    _groupOffset = 0;
    _targets.clear();
    _spriteHead->switchAnimation("head");
    _spriteWeapon->switchAnimation("hand");
    _spriteWeapon->stop();
    _headShotTrigger = makeProxy(Kind::ENEMY_PROFESSOR_TRIGGER, "headshot", "jointHeadshot", HEAD_SHOT_HEALTH,
                                 Kind::GROUP_MUTANT);
    _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
    // One zone under two pointers: headTrigger belongs to the base and is what others aim at
    // (EnemyFina's aimPointOf reads it), _headShotTrigger is his own. Both have to be cleared when
    // the zone goes.
    headTrigger = _headShotTrigger;
    _isHeadShot = false;
    makeFoot();
    brain->reset();
    switchAnimation(ANIMATION_STAND);
    smoothing = false;
}

void EnemyEvilProfessor::switchAnimation(const std::string& key, bool force) {
    // Worked out on a change of key, so repeating the current key leaves aimMode alone.
    if (key != _curAnimKey) aimMode = key == ANIMATION_ATTACK;
    _curAnimKey = key;
    BasicEnemy::switchAnimation(key, force);
}

void EnemyEvilProfessor::onHeadShot(PartOf* part) {
    // Runs as the head zone's callback. It records the hit and marks him dead but leaves the kill
    // to the next update; a second call in between is ignored, so the first hit's point, force and
    // byPlayer stand. A force of 40 is kept as 4.
    if (dead) return;
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    headTrigger = nullptr; // the zone kills itself
    throwHeadShotParticles();
    _byPlayer = part->byPlayer;
    health = 0;
    dead = true;
}

void EnemyEvilProfessor::update() {
    // A death since the last frame becomes a ragdoll first. The exists test that follows then ends
    // the frame, so a killed figure neither thinks nor moves.
    if (dead && exists) makeDeadBody();
    if (!exists) return;
    // Falls at twice the elapsed time and runs on below 0: a pause of 1 is over after 0.5.
    attackInterval -= 2 * VorG::elapsed;
    // The brain goes before the aim, so head and gun follow the target it has just chosen.
    if (brain) brain->update();
    _spriteHead->setPosition(x, y);
    _spriteWeapon->setPosition(x, y);
    _spriteHead->update();
    _spriteWeapon->update();
    if (aimMode && targetToAttack) aimToTarget();
    BasicObject::update();
}

void EnemyEvilProfessor::aimToTarget() {
    VorSprite& gun = *_spriteWeapon;
    VorSprite& head = *_spriteHead;
    const double tx = targetToAttack->x, ty = targetToAttack->y;
    // The angle is measured in the pose of a body facing left, with scale 1 and unmirrored pivots.
    // The side follows from that angle, so the mirrored places are set last.
    gun.scale.x = head.scale.x = 1;
    gun.setPosition(x + WEAPON_X, y + WEAPON_Y);
    head.setPosition(x + HEAD_X, y + HEAD_Y);
    const double a = VorMath::getAngleDeg(gun.x, gun.y, tx, ty);
    _aimAngle = a;
    // The art faces left. A target on the right mirrors it and keeps the angle (10 stays 10); one
    // on the left needs half a turn more (100 becomes 280). The head gets its half turn by
    // measuring from the target back to itself.
    if (a > 270 || a < 90) {
        gun.scale.x = head.scale.x = -1;
        gun.angle = a;
        head.angle = VorMath::getAngleDeg(head.x, head.y, tx, ty);
    } else if (a > 90 && a < 270) {
        gun.angle = VorMath::normAngleDeg(a + 180);
        head.angle = VorMath::getAngleDeg(tx, ty, head.x, head.y);
    } // straight above or below the pivot (90 or 270): the angles stay as they were
    // Limits the head's tilt around 0: 300 becomes 310, 60 becomes 40, and 350 stays. The gun is
    // not limited.
    if (head.angle > 260 && head.angle < 310)
        head.angle = 310;
    else if (head.angle > 40 && head.angle < 180)
        head.angle = 40;
    // The bob moves 0.1 per update, not per clip frame: ten updates before frame 10 lower head and
    // gun by 1, later ones raise them again. The two halves need not take equally many updates, so
    // the last frame sets it to 0 and no drift builds up.
    if (currentFrame == totalFrames)
        _groupOffset = 0;
    else if (currentFrame < BOB_FRAME)
        _groupOffset += 0.1;
    else if (currentFrame > BOB_FRAME)
        _groupOffset -= 0.1;
    const double f = gun.scale.x;
    gun.setPosition(x + WEAPON_X * f, y + WEAPON_Y + _groupOffset);
    head.setPosition(x + HEAD_X * f, y + HEAD_Y + _groupOffset);
}

void EnemyEvilProfessor::fireAttack() {
    VorSprite& gun = *_spriteWeapon;
    const double f = gun.scale.x;
    gun.gotoAndPlay(1);
    // The muzzle turns about the gun's current place, bob included, so aimToTarget must have run
    // before. Facing left and without bob, it lies (-48, 12) from the pivot before the turn. The
    // shot's direction is -f, because scale 1 means left.
    const VorPoint muzzle = VorMath::rotatePointDeg(x + BULLET_X * f, y + BULLET_Y, gun.x, gun.y, gun.angle);
    VorPoint v = getVelocity();
    EffectShot::make(EffectShot::SHOT_MAGNUM_357, muzzle.x, muzzle.y, gun.angle, -f, &v);
    EffectFlash::make(EffectFlash::YELLOW, muzzle.x, muzzle.y);
    BasicBullet* b = BasicBullet::make(BasicBullet::MP5, muzzle.x, muzzle.y,
                                       gun.angle + VorMath::randomRangeNumber(-SPREAD, SPREAD), int32_t(-f),
                                       BULLET_FORCE, true);
    if (b) b->setDamage(BULLET_DAMAGE);
    if (VorG::sound) VorG::sound->play("attack_mp5", this);
}

void EnemyEvilProfessor::render() {
    BasicObject::render();
    if (!aimMode) return;
    // The head goes before the gun, which is drawn over it.
    if (_spriteHead->visible) _spriteHead->render();
    if (_spriteWeapon->visible) _spriteWeapon->render();
}

// Every body seen this think is a candidate with a key; the smallest key wins: hostile
// bodies (1000 less the distance term, so the farthest first), then hostile foot wheels
// (1500 less it), then alerted allies (2000 less the hero's distance term).
void EnemyEvilProfessor::vision() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    Universe* u = _universe ? _universe : G::universe;
    BasicObject* player = u ? u->player : nullptr;
    const double t = now();
    _targets.clear();
    getObjectsAround(VISION_RADIUS);
    for (const Seen& seen : _visionList) {
        BasicObject* o = seen.object;
        const bool hostile = isEnemyGroup(o->group);
        if (!hostile && o->group != group) continue;
        const VorPoint at(o->x, o->y);
        // The ray may stop at another body standing in between. What it hit is judged from here
        // on, not the object it was sent to, which is why the group is tested again.
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset);
        if (!hit) continue;
        if (hostile) {
            if (!isEnemyGroup(hit->group)) continue;
            const int32_t d = distanceToObject(hit);
            // Hostile bodies at 400 and 100 get 600 and 900, a wheel at 400 gets 1100: the far
            // body wins, and the wheel has to wait until no body is seen.
            const int32_t key = (dynamic_cast<EnemyWheel*>(hit) ? WHEEL_KEY : BODY_KEY) - d;
            _targets.push_back({hit, key, attackInterval <= 0, t, ALERT_STRENGTH - d});
            continue;
        }
        auto* ally = dynamic_cast<IEnemyObject*>(hit);
        // An ally's alert counts if it is at least as strong as his own, so weaker ones cannot
        // replace it. The ally's alert time is taken over unchanged: passing an alert on does not
        // lengthen it, and its strength drops by the hero's distance.
        if (hit->group != group || !ally || !ally->isAlert() || ally->alertId() < _alertId) continue;
        const int32_t pd = distanceToObject(player);
        _targets.push_back({hit, ALLY_KEY - pd, false, double(ally->alertTime()), ally->alertId() - pd});
    }
    if (!_targets.empty()) {
        // Equal keys keep the order in which they were seen. Just the front entry is used, so a
        // body listed twice does no harm.
        std::stable_sort(_targets.begin(), _targets.end(),
                         [](const Candidate& a, const Candidate& b) { return a.sortIndex < b.sortIndex; });
        const Candidate& c = _targets.front();
        targetToAttack = c.object;
        setDir(c.object->x < x ? DIR_LEFT : DIR_RIGHT);
        conditions.add(Condition::SEE_ENEMY);
        if (c.canAttack) conditions.add(Condition::CAN_ATTACK);
        _alertTime = c.alertTime;
        _alertId = c.alertId;
        _isAlert = true;
    }
    // An alert outlives the sighting by alertInterval. In that time SEE_ENEMY is set without a
    // target in view, and every such think weakens the alert: 600 with the hero 200 away becomes
    // 400, which lets allies' alerts through sooner.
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

void EnemyEvilProfessor::sense() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        // Written as negated tests so that an object at exactly his x counts as in front for
        // neither direction.
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        if (isEnemyGroup(o->group) && canAttack(o)) {
            conditions.add(Condition::CAN_ATTACK);
            // A later hostile in reach replaces an earlier one, so the last in the list stays the
            // target.
            targetToAttack = o;
        }
        if (std::abs(y - o->y) < obstacleOffset)
            conditions.add(Condition::OBSTACLE);
        else if (uint32_t(o->tag) == Kind::VPULLOUT_PLATFORM)
            conditions.add(Condition::OBSTACLE);
    }
}

void EnemyEvilProfessor::getConditions() {
    walkerConditions();
    movementSpeed = _isAlert ? ALERT_SPEED : CALM_SPEED;
}

bool EnemyEvilProfessor::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    BasicCreature::blow(force, point, amount, byPlayer);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::YELLOW : EffectSpark::ORANGE, x, y, 0, 1,
                          &v);
    }
    return true;
}

void EnemyEvilProfessor::action(Callback callback) {
    // Set before the base's action, so whatever that runs already finds fire allowed.
    allowAttack = true;
    BasicEnemy::action(std::move(callback));
}

void EnemyEvilProfessor::kill() {
    _headShotTrigger = nullptr;
    aimMode = false;
    BasicEnemy::kill(); // the head zone (unless shot), brain, wheel, joint, alias
}

void EnemyEvilProfessor::makeDeadBody() {
    if (!dead) return;
    // The place, facing, _isHeadShot and targetAlias are read after this call, so kill must leave
    // them as they are. targetAlias goes back to "null" in create for that reason.
    kill();
    const std::vector<BasicObject*> pieces = ProfessorPart::make(x, y - 5, int32_t(scale.x), _isHeadShot);
    pushRagdoll(pieces, _isHeadShot);
    if (_isHeadShot)
        reportHeadShot("headshot_zombie", pieces.empty() ? nullptr : pieces[0]);
    else
        reportKill("kill_zombie", pieces.size() > 1 ? pieces[1] : nullptr);
    Universe* u = _universe ? _universe : G::universe;
    // Comes last, when he is already gone and his pieces are in place. An empty alias calls
    // nobody, just like "null".
    if (targetAlias != "null" && !targetAlias.empty() && u && u->objects)
        u->objects->callAction(targetAlias, {}, _alias);
}
