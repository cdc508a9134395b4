/*
 * Carries a brain-driven character from create() to kill() and gathers what its brain decides on.
 * Contacts either mark the body dead or reach the base's rules, sensor contacts fill
 * _senseObjects, and the next update() plays the death or runs the brain. vision() and then
 * sense() turn nearby bodies and sensed objects into condition codes and choose targetToAttack.
 * Alerts live in _isAlert, _alertTime and _alertId, which allies of the same group read from one
 * another and pass on weakened by distance.
 */
#include "game/objects/BasicEnemy.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/controllers/ObjectController.h"
#include "game/core/EnemySettings.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/DoorPart.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorRect.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorRayHit.h"

#include <algorithm>
#include <cmath>

namespace {

// The other body of a contact as a world object, or none.
BasicObject* otherOf(const VorContact& c, const VorBody* self) {
    return dynamic_cast<BasicObject*>(c.collidee == self ? c.collider : c.collidee);
}

bool isHeavy(uint32_t kind) {
    return kind == Kind::BARREL || kind == Kind::BOX_BIG || kind == Kind::BOX_SMALL || kind == Kind::WOOD ||
           kind == Kind::ROCK || kind == Kind::SPACE_SHIP;
}

} // namespace

BasicEnemy::BasicEnemy() {
    layer = Universe::LAYER_OBJECTS;
}

BasicEnemy::~BasicEnemy() = default;

double BasicEnemy::now() const {
    return _universe ? _universe->elapsedTime : (G::universe ? G::universe->elapsedTime : 0);
}

// --- Life ---

void BasicEnemy::create() {
    attackDir = 1;
    canJump = false;
    _byPlayer = false;
    _visionList.clear();
    _senseObjects.clear();
    enemies = EnemySettings::enemiesFor(group);
    EnemySettings::apply(*this, variety);
    reflected = false;
    targetToAttack = nullptr;
    jumpInterval = 0;
    _isAlert = false;
    _alertTime = 0;
    _alertId = 0;
    BasicObject::create();
}

void BasicEnemy::update() {
    if (dead && exists) makeDeadBody();
    // makeDeadBody() may kill the body, so existence is tested again before the brain runs.
    if (!exists) return;
    if (brain) brain->update();
    updateCharacter();
    BasicObject::update();
}

void BasicEnemy::kill() {
    if (headTrigger) {
        if (headTrigger->exists) headTrigger->kill();
        headTrigger = nullptr;
    }
    if (brain) brain->reset();
    if (joint) {
        // The joint leaves the physics while both bodies it ties are still there; the wheel is
        // killed only afterwards.
        if (joint->hasJoint() && VorG::physics) VorG::physics->removeJoint(joint);
        joint->kill();
        joint = nullptr;
    }
    if (wheel) {
        if (wheel->exists) wheel->kill();
        wheel = nullptr;
    }
    Universe* u = _universe ? _universe : G::universe;
    // Only the registry entry goes; _alias itself stays for a later life of the pooled body.
    if (_alias != "null" && u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}

void BasicEnemy::makeBodyShapes() {
    setShapes(makeShapesFrom({"body", "sensor"}));
    setCanSleep(false);
    setCanRotate(false);
    angle = 0;
}

void BasicEnemy::makeFoot() {
    wheel = EnemyWheel::make(this, _modelName, x, y);
    wheel->group = group;
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);
}

void BasicEnemy::scaleHealth() {
    Universe* u = _universe ? _universe : G::universe;
    // Multiplies in place, so it must run once per life: health 2 at a coefficient of 1.5 becomes
    // 3, and a second call would make it 4.5. Without a level health stays unscaled.
    if (u && u->level) health *= u->level->difficultCoef;
}

// Health 3 hit twice for 2 goes to 1, then to -1, and the second hit is the one recorded. Further
// hits answer false and change nothing, so they can't replace the killing hit's force and credit.
bool BasicEnemy::hurt(double amount, const VorPoint& point, const VorPoint& force, bool byPlayer) {
    if (!exists || dead) return false;
    health -= amount;
    if (health > 0) return false;
    _byPlayer = byPlayer;
    markDead(point, force);
    return true;
}

BasicObject* BasicEnemy::liveTarget() {
    if (targetToAttack && (!targetToAttack->exists || targetToAttack->dead)) targetToAttack = nullptr;
    return targetToAttack;
}

