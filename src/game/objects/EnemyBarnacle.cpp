/*
 * Runs a fixed creature that senses prey, shoots a tongue at it and reels it in. Each update lets
 * the brain think, then updates the body, then moves the tongue's tip and last stretches the
 * middle to its end. The stages are linked by _midsectionTarget: the flying tip after fire, the
 * prey's bead once makeHook has succeeded, null at rest. A torn tongue only sets dead; the
 * following update turns that into kill and pieces. Both fireEnd and kill go through destroyHook,
 * which unfreezes a held hero.
 */
#include "game/objects/EnemyBarnacle.h"

#include "game/ai/BarnacleAI.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BarnaclePart.h"
#include "game/objects/BarnacleTongue.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorRayHit.h"

#include <cmath>

namespace {

// The hero behind a prey: the hero himself or the owner of his foot wheel.
Player* heroOf(BasicObject* o) {
    // The tip may meet the foot wheel instead of the hero, and both must lead to the same Player.
    // Anything else gives null, which makeHook takes as nobody to freeze.
    if (auto* p = dynamic_cast<Player*>(o)) return p;
    if (auto* w = dynamic_cast<PlayerWheel*>(o)) return dynamic_cast<Player*>(w->parent);
    return nullptr;
}

} // namespace

EnemyBarnacle::EnemyBarnacle() {
    InstanceCount::constructed("EnemyBarnacle");
    tag = int32_t(Kind::ENEMY_BARNACLE);
    group = Kind::GROUP_BARNACLE;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_BARNACLE_BODY);
    layer = Universe::LAYER_FG_OBJECTS;
    addAnimFromCache(Art::BARNACLE_STAND, ANIMATION_STAND, true);
    addAnimFromCache(Art::BARNACLE_ATTACK, ANIMATION_ATTACK);
    addAnimFromCache(Art::BARNACLE_SUCK, ANIMATION_ATTACK_SECOND);
    addAnimFromCache(Art::BARNACLE_TO_STAND, "end_attack");
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<BarnacleAI>(this);

    // Tip and middle share one art: the tip stands on frame 1, the middle on frame 2, which
    // updateMidsection stretches. Both start killed, so update and render skip them until fire
    // resets them.
    _tongue = std::make_unique<VorSprite>();
    _tongue->addAnimFromCache(Art::BARNACLE_TONGUE, "def", true);
    _tongue->gotoAndStop(1);
    _tongue->kill();
    _midsection = std::make_unique<VorSprite>();
    _midsection->addAnimFromCache(Art::BARNACLE_TONGUE, "def", true);
    _midsection->gotoAndStop(2);
    _midsection->smoothing = true;
    _midsection->kill();
}

EnemyBarnacle::~EnemyBarnacle() = default;

std::string EnemyBarnacle::getStat() {
    return InstanceCount::getStat("EnemyBarnacle");
}

EnemyBarnacle* EnemyBarnacle::make(double px, double py) {
    Universe* u = G::universe;
    EnemyBarnacle* b = recycleIn<EnemyBarnacle>(u ? &u->fgObjectsGroup : nullptr);
    b->setPosition(px, py);
    b->create();
    return b;
}

// A recycled barnacle still carries the state of its last attack, so the hook list, bite clock,
// cancel flag and tongue are put back here. A field added for the attack needs its reset here too.
void EnemyBarnacle::create() {
    setShapes(makeShapesFrom({"body", "body01", "body02", "body03", "body04", "sensor"}));
    setCanMove(false);
    setCanRotate(false);
    angle = 0;
    BasicEnemy::create();
    scaleHealth();
    _hookParts.clear();
    _eatInterval = 0;
    _fireCanceled = false;
    // -1 means no distance measured yet, so the first check in updateTongue cannot mistake it for
    // a tip that moves away.
    _prevDistance = -1;
    _midsectionTarget = nullptr;
    _tongue->kill();
    _midsection->kill();
    brain->reset();
    repeat = true;
    switchAnimation(ANIMATION_STAND, true);
    play();
}

// Death comes first, so a barnacle flagged dead during the previous update is taken apart before
// its brain runs again. The exists test after it ends the update for an object that has left the
// world.
void EnemyBarnacle::update() {
    if (dead && exists) makeDeadBody();
    if (!exists) return;
    if (brain) brain->update();
    BasicObject::update();
    // The velocity is in pixels an update and is added with no collision test; hits are found in
    // updateTongue. The middle is placed after this move so that it ends at the tip's new
    // position.
    if (_tongue->exists) _tongue->setPosition(_tongue->x + _tongueVelocity.x, _tongue->y + _tongueVelocity.y);
    if (_midsection->exists) updateMidsection();
}

