/*
 * Runs the rifle mutant's life from pooled spawn to ragdoll. Each update first settles a pending
 * death, then counts down the burst pause, lets the brain think, and turns the arm and head toward
 * the target while aimMode is on. vision and sense feed the brain's conditions and both write
 * targetToAttack, which aimToTarget reads; fireAttack then shoots from wherever the arm was last
 * placed. switchAnimation ties these together, as the attack key is what turns aiming and the
 * extra sprites on.
 */
#include "game/objects/EnemyMutant.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/MutantAI.h"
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
#include "game/objects/MutantPart.h"
#include "game/objects/PartOf.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// Alerted allies and foot wheels rank behind hostile bodies (the smaller key wins).
constexpr int32_t BODY_KEY = 1000;
// The gaps of 500 keep the ranks apart only while distance terms differ by less than that: a body
// at 100 has key 900, a wheel at 300 has 1200.
constexpr int32_t WHEEL_KEY = 1500;
constexpr int32_t ALLY_KEY = 2000;
} // namespace

EnemyMutant::EnemyMutant() {
    InstanceCount::constructed("EnemyMutant");
    tag = int32_t(Kind::ENEMY_MUTANT);
    group = Kind::GROUP_MUTANT;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_MUTANT_BODY);
    layer = Universe::LAYER_OBJECTS;
    const char* art[2][4] = {
        {Art::MUTANT_YELLOW_STAND, Art::MUTANT_YELLOW_WALK, Art::MUTANT_YELLOW_RUN, Art::MUTANT_YELLOW_ATTACK},
        {Art::MUTANT_GREEN_STAND, Art::MUTANT_GREEN_WALK, Art::MUTANT_GREEN_RUN, Art::MUTANT_GREEN_ATTACK}};
    const char* keys[4] = {ANIMATION_STAND, ANIMATION_MOVE, ANIMATION_RUN, ANIMATION_ATTACK};
    // The colour index becomes the key's last digit, so both looks are loaded once and a pooled
    // mutant can change colour between lives.
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 4; ++k)
            addAnimFromCache(art[c][k], std::string(keys[k]) + std::to_string(c));
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0"); // not the override: no life yet
    animSpeed = G::getAnimSpeed(1);

    _spriteHead = std::make_unique<VorSprite>();
    _spriteHead->addAnimFromCache(Art::MUTANT_YELLOW_HEAD, "head0", true);
    _spriteHead->addAnimFromCache(Art::MUTANT_GREEN_HEAD, "head1");
    _spriteHead->smoothing = true;
    _spriteWeapon = std::make_unique<VorSprite>();
    _spriteWeapon->addAnimFromCache(Art::MUTANT_YELLOW_HAND, "hand0", true);
    _spriteWeapon->addAnimFromCache(Art::MUTANT_GREEN_HAND, "hand1");
    _spriteWeapon->smoothing = true;
    // The arm's animation plays once per shot: it rests stopped until fireAttack restarts it from
    // frame 1.
    _spriteWeapon->repeat = false;
    _spriteWeapon->stop();
    _spriteHead->animSpeed = _spriteWeapon->animSpeed = animSpeed;

    brain = std::make_unique<MutantAI>(this);
    movementSpeed = CALM_SPEED;
}

EnemyMutant::~EnemyMutant() = default;

std::string EnemyMutant::getStat() {
    return InstanceCount::getStat("EnemyMutant");
}

EnemyMutant* EnemyMutant::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyMutant* m = takeOrMake<EnemyMutant>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_MUTANT));
    m->scale.x = facing < 0 ? -1 : 1;
    m->setPosition(px, py);
    m->create();
    return m;
}

void EnemyMutant::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    allowAttack = true;
    attackInterval = 0;
    aimMode = false;
    // With the remembered key cleared, the stand animation requested further down counts as a
    // change and sets aimMode afresh.
    _curAnimKey.clear();
    _groupOffset = 0;
    _targets.clear();
    // The colour must be drawn before the head, hand and body animations are chosen, as all three
    // keys end in its digit.
    _varietyColor = uint32_t(VorMath::randomRangeInt(0, 1));
    _spriteHead->switchAnimation("head" + std::to_string(_varietyColor));
    _spriteWeapon->switchAnimation("hand" + std::to_string(_varietyColor));
    _spriteWeapon->stop();
    _headShotTrigger = makeProxy(Kind::ENEMY_MUTANT_TRIGGER, "headshot", "jointHeadshot", HEAD_SHOT_HEALTH, group);
    _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
    headTrigger = _headShotTrigger;
    _isHeadShot = false;
    makeFoot();
    brain->reset();
    switchAnimation(ANIMATION_STAND);
    smoothing = false;
    _radioTalkDelay = VorMath::randomRangeNumber(4, 8);
}