void BasicEnemy::bossSight(double eyeY, const std::function<bool(BasicObject*, BasicObject*)>& seen) {
    getObjectsAround(VISION_RADIUS);
    for (const Seen& s : _visionList) {
        BasicObject* o = s.object;
        if (!isEnemyGroup(o->group)) continue;
        const VorPoint at(o->x, o->y);
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset, eyeY);
        // An obstacle in between makes hit a body of no hostile group, and the next candidate is
        // tried. The callback must not refill _visionList, which is being walked here.
        if (hit && isEnemyGroup(hit->group) && seen(o, hit)) break;
    }
}

void BasicEnemy::keepAlert() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    if (_isAlert && now() - _alertTime < alertInterval) {
        if (!conditions.contains(Condition::SEE_ENEMY)) conditions.add(Condition::SEE_ENEMY);
    } else {
        _isAlert = false;
    }
}

void BasicEnemy::bossSense(bool groundIsNoObstacle) {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        // Left is 1 and needs a smaller x, right is -1 and needs a larger one; an object at
        // exactly the same x is skipped either way.
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        if (isEnemyGroup(o->group) && canAttack(o)) {
            conditions.add(Condition::CAN_ATTACK);
            targetToAttack = o;
        }
        if (o->group == Kind::GROUP_BREAKABLE && canAttack(o)) {
            conditions.add(Condition::CAN_BREAK);
            conditions.remove(Condition::CAN_FIRE);
            // Each match overwrites the target, so the last one in the list wins, hostile or
            // breakable.
            targetToAttack = o;
        }
        if (groundIsNoObstacle && uint32_t(o->tag) == Kind::GROUND) continue;
        if (std::abs(y - o->y) < obstacleOffset) conditions.add(Condition::OBSTACLE);
    }
}

bool BasicEnemy::withinReach(const BasicObject* o, double reach) const {
    return o && VorMath::distance(x, y, o->x, o->y) <= o->distanceForAttack + reach;
}

bool BasicEnemy::bossBlow(double amount, const VorPoint& point, const VorPoint& force, double forceFactor,
                          bool byPlayer) {
    if (!exists) return false;
    health -= amount;
    if (health <= 0) {
        _byPlayer = byPlayer;
        markDead(point, VorPoint(force.x * forceFactor, force.y * forceFactor));
        return true;
    }
    if (hasBody()) applyImpulse(force, &point);
    return false;
}

void BasicEnemy::reportBossDeath(const std::string& sound, const std::string& targetAlias, const std::string& targetTrigger,
                                 BossKill counting) {
    dropLoot();
    if (VorG::sound && !sound.empty()) VorG::sound->play(sound, this);
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) {
        const auto named = [](const std::string& a) { return !a.empty() && a != "null"; };
        if (named(targetAlias)) u->objects->callAction(targetAlias, {}, _alias);
        if (named(targetTrigger)) u->objects->callChangeState(targetTrigger, _alias);
    }
    const bool counts = counting == BossKill::ALWAYS || (counting == BossKill::BY_HERO && _byPlayer);
    if (counts && G::statistic) G::statistic->track(Tracker::KILLS);
}

void BasicEnemy::reportDeath(const std::string& soundId) {
    dropLoot();
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->motiKill(_byPlayer);
    if (!soundId.empty() && VorG::sound) VorG::sound->play(soundId, this);
    if (_byPlayer && G::statistic) G::statistic->track(Tracker::KILLS);
}

// --- Contacts ---

void BasicEnemy::addContact(const VorContact& c) {
    // The first death keeps its hit record; later contacts can't overwrite it.
    if (dead) return;
    BasicObject* other = otherOf(c, this);
    if (!other) return;
    const uint32_t kind = uint32_t(other->tag);
    // Kills outright, whatever health is left, and does not touch _byPlayer. The recorded force is
    // five times the other object's velocity: (2, 12) is kept as (10, 60).
    auto crush = [&] {
        dead = true;
        _hitPoint.setPoint(c.position.x, c.position.y);
        const VorPoint v = other->getVelocity();
        _hitForce.setPoint(v.x * 5, v.y * 5);
        EffectExplosion::make(EffectExplosion::BLOW, c.position.x, c.position.y, 0, 1);
    };
    // The first rule that holds decides.
    if (kind == Kind::DOOR_PART && _allowDeathFromDoor) {
        auto* door = dynamic_cast<DoorPart*>(other);
        if (door && door->isAction()) return crush();
    }
    if (kind == Kind::OPENING_PLATFORM && std::abs(other->getAngularVelocity()) > PLATFORM_SPIN) return crush();
    // World y grows downwards, so for a body at y 200 the other centre must lie above 185. A box
    // at the body's own height does not crush it, however fast it moves.
    if (other->y < y - ABOVE) {
        const double down = other->getVelocity().y;
        if (isHeavy(kind) && down > deadlyForceOfBlow) return crush();
        if (kind == Kind::VELEVATOR && down > deadlyForceOfElevator) return crush();
    }
    // The body's own speed counts here, whichever object it touched: 450 is survived, 451 kills.
    // Only a body spared by all these rules reaches the base's handling.
    if (getVelocity().y > LANDING_SPEED) {
        _hitForce.y = LANDING_FORCE;
        dead = true;
        return;
    }
    BasicObject::addContact(c);
}