void EnemyBarnacle::render() {
    if (_tongue->exists && _tongue->visible) _tongue->render();
    if (_midsection->exists && _midsection->visible) _midsection->render();
    BasicObject::render();
}

// The sensed objects are emptied after the bite check, even when the bite clock has not run out,
// so a bite reaches only what was reported since the previous think.
void EnemyBarnacle::getConditions() {
    vision();
    updateSensor();
    _senseObjects.clear();
}

// The angle window is not symmetrical about straight down. Prey 150 pixels to the left and 200
// below is 250 away at about 127 degrees and passes; the same offset to the right gives about 53
// degrees and fails.
bool EnemyBarnacle::isCanAttack(const BasicObject* o) const {
    if (!o) return false;
    const double a = VorMath::getAngleDeg(x, y, o->x, o->y);
    return VorMath::distance(x, y, o->x, o->y) < REACH && a > MIN_ANGLE && a < MAX_ANGLE;
}

// Returns the first foreign object on the line, which need not be the one the point belongs to.
// Null means nothing was hit, the hit body is no BasicObject, or the tries ran out.
BasicObject* EnemyBarnacle::seeToPoint(const VorPoint* point, double offsetX, double offsetY) {
    if (!point || !VorG::physics) return nullptr;
    VorPoint from(x + offsetX, y + offsetY);
    const double length = VorMath::distance(from.x, from.y, point->x, point->y);
    if (length <= 0) return nullptr;
    // Half a pixel along the line. Restarting exactly at the hit point could find the same own
    // shape again. The length check above keeps this from dividing by zero.
    const VorPoint step((point->x - from.x) / length * 0.5, (point->y - from.y) / length * 0.5);
    // A few shapes of its own may lie on the way: look on past each of them.
    for (int i = 0; i < 8; ++i) {
        VorRayHit hit;
        if (!VorG::physics->rayCast(from, *point, &hit)) return nullptr;
        if (hit.body != this) return dynamic_cast<BasicObject*>(hit.body);
        from.setPoint(hit.point.x + step.x, hit.point.y + step.y);
        // Nothing is left to look at once the start has come within half a pixel of the point.
        if (VorMath::distance(from.x, from.y, point->x, point->y) <= 0.5) return nullptr;
    }
    return nullptr;
}

// Targets are picked only in the standing state, so an attack under way keeps the prey it has.
void EnemyBarnacle::vision() {
    if (!brain || brain->state != State::STAND) return;
    getObjectsAround(VISION_RADIUS);
    for (const Seen& seen : _visionList) {
        BasicObject* o = seen.object;
        if (!isEnemyGroup(o->group)) continue;
        const VorPoint at(o->x, o->y);
        BasicObject* hit = seeToPoint(&at, 0, MOUTH);
        // The ray is aimed at the seen object's centre, but what it hits is tested for group and
        // reach and becomes the target. A hostile standing in front of the seen one is therefore
        // taken instead.
        if (!hit || !isEnemyGroup(hit->group) || !isCanAttack(hit)) continue;
        setDir(o->x < x ? DIR_LEFT : DIR_RIGHT);
        brain->conditions.add(Condition::SEE_ENEMY);
        targetToAttack = hit;
        break;
    }
}

// Lets go of a lost target first, then runs the bite clock. The clock restarts even when the mouth
// was empty, so prey that arrives just after a check waits up to ten thinks.
void EnemyBarnacle::updateSensor() {
    // A prey that died (or left the world) is let go; nothing else this think.
    if (targetToAttack && (targetToAttack->dead || !targetToAttack->exists)) {
        targetToAttack = nullptr;
        return;
    }
    if (_eatInterval > 0) {
        --_eatInterval;
        return;
    }
    const VorPoint mouth(x, y + MOUTH);
    for (BasicObject* o : _senseObjects) {
        if (!o->exists || !(isEnemyGroup(o->group) || o->group == Kind::GROUP_BREAKABLE)) continue;
        // Zero force: the bite does damage at the mouth without pushing the prey.
        o->blow(VorPoint(0, 0), mouth, damage);
        if (VorG::sound) VorG::sound->play("attack_barnacle", this);
    }
    _eatInterval = EAT_INTERVAL;
}