void EnemyMutant::switchAnimation(const std::string& key, bool force) {
    // aimMode is touched only when the key changes, so repeating the current key keeps a value set
    // from outside.
    if (key != _curAnimKey) aimMode = key == ANIMATION_ATTACK;
    _curAnimKey = key;
    BasicEnemy::switchAnimation(key + std::to_string(_varietyColor), force);
}

void EnemyMutant::onHeadShot(PartOf* part) {
    // Once dead, further head hits are ignored, so the first fatal hit decides the ragdoll's push
    // and who gets the credit.
    if (dead) return;
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    headTrigger = nullptr; // the proxy kills itself
    throwHeadShotParticles();
    _byPlayer = part->byPlayer;
    health = 0;
    // The body is not killed inside the zone's callback; the next update sees the flag and calls
    // makeDeadBody.
    dead = true;
}

void EnemyMutant::radioTalkUpdate() {
    // The delay runs down at twice the elapsed time, so a draw of 6 lasts 3.
    _radioTalkDelay -= 2 * VorG::elapsed;
    if (_radioTalkDelay > 0) return;
    _radioTalkDelay = VorMath::randomRangeNumber(4, 8);
    if (VorG::sound) VorG::sound->play("radio_talks" + std::to_string(VorMath::randomRangeInt(1, 5)), this);
}

void EnemyMutant::update() {
    // makeDeadBody kills the mutant, so exists is tested again right after it, and a dead mutant
    // neither thinks nor aims.
    if (dead && exists) makeDeadBody();
    if (!exists) return;
    attackInterval -= 2 * VorG::elapsed;
    radioTalkUpdate();
    // The brain runs before the aim, so a target picked in this think is aimed at in the same
    // frame.
    if (brain) brain->update();
    _spriteHead->setPosition(x, y);
    _spriteWeapon->setPosition(x, y);
    _spriteHead->update();
    _spriteWeapon->update();
    if (aimMode && targetToAttack) aimToTarget();
    BasicObject::update();
}

void EnemyMutant::aimToTarget() {
    VorSprite& weapon = *_spriteWeapon;
    VorSprite& head = *_spriteHead;
    const double tx = targetToAttack->x, ty = targetToAttack->y;
    // Scale and pivots go back to the left-facing pose first, so the angle is measured from the
    // same pivot whichever way the mutant aimed last frame.
    weapon.scale.x = head.scale.x = 1;
    weapon.setPosition(x + WEAPON_X, y + WEAPON_Y);
    head.setPosition(x + HEAD_X, y + HEAD_Y);
    const double a = VorMath::getAngleDeg(weapon.x, weapon.y, tx, ty);
    _aimAngle = a;
    // The target is to the right, so the left-facing art is mirrored and the angle is used as it
    // is.
    if (a > 270 || a < 90) {
        weapon.scale.x = head.scale.x = -1;
        weapon.angle = a;
        head.angle = VorMath::getAngleDeg(head.x, head.y, tx, ty);
    } else if (a > 90 && a < 270) {
        // The unmirrored art points left, so half a turn is added: a target at 200 gives an arm
        // angle of 20. The head gets the same half turn by swapping the two points.
        weapon.angle = VorMath::normAngleDeg(a + 180);
        head.angle = VorMath::getAngleDeg(tx, ty, head.x, head.y);
    } // straight above or below the pivot (90 or 270): the angles stay as they were
    // The head's tilt is held between 310 and 40 through zero: 280 becomes 310, and 60 becomes 40.
    if (head.angle > 260 && head.angle < 310) head.angle = 310;
    else if (head.angle > 40 && head.angle < 180) head.angle = 40;
    // The bob grows by 0.1 per update before frame 10, holds on it and shrinks after it. Clearing
    // it on the last frame stops leftovers from adding up over repeated attacks.
    if (currentFrame == totalFrames) _groupOffset = 0;
    else if (currentFrame < 10) _groupOffset += 0.1;
    else if (currentFrame > 10) _groupOffset -= 0.1;
    // The pivots are mirrored with the art: the arm sits at x + 7 facing left and x - 7 facing
    // right.
    const double f = weapon.scale.x;
    weapon.setPosition(x + WEAPON_X * f, y + WEAPON_Y + _groupOffset);
    head.setPosition(x + HEAD_X * f, y + HEAD_Y + _groupOffset);
}

void EnemyMutant::fireAttack() {
    VorSprite& weapon = *_spriteWeapon;
    const double f = weapon.scale.x;
    weapon.gotoAndPlay(1);
    // The muzzle is laid out for a level arm, 36 to the side faced, then turned about the arm's
    // pivot, so the weapon must already have been placed by aimToTarget.
    const VorPoint muzzle =
        VorMath::rotatePointDeg(x + BULLET_X * f, y + BULLET_Y, weapon.x, weapon.y, weapon.angle);
    VorPoint v = getVelocity();
    EffectShot::make(EffectShot::SHOT_AK47, muzzle.x, muzzle.y, weapon.angle, -f, &v);
    EffectFlash::make(EffectFlash::YELLOW, muzzle.x, muzzle.y);
    // The direction is the opposite of the arm's scale, -1 to the left and 1 to the right, and the
    // spread turns the bullet by up to 8 degrees either way.
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, muzzle.x, muzzle.y,
                                       weapon.angle + VorMath::randomRangeNumber(-SPREAD, SPREAD), int32_t(-f),
                                       BULLET_FORCE, true);
    b->setDamage(BULLET_DAMAGE);
    if (VorG::sound) VorG::sound->play("attack_ak47", this);
}