void BasicEnemy::addSensorContact(const VorContact& c) {
    BasicObject* other = otherOf(c, this);
    // The list holds plain pointers to bodies that may leave the world before the next think, so
    // its readers test exists first.
    if (other && std::find(_senseObjects.begin(), _senseObjects.end(), other) == _senseObjects.end())
        _senseObjects.push_back(other);
}

bool BasicEnemy::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)source, (void)impulse, (void)point, (void)byPlayer;
    return false;
}

// --- Loot ---

void BasicEnemy::dropLoot() {
    const bool facesRight = scale.x == DIR_RIGHT;
    VorPoint impulse(0, 0);
    const ThingCoin::Spill spill = ThingCoin::spill(cost, x, y, impulse, [facesRight](VorPoint& v) {
        v.setPoint(VorMath::randomRangeNumber(0, 5), VorMath::randomRangeNumber(-5, -4));
        if (facesRight) v.x = -v.x;
    });
    // Coins of 24, 5 and 1 would take a cost of 30 down to 0, so a second call would find nothing
    // left to pay.
    for (int32_t paid : spill.coins)
        cost -= paid;
    if (!spill.complete) return;
    Universe* u = _universe ? _universe : G::universe;
    // While the player object is something other than a Player the cast gives none, and no
    // ammunition falls.
    auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
    if (!hero) return;
    const uint32_t kind = hero->getAmmoKind();
    if (kind == ShopData::NONE) return;
    impulse.setPoint(impulse.x * 2, impulse.y * 2);
    if (ThingAmmo* ammo = ThingAmmo::make(kind, x, y, 0, impulse))
        ammo->setAngularVelocity(VorMath::randomRangeInt(-15, 15));
}

// --- Perception ---

bool BasicEnemy::isEnemyGroup(uint32_t g) const {
    return enemies && std::find(enemies->begin(), enemies->end(), g) != enemies->end();
}

bool BasicEnemy::canAttack(const BasicObject* o) const {
    return o && VorMath::distance(x, y, o->x, o->y) <= o->distanceForAttack;
}

int32_t BasicEnemy::distanceToObject(const BasicObject* o) const {
    // 1000 equals ALERT_STRENGTH, so an alert raised without a player has strength 0, and allies
    // only pick up ids above 0. For a real object, 100 pixels give 3.3, hence 3.
    if (!o) return 1000;
    return int32_t(std::floor(VorMath::distance(x, y, o->x, o->y) * 0.033));
}

void BasicEnemy::getObjectsAround(double radius) {
    _visionList.clear();
    _found.clear();
    if (VorG::physics)
        VorG::physics->queryRect(VorRect(x - radius, y - radius, x + radius, y + radius), nullptr, _found);
    for (VorBody* b : _found) {
        auto* o = dynamic_cast<BasicObject*>(b);
        if (!o) continue;
        // Neutral bodies get the hostile priority too; vision() and bossSight() filter them out by
        // group.
        if (o->group != group) {
            _visionList.push_back({o, HOSTILE_PRIORITY});
        } else if (auto* ally = dynamic_cast<IEnemyObject*>(o)) {
            const int32_t id = ally->alertId();
            if (id != _alertId && id > 0) _visionList.push_back({o, id});
        }
    }
    _found.clear();
    // An ally's fresh alert of about 990 sorts before a hostile's 101, so allies are tried first.
    // The stable sort keeps the query's order among equals.
    std::stable_sort(_visionList.begin(), _visionList.end(),
                     [](const Seen& a, const Seen& b) { return a.priority > b.priority; });
}

BasicObject* BasicEnemy::seeToPoint(const VorPoint* point, double offsetX, double offsetY) {
    if (!point || !VorG::physics) return nullptr;
    VorRayHit hit;
    if (!VorG::physics->rayCast(VorPoint(x + offsetX, y + offsetY), *point, &hit)) return nullptr;
    return dynamic_cast<BasicObject*>(hit.body);
}

