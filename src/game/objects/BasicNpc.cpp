/*
 * Drives a friendly walker that stands, follows a route and looks out for enemies. make sets the
 * variety and facing and then calls create, which joins the body to a wheel and resets the brain.
 * An update first retires a dead walker, then runs the brain, then moves the body. getConditions
 * turns sight, touched objects, the route and the wheel's contacts into the brain's condition set,
 * and empties the touched list and the contact count once they are read. A fatal blow or car
 * contact marks the walker dead, and its removal waits for update.
 */
#include "game/objects/BasicNpc.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/NpcAI.h"
#include "game/core/Art.h"
#include "game/core/EnemySettings.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicCreature.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <vector>

BasicNpc::BasicNpc() {
    InstanceCount::constructed("BasicNpc");
    tag = int32_t(Kind::BASIC_NPC);
    group = Kind::GROUP_PLAYER;
    collisionFlag = Flag::PLAYER;
    setModel(ModelCollection::ENEMY_MUTANT_BODY);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::FINA_BASIC_STAND, "stand1");
    addAnimFromCache(Art::FINA_BASIC_WALK, "move1");
    addAnimFromCache(Art::DAD_STAND, "stand2");
    addAnimFromCache(Art::DAD_WALK, "move2");
    // The base version is called because this key already carries its digit; the override would
    // append the variety as well and ask for a key such as "stand11".
    BasicEnemy::switchAnimation("stand1");
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<NpcAI>(this);
    movementSpeed = WALK_SPEED;
}

BasicNpc::~BasicNpc() {
    // The command names this walker while it lives.
    if (exists && VorG::console) VorG::console->unregister(COMMAND);
}

std::string BasicNpc::getStat() {
    return InstanceCount::getStat("BasicNpc");
}

BasicNpc* BasicNpc::make(uint32_t v, double px, double py, int32_t facing) {
    Universe* u = G::universe;
    BasicNpc* n = takeOrMake<BasicNpc>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BASIC_NPC));
    // Variety and facing must be set before create, which picks the settings and the standing clip
    // by variety. The constructor adds clips for 1 and 2, so a variety of 3 would ask for
    // "stand3", which it does not add. A negative facing means left; zero counts as right.
    n->variety = v;
    n->scale.x = facing < 0 ? -1 : 1;
    n->setPosition(px, py);
    n->create();
    return n;
}

void BasicNpc::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    EnemySettings::apply(*this, variety);
    headTrigger = nullptr;
    // The wheel gets the hero's collision category, and below the hero's group, so both halves of
    // the walker belong to the same side.
    wheel = EnemyWheel::make(this, ModelCollection::ENEMY_FINA_BODY, x, y, std::string(Flag::PLAYER));
    wheel->allowContacts = true;
    wheel->tag = int32_t(Kind::NPC_WHEEL);
    wheel->group = Kind::GROUP_PLAYER;
    // The joint needs both bodies, so it follows the base create and the wheel. It throws when the
    // walker's model has no part of this name.
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);
    brain->reset();
    switchAnimation(ANIMATION_STAND);
    smoothing = false;
    if (VorG::console)
        VorG::console->registerCommand(COMMAND, [this](const std::vector<std::string>& args) {
            // Without an argument the route stays as it is; arguments after the first are ignored.
            if (args.empty()) return;
            VorG::log("set target: " + args[0]);
            way.setWayPoint(args[0]);
        });
}

void BasicNpc::kill() {
    if (VorG::console) VorG::console->unregister(COMMAND);
    // The wheel goes back to the ordinary enemy wheel tag while the pointer is still at hand,
    // before the base kill deals with the wheel.
    if (wheel) wheel->tag = int32_t(Kind::ENEMY_WHEEL);
    BasicEnemy::kill(); // brain, wheel, joint, the alias's registration
    Universe* u = _universe ? _universe : G::universe;
    // Leaving the group comes last, after the steps that still use the walker's members.
    if (u) u->objectsGroup.remove(this);
}

void BasicNpc::makeDeadBody() {
    if (dead) kill();
}

void BasicNpc::update() {
    if (dead && exists) makeDeadBody();
    if (!exists) return;
    if (brain) brain->update();
    // The brain may have killed the walker during its update, and a killed one must not be moved.
    if (!exists) return;
    // This call goes straight to BasicObject and passes over BasicEnemy's version: conveyor
    // carriage and the body's own update are what run here.
    BasicObject::update();
}

void BasicNpc::switchAnimation(const std::string& key, bool force) {
    BasicEnemy::switchAnimation(key + std::to_string(variety), force);
}

void BasicNpc::setAlias(const std::string& value) {
    BasicEnemy::setAlias(value);
    way.resumeRoute(value);
}

void BasicNpc::setWayPoint(const std::string& alias) {
    way.setWayPoint(alias);
}

void BasicNpc::activateSpecialAbility() {
    kill();
}

// --- Perception ---