// The head is drawn before the arm so that the arm lies over it.
void EnemyMutant::render() {
    BasicObject::render();
    if (!aimMode) return;
    if (_spriteHead->visible) _spriteHead->render();
    if (_spriteWeapon->visible) _spriteWeapon->render();
}

// Every body seen this think is a candidate with a key; the smallest key wins: hostile
// bodies (1000 less the distance term, so the farthest first), then hostile foot wheels
// (1500 less it), then alerted allies (2000 less the hero's distance term).
void EnemyMutant::vision() {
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
        // The look may be stopped by something other than the object sought. What it hit becomes
        // the candidate, so its group is checked again below.
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset);
        if (!hit) continue;
        if (hostile) {
            if (!isEnemyGroup(hit->group)) continue;
            const int32_t d = distanceToObject(hit);
            // Bodies at 300 and 100 get keys 700 and 900, so the one at 300 wins, though the
            // nearer one would give the stronger alert.
            const int32_t key = (dynamic_cast<EnemyWheel*>(hit) ? WHEEL_KEY : BODY_KEY) - d;
            _targets.push_back({hit, key, attackInterval <= 0, t, ALERT_STRENGTH - d});
            continue;
        }
        auto* ally = dynamic_cast<IEnemyObject*>(hit);
        // Only an ally whose alert is at least as strong as this mutant's own can pass it on.
        if (hit->group != group || !ally || !ally->isAlert() || ally->alertId() < _alertId) continue;
        const int32_t pd = distanceToObject(player);
        // The ally's own alert time is taken over instead of the present one, so handing an alert
        // around does not renew it, and the hero's distance weakens it at each step.
        _targets.push_back({hit, ALLY_KEY - pd, false, double(ally->alertTime()), ally->alertId() - pd});
    }
    if (!_targets.empty()) {
        // The sort is stable, so equal keys keep the order in which they were seen.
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
    // For alertInterval after the last alert the enemy still counts as seen even with no candidate
    // left, while each such think lowers the alert's strength by the hero's distance.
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

void EnemyMutant::sense() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        // Only objects strictly in front count; one at exactly the same x is skipped whichever way
        // the mutant faces.
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        if (isEnemyGroup(o->group) && canAttack(o)) {
            conditions.add(Condition::CAN_ATTACK);
            // Each enemy in reach replaces the one before, so the last in the list stays the
            // target.
            targetToAttack = o;
        }
        if (std::abs(y - o->y) < obstacleOffset) {
            conditions.add(Condition::OBSTACLE);
            // A jump is offered only while the foot wheel touches something, never in mid-air.
            if (canJump && wheel && wheel->numContacts > 0) conditions.add(Condition::CAN_JUMP);
        } else if (uint32_t(o->tag) == Kind::VPULLOUT_PLATFORM) {
            conditions.add(Condition::OBSTACLE);
        }
    }
}

void EnemyMutant::getConditions() {
    walkerConditions();
    // The speed is chosen after walkerConditions, so a change of alert during that call counts at
    // once.
    movementSpeed = _isAlert ? ALERT_SPEED : CALM_SPEED;
}

bool EnemyMutant::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    BasicCreature::blow(force, point, amount, byPlayer);
    for (int i = 0; i < 3; ++i) {
        // The sparks fly upward and away from the side faced: to the right for a mutant facing
        // left, mirrored otherwise.
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::YELLOW : EffectSpark::ORANGE, x, y, 0, 1, &v);
    }
    return true;
}

void EnemyMutant::action(Callback callback) {
    allowAttack = true;
    BasicEnemy::action(std::move(callback));
}

void EnemyMutant::kill() {
    _headShotTrigger = nullptr;
    aimMode = false;
    BasicEnemy::kill(); // the head-shot zone (unless shot), brain, wheel, joint
}

void EnemyMutant::makeDeadBody() {
    if (!dead) return;
    kill();
    // The ragdoll starts 5 above the body's position, using the colour and facing that kill leaves
    // in place.
    const std::vector<BasicObject*> pieces = MutantPart::make(_varietyColor, x, y - 5, int32_t(scale.x), _isHeadShot);
    pushRagdoll(pieces, _isHeadShot);
    if (_isHeadShot)
        reportHeadShot("headshot_zombie", pieces.empty() ? nullptr : pieces[0]);
    else
        reportKill("kill_zombie", pieces.size() > 1 ? pieces[1] : nullptr);
}