// Aims once, at where the target is now; the tongue does not follow a prey that moves. Tip,
// middle, cancel flag and distance are all reset together because updateTongue and
// updateMidsection read them as one shot.
void EnemyBarnacle::fire() {
    if (!targetToAttack) return;
    const double a = VorMath::getAngle(x, y, targetToAttack->x, targetToAttack->y);
    _tongueVelocity.setPoint(TONGUE_SPEED * std::cos(a), TONGUE_SPEED * std::sin(a));
    _tongue->reset(x, y + TONGUE_START);
    _midsection->reset(x, y);
    _midsectionTarget = _tongue.get();
    _tongueTarget.setPoint(targetToAttack->x, targetToAttack->y);
    _fireCanceled = false;
    _prevDistance = -1;
    EffectFlash::make(EffectFlash::GREEN, x, y + TONGUE_START);
    EffectShot::make(EffectShot::SHOT_TOXIC, x, y + TONGUE_START, a * 180 / M_PI, 1);
    if (VorG::sound) VorG::sound->play("fire_barnacle", this);
}

// Tests only the single point at the tip, then checks whether the shot has gone past its aim. The
// first fitting object ends the search and becomes the target, even if another one was aimed at.
void EnemyBarnacle::updateTongue() {
    _under.clear();
    const VorPoint tip(_tongue->x, _tongue->y);
    if (VorG::physics) VorG::physics->getObjectsUnderPoint(tip, _under);
    for (VorBody* b : _under) {
        auto* o = dynamic_cast<BasicObject*>(b);
        if (!o || uint32_t(o->tag) == Kind::ROCK) continue;
        if (!(isEnemyGroup(o->group) || o->group == Kind::GROUP_BREAKABLE)) continue;
        targetToAttack = o;
        _under.clear();
        if (dynamic_cast<BasicEnemy*>(o))
            makeHook(o->x, o->y);
        else
            makeHook(tip.x, tip.y);
        // The tip goes only after makeHook, which uses its velocity as the force of the blow. From
        // here the beads carry the tongue's end.
        _tongue->kill();
        repeat = true;
        switchAnimation(ANIMATION_ATTACK_SECOND);
        play();
        return;
    }
    _under.clear();
    const double d = VorMath::distance(tip.x, tip.y, _tongueTarget.x, _tongueTarget.y);
    // A growing distance means the tip has passed the aim point. With 30 pixels an update it may
    // measure 40, 10 and then 20; the step from 10 to 20 turns it back.
    if (_prevDistance != -1 && d > _prevDistance) fireCancel(tip.x, tip.y);
    _prevDistance = d;
}

// Only redirects the tongue and raises the flag; the sprites stay until fireEnd. The pair (-1, -1)
// stands for no point given, in which case the middle's current end is used.
void EnemyBarnacle::fireCancel(double px, double py) {
    if (px == -1 && py == -1 && _midsectionTarget) {
        px = _midsectionTarget->x;
        py = _midsectionTarget->y;
    }
    const double b = VorMath::getAngle(px, py, x, y);
    _tongueTarget.setPoint(x, y);
    _tongueVelocity.setPoint(RETURN_SPEED * std::cos(b), RETURN_SPEED * std::sin(b));
    _fireCanceled = true;
    repeat = true;
    switchAnimation(ANIMATION_ATTACK_SECOND);
    play();
}

// The blow is struck before any joint is built, because it may kill the prey. In that case the
// target is dropped and no bead is made, so nothing is jointed to a dead object.
void EnemyBarnacle::makeHook(double hx, double hy) {
    BasicObject* prey = targetToAttack;
    if (!prey) return;
    prey->blow(_tongueVelocity, VorPoint(hx, hy), damage);
    playHitSound(prey);
    if (!prey->exists || prey->dead) {
        targetToAttack = nullptr;
        return;
    }
    BarnacleTongue* a = BarnacleTongue::make(hx, hy);
    a->addRevolute(a, prey, VorPoint(hx, hy));
    _midsectionTarget = a;
    _hookParts.push_back(a);
    BarnacleTongue* b = BarnacleTongue::make(x, y);
    b->addRevolute(b, this, VorPoint(x, y), true, TURN_LIMIT, 0);
    _hookParts.push_back(b);
    const double g = VorMath::getAngle(x, y, prey->x, prey->y);
    // The sliding axis points from the barnacle to the prey and the motor speed is negative, so
    // the prey's bead is drawn back along it. Turning the axis round without changing the sign
    // would push the prey away.
    b->addPrismatic(b, a, VorPoint(hx, hy), VorPoint(std::cos(g), std::sin(g)), PULL_SPEED, PULL_FORCE);
    if (Player* hero = heroOf(prey)) {
        // The hero is remembered apart from targetToAttack, since updateSensor may clear the
        // target while he is still frozen.
        hero->freeze();
        _frozen = hero;
    }
}