void BasicNpc::look() {
    VorCondition& conditions = brain->conditions;
    const double t = now();
    BasicObject* found = nullptr;
    getObjectsAround(VISION_RADIUS);
    for (const Seen& seen : _visionList) {
        BasicObject* o = seen.object;
        if (!isEnemyGroup(o->group)) continue;
        const VorPoint at(o->x, o->y);
        // The sight line starts from the side of the walker that faces the object. What the line
        // returns becomes the target, so it can be a different enemy from the one in the list, and
        // a friend or nothing in the way leaves the search going.
        BasicObject* hit = seeToPoint(&at, o->x < x ? -visionOffset : visionOffset);
        if (hit && isEnemyGroup(hit->group)) {
            found = hit;
            break;
        }
    }
    if (found && !targetToAttack) {
        targetToAttack = found;
        setDir(found->x < x ? DIR_LEFT : DIR_RIGHT);
        conditions.add(Condition::SEE_ENEMY);
        _alertTime = t;
        _isAlert = true;
    }
    // The alert time is set when a target is taken, not while it stays in view. After
    // alertInterval the target is therefore dropped even if still visible, and a later look can
    // take it again.
    if (_isAlert && t - _alertTime > alertInterval) {
        targetToAttack = nullptr;
        _isAlert = false;
    }
}

void BasicNpc::sense() {
    VorCondition& conditions = brain->conditions;
    BasicObject* melee = nullptr;
    int32_t best = 0;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        // Objects behind the walker are skipped. One at exactly the same x counts as behind for
        // either direction.
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        if (isEnemyGroup(o->group) && canAttack(o)) {
            const int32_t priority = dynamic_cast<BasicEnemy*>(o) ? 100 : 0;
            // The lower number wins and a tie keeps the first found. With a BasicEnemy (100) and
            // then another hostile object (0) in reach, the second replaces the first.
            if (!melee || priority < best) {
                melee = o;
                best = priority;
            }
        }
        way.breakable(o, conditions);
        // An object at about the walker's own height blocks the way, and a jump is suggested just
        // when the wheel touches something. A pull-out platform blocks at other heights too.
        if (std::abs(y - o->y) < obstacleOffset) {
            conditions.add(Condition::OBSTACLE);
            if (wheel && wheel->numContacts > 0) conditions.add(Condition::JUMP);
        } else if (uint32_t(o->tag) == Kind::VPULLOUT_PLATFORM) {
            conditions.add(Condition::OBSTACLE);
        }
    }
    if (melee) {
        // An enemy within striking reach replaces the target that look chose from a distance.
        targetToAttack = melee;
        conditions.add(Condition::CAN_ATTACK);
        conditions.add(Condition::SEE_ENEMY);
    }
}

void BasicNpc::getConditions() {
    if (!brain) return;
    VorCondition& c = brain->conditions;
    c.clear();
    // A vanished target is dropped before look, which takes a new one just when there is none.
    if (targetToAttack && !targetToAttack->exists) targetToAttack = nullptr;
    look();
    way.replan(false, nullptr);
    if (!_senseObjects.empty())
        sense();
    else
        c.add(Condition::STAND);
    way.holdDown();
    way.walkConditions(c, false);
    const bool ground = wheel && wheel->numContacts > 0;
    // Positive y points down: sinking faster than FALL_SPEED with no wheel contact counts as
    // falling.
    if (hasBody() && getVelocity().y > FALL_SPEED && !ground) c.add(Condition::FALL);
    // Both records are cleared after their last reader, so the next call judges by contacts
    // reported since this one. Clearing them earlier would hide obstacles and the ground from the
    // steps above.
    _senseObjects.clear();
    if (wheel) wheel->numContacts = 0;
}

// --- Damage (all of it delayed: the next update removes a dead walker) ---

void BasicNpc::addContact(const VorContact& c) {
    // The base contact rules are not called, so dust and death by soft wheel do not apply here. A
    // speed of exactly 200 is survived, 201 is deadly.
    if (health > SAFE_HEALTH || dead) return;
    auto* other = dynamic_cast<BasicObject*>(c.collider == this ? c.collidee : c.collider);
    if (!other || !isCar(uint32_t(other->tag)) || !(c.velocity.length() > VEHICLE_SPEED)) return;
    markDead(c.position, other->getVelocity());
    EffectExplosion::make(EffectExplosion::BLOW, c.position.x, c.position.y, 0, VorMath::random() < 0.5 ? -1 : 1);
}

void BasicNpc::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (bullet) hurt(bullet->damage, point, bullet->speed, bullet->byPlayer);
}

bool BasicNpc::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    health -= amount;
    // With health 1 a blow of 1 leaves 0 and kills, while a blow of 0.5 leaves 0.5 and just pushes
    // the body. A walker already dead keeps its first hit point and force.
    if (health <= 0) {
        if (!dead) {
            _byPlayer = byPlayer;
            markDead(point, VorPoint(force.x * BasicCreature::BLOW_FACTOR, force.y * BasicCreature::BLOW_FACTOR));
        }
    } else if (hasBody()) {
        applyImpulse(force, &point);
    }
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        // The sparks fly upwards and towards the side the walker faces.
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::YELLOW : EffectSpark::ORANGE, x, y, 0, 1, &v);
    }
    return true;
}

bool BasicNpc::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    if (dead || !source) return false;
    const double d = std::hypot(x - source->x, y - source->y);
    return hurt(BasicCreature::blastDamage(source, d), point,
                VorPoint(impulse.x * BasicCreature::BLAST_FACTOR, impulse.y * BasicCreature::BLAST_FACTOR), byPlayer);
}