void BasicEnemy::vision() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    Universe* u = _universe ? _universe : G::universe;
    BasicObject* player = u ? u->player : nullptr;
    const double t = now();
    getObjectsAround(VISION_RADIUS);
    for (const Seen& seen : _visionList) {
        BasicObject* o = seen.object;
        const bool hostile = isEnemyGroup(o->group);
        if (!hostile && o->group != group) continue;
        const VorPoint at(o->x, o->y);
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset);
        if (!hit) continue;
        const int32_t towards = o->x < x ? DIR_LEFT : DIR_RIGHT;
        if (hostile) {
            // The ray may have met another body than the candidate: any hostile will do, anything
            // else blocks the view and the next candidate is tried.
            if (!isEnemyGroup(hit->group)) continue;
            setDir(towards);
            conditions.add(Condition::SEE_ENEMY);
            _alertTime = t;
            // A hostile met 200 pixels away gives 1000 - 6 = 994.
            _alertId = ALERT_STRENGTH - distanceToObject(hit);
            _isAlert = true;
            break;
        }
        auto* ally = dynamic_cast<IEnemyObject*>(hit);
        if (hit->group != group || !ally || !ally->isAlert() || ally->alertId() < _alertId) continue;
        setDir(towards);
        conditions.add(Condition::SEE_ENEMY);
        // The ally's time is inherited, cut to whole seconds, not renewed, so passing an alert
        // around does not prolong it. With the player 300 pixels away, an ally's strength of 994
        // becomes 994 - 9 = 985 here.
        _alertTime = ally->alertTime();
        _alertId = ally->alertId() - distanceToObject(player);
        _isAlert = true;
        break;
    }
    // When SEE_ENEMY is not yet set, memory stands in for a sighting, and the strength drops by
    // the player's distance on each such pass, so an old alert carries less weight with allies.
    // Any live alert also frees the body from its patrol range.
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

void BasicEnemy::sense() {
    if (!brain) return;
    VorCondition& conditions = brain->conditions;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        if (isEnemyGroup(o->group) && canAttack(o)) {
            conditions.add(Condition::CAN_ATTACK);
            targetToAttack = o;
        }
        if (o->group == Kind::GROUP_BREAKABLE && canAttack(o)) {
            conditions.add(Condition::CAN_BREAK);
            targetToAttack = o;
        }
        // With the default offset of 30, a centre 29 pixels higher or lower is an obstacle, one 30
        // away is not.
        if (std::abs(y - o->y) < obstacleOffset) {
            conditions.add(Condition::OBSTACLE);
            if (canJump && wheel && wheel->numContacts > 0) conditions.add(Condition::CAN_JUMP);
        } else if (uint32_t(o->tag) == Kind::VPULLOUT_PLATFORM || uint32_t(o->tag) == Kind::TRUCK) {
            // These two count even when their centre lies outside the height band.
            conditions.add(Condition::OBSTACLE);
        }
    }
}

void BasicEnemy::walkerConditions() {
    if (!brain) return;
    // Goes first because it may turn the body, and sense() keeps only what lies in the direction
    // it faces.
    vision();
    if (!_senseObjects.empty()) {
        sense();
        brain->conditions.add(Condition::WALK);
    } else {
        brain->conditions.add(Condition::WALK);
        brain->conditions.add(Condition::STAND);
    }
    // The next think then judges only touches reported after this one.
    _senseObjects.clear();
}

// --- The object registry ---

void BasicEnemy::action(Callback callback) {
    (void)callback;
    Universe* u = _universe ? _universe : G::universe;
    setDir(int32_t(attackDir));
    _alertTime = now();
    _alertId = ALERT_STRENGTH - distanceToObject(u ? u->player : nullptr);
    // No condition is added here; the next vision() finds the alert fresh, makes sure SEE_ENEMY is
    // set and lifts the patrol limits.
    _isAlert = true;
}

void BasicEnemy::setAlias(const std::string& value) {
    if (value.empty() || value == "null" || value == "spider" || value == "zombie") return;
    _alias = value;
    // Once in the registry is enough: a second entry would outlive the body's kill, which
    // empties one slot.
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects && !u->objects->contains(this)) u->objects->add(this);
}

int32_t BasicEnemy::alertTime() const {
    return int32_t(std::trunc(_alertTime));
}