// Kinds not listed leave the id null and make no sound.
void EnemyBarnacle::playHitSound(const BasicObject* o) {
    const char* id = nullptr;
    switch (uint32_t(o->tag)) {
    case Kind::ENEMY_ZOMBIE:
    case Kind::ENEMY_ZOMBIE_BOMB:
    case Kind::ENEMY_HULK:
    case Kind::ENEMY_MUTANT:
    case Kind::ENEMY_SPIDER:
    case Kind::ENEMY_SPIDER_SHOOTER:
    case Kind::ENEMY_SPIDER_MINI:
        id = "hit_zombie";
        break;
    case Kind::PLAYER:
        id = "hit_meat";
        break;
    case Kind::ENEMY_ROBOT:
    case Kind::ENEMY_ROBOT_SHOOTER:
        id = "hit_robot";
        break;
    case Kind::BARREL:
        id = "hit_metal";
        break;
    case Kind::BOX_BIG:
    case Kind::BOX_SMALL:
    case Kind::WOOD:
        id = "hit_wood";
        break;
    case Kind::ENEMY_SKELETON:
        id = "hit_skeleton";
        break;
    default:
        break;
    }
    if (id && VorG::sound) VorG::sound->play(id, const_cast<BasicObject*>(o));
}

// Places the middle halfway between barnacle and end, turns it along that line and stretches its
// 10-pixel frame to the full length: a distance of 150 gives a scale of 15.
void EnemyBarnacle::updateMidsection() {
    if (!_midsectionTarget) return;
    const double ex = _midsectionTarget->x, ey = _midsectionTarget->y;
    const double d = VorMath::distance(x, y, ex, ey);
    const double g = VorMath::getAngleDeg(x, y, ex, ey);
    _midsection->setPosition((x + ex) / 2, (y + ey) / 2);
    _midsection->angle = g;
    _midsection->scale.x = d / SEGMENT;
    if (_midsectionTarget == _tongue.get()) _tongue->angle = g;
    if (d > TEAR_LENGTH && !dead) {
        // The tongue is torn off: the barnacle dies of it, credited to nobody.
        _byPlayer = false;
        _hitPoint.setPoint(x, y);
        // No force, so the trunk gets no push in makeDeadBody when the tongue tears.
        _hitForce.setPoint(0, 0);
        dead = true;
    }
}

void EnemyBarnacle::freeHero() {
    if (_frozen) _frozen->unfreeze();
    _frozen = nullptr;
}

// May be called with no hook at all: the hero pointer is then null and the list empty. Beads
// already gone are skipped, and the middle falls back to the tip if that is still flying.
void EnemyBarnacle::destroyHook() {
    freeHero();
    for (BarnacleTongue* t : _hookParts)
        if (t->exists) t->kill();
    _hookParts.clear();
    _midsectionTarget = _tongue->exists ? _tongue.get() : nullptr;
}

// The target of the middle is cleared last, because destroyHook may have pointed it at the tip
// that is killed here.
void EnemyBarnacle::fireEnd() {
    destroyHook();
    repeat = true;
    switchAnimation(ANIMATION_STAND);
    gotoAndPlay(1);
    _midsection->kill();
    _tongue->kill();
    _midsectionTarget = nullptr;
}

void EnemyBarnacle::kill() {
    destroyHook();
    _tongue->kill();
    _midsection->kill();
    _midsectionTarget = nullptr;
    BasicEnemy::kill();
}

// kill runs before the pieces are made, so the hook and a frozen hero are released first. Piece 1
// takes the push; with fewer than two pieces there is none, and reportKill gets null.
void EnemyBarnacle::makeDeadBody() {
    if (!dead) return;
    kill();
    const std::vector<BasicObject*> pieces = BarnaclePart::make(x, y);
    BasicObject* body = pieces.size() > 1 ? pieces[1] : nullptr;
    if (body && body->hasBody())
        body->applyImpulse(VorPoint(_hitForce.x * TRUNK_FACTOR, _hitForce.y * TRUNK_FACTOR), &_hitPoint);
    EffectExplosion::make(G::greenBlood ? EffectExplosion::TOXIC_SMALL : EffectExplosion::BLOOD_SMALL, x,
                          y + 24, 0, 1);
    reportKill("kill_barnacle", body);
}
