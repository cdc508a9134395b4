/*
 * Builds a walking melee enemy from a body, a foot wheel and proxies for helmet, shields and
 * head-shot zone, and takes it apart again. make() sets variety, facing and position before
 * create() reads them. When a proxy dies, its callback only records the hit and changes flags;
 * loose pieces come from a later update(), and the ragdoll from makeDeadBody() once dead is set.
 * The variety and the two armour flags must agree, since the variety digit picks the animation
 * while the flags steer shields and pieces.
 */
#include "game/objects/EnemySkeleton.h"

#include "game/ai/SkeletonAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/SkeletonPart.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/physics/VorShape.h"

#include <stdexcept>

EnemySkeleton::EnemySkeleton() {
    InstanceCount::constructed("EnemySkeleton");
    tag = int32_t(Kind::ENEMY_SKELETON);
    group = Kind::GROUP_SKELETON;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_SKELETON_BODY);
    layer = Universe::LAYER_OBJECTS;
    // Row v holds the art of variety v, so the rows must stay in the order BASIC, SHEILD, HELMET,
    // ARMORED. The loop stores each entry under its key plus the digit: row 2, column 1 becomes
    // ANIMATION_MOVE followed by "2", the name switchAnimation() builds for a walking skeleton
    // with only a helmet.
    const char* art[4][3] = {
        {Art::SKELETON_BASIC_STAND, Art::SKELETON_BASIC_WALK, Art::SKELETON_BASIC_ATTACK},
        {Art::SKELETON_SHEILD_STAND, Art::SKELETON_SHEILD_WALK, Art::SKELETON_SHEILD_ATTACK},
        {Art::SKELETON_HELMET_STAND, Art::SKELETON_HELMET_WALK, Art::SKELETON_HELMET_ATTACK},
        {Art::SKELETON_ARMOR_STAND, Art::SKELETON_ARMOR_WALK, Art::SKELETON_ARMOR_ATTACK}};
    const char* keys[3] = {ANIMATION_STAND, ANIMATION_MOVE, ANIMATION_ATTACK};
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k)
            addAnimFromCache(art[v][k], std::string(keys[k]) + std::to_string(v));
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0"); // not the override: no life yet
    movementSpeed = 12;
    visionOffset = 20;
    meleeAttackStartFrame = 11;
    meleeAttackPoints = {{-15, 27}, {-33, 11}, {-37, -18}, {-21, -35}, {2, -40}, {13, -32}};
    attackSoundName = "attack_skeleton";
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<SkeletonAI>(this);
}

EnemySkeleton::~EnemySkeleton() = default;

std::string EnemySkeleton::getStat() {
    return InstanceCount::getStat("EnemySkeleton");
}

EnemySkeleton* EnemySkeleton::make(uint32_t kind, double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemySkeleton* s = takeOrMake<EnemySkeleton>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_SKELETON));
    // A kind out of range falls back to the bare skeleton: 7 becomes BASIC, 3 stays ARMORED. It
    // must be set before create(), which derives the armour flags from it.
    s->variety = kind > ARMORED ? BASIC : kind;
    s->scale.x = facing < 0 ? -1 : 1;
    s->setPosition(px, py);
    s->create();
    return s;
}

void EnemySkeleton::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    _isHelmet = variety == HELMET || variety == ARMORED;
    _isSheild = variety == SHEILD || variety == ARMORED;
    // A skeleton from the pool can still hold state from its last life, so pending pieces and
    // proxy pointers are cleared before new proxies are made.
    _makeHelmet = _makeSheild = false;
    _helmet = _sheildLeft = _sheildRight = nullptr;
    if (_isHelmet) {
        _helmet = makeProxy(Kind::ENEMY_SKELETON_HELMET, "helmet", "helmetJoint", armor, Kind::GROUP_UNKNOWN);
        _helmet->onCallback = [this](PartOf* p) { onHelmetDie(p); };
    }
    if (_isSheild) {
        _sheildLeft = makeProxy(Kind::ENEMY_SKELETON_SHEILD, "sheildLeft", "helmetJoint", armor, Kind::GROUP_UNKNOWN);
        _sheildRight =
            makeProxy(Kind::ENEMY_SKELETON_SHEILD, "sheildRight", "helmetJoint", armor, Kind::GROUP_UNKNOWN);
        _sheildLeft->onCallback = [this](PartOf* p) { onSheildDie(p); };
        _sheildRight->onCallback = [this](PartOf* p) { onSheildDie(p); };
    }
    _headShotTrigger =
        makeProxy(Kind::ENEMY_SKELETON_TRIGGER, "headshot", "jointHeadshot", HEAD_SHOT_HEALTH, Kind::GROUP_SKELETON);
    _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
    headTrigger = _headShotTrigger;
    _isHeadShot = false;
    makeFoot();
    wheel->tag = int32_t(Kind::ENEMY_SKELETON);
    brain->reset();
    smoothing = false;
}

void EnemySkeleton::switchAnimation(const std::string& key, bool restart) {
    _curAnimKey = key;
    BasicEnemy::switchAnimation(key + std::to_string(variety), restart);
}

void EnemySkeleton::setSensor(PartOf* p, bool sensor) {
    if (!p || !p->exists || p->shapes().empty()) return;
    // Leaving early when the first shape already has the wanted state spares a rebuild of the
    // shapes each time setDir() repeats a direction.
    if (p->shapes().front()->isSensor() == sensor) return;
    p->shapes().front()->setIsSensor(sensor);
    p->buildShapes();
}

void EnemySkeleton::setDir(int32_t value) {
    BasicEnemy::setDir(value);
    if (!_isSheild) return;
    setSensor(_sheildLeft, value != DIR_LEFT);
    setSensor(_sheildRight, value == DIR_LEFT);
}

void EnemySkeleton::updateVariety() {
    variety = _isHelmet ? (_isSheild ? ARMORED : HELMET) : (_isSheild ? SHEILD : BASIC);
}

void EnemySkeleton::switchLook() {
    if (_curAnimKey.empty()) return;
    // Has to be read before the restart below. A helmet lost at frame 9 of the attack then resumes
    // at 9 instead of replaying the swing from its beginning.
    const double frame = currentFrame;
    switchAnimation(_curAnimKey, true);
    currentFrame = frame;
    gotoFrame(frame);
}

void EnemySkeleton::onHelmetDie(PartOf* part) {
    _hitPoint = part->hitPoint();
    // Only a hundredth of the bullet's force is kept: (300, -100) waits as (3, -1) until update()
    // applies it to the loose helmet.
    _hitForce.setPoint(part->hitForce().x * ARMOR_FORCE, part->hitForce().y * ARMOR_FORCE);
    _isHelmet = false;
    _makeHelmet = true;
    _helmet = nullptr; // the proxy kills itself
    updateVariety();
    switchLook();
}

void EnemySkeleton::onSheildDie(PartOf* part) {
    // Both shields share this callback, so once the pair is gone a further call must not order a
    // second loose piece.
    if (!_isSheild) return;
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * ARMOR_FORCE, part->hitForce().y * ARMOR_FORCE);
    for (PartOf* s : {_sheildLeft, _sheildRight})
        if (s && s->exists) s->kill();
    _sheildLeft = _sheildRight = nullptr;
    _isSheild = false;
    _makeSheild = true;
    updateVariety();
    switchLook();
}

void EnemySkeleton::onHeadShot(PartOf* part) {
    // An earlier death must not be turned into a head shot. Past this guard the method only marks
    // the death; makeDeadBody() does the teardown later, needing dead set and choosing ragdoll and
    // report by _isHeadShot.
    if (dead) return;
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    headTrigger = nullptr; // the proxy kills itself
    _byPlayer = part->byPlayer;
    health = 0;
    dead = true;
}

void EnemySkeleton::update() {
    if (!dead) {
        const int32_t facing = int32_t(scale.x);
        // The else makes a shield lost in the same frame as the helmet wait: _makeSheild stays set
        // until an update() that finds no helmet pending.
        if (!_isHelmet && _makeHelmet) {
            SkeletonPart::makeSingle(SkeletonPart::HELMET, x, y, facing)->applyImpulse(_hitForce, &_hitPoint);
            _makeHelmet = false;
        } else if (!_isSheild && _makeSheild) {
            SkeletonPart::makeSingle(SkeletonPart::SHEILD, x, y, facing)->applyImpulse(_hitForce, &_hitPoint);
            _makeSheild = false;
        }
    }
    BasicEnemy::update();
}

void EnemySkeleton::getConditions() {
    walkerConditions();
}

void EnemySkeleton::kill() {
    // The loop goes over the addresses of the members, so each pointer is cleared as well as its
    // proxy killed, and a repeated kill() finds nothing left here.
    for (PartOf** p : {&_helmet, &_sheildLeft, &_sheildRight}) {
        if (*p && (*p)->exists) (*p)->kill();
        *p = nullptr;
    }
    _headShotTrigger = nullptr;
    if (wheel) wheel->tag = int32_t(Kind::ENEMY_WHEEL);
    BasicEnemy::kill();
}

void EnemySkeleton::makeDeadBody() {
    if (!dead) return;
    // Copied before kill(), so the ragdoll gets the armour worn at death whatever the teardown
    // does to the flags.
    const bool helmetOn = _isHelmet, sheildOn = _isSheild;
    kill();
    const std::vector<BasicObject*> pieces = SkeletonPart::make(x, y - 5, int32_t(scale.x), helmetOn, sheildOn, _isHeadShot);
    pushRagdoll(pieces, _isHeadShot);
    if (_isHeadShot)
        reportHeadShot("headshot_skeleton", pieces[0]);
    else
        reportKill("kill_skeleton", pieces.size() > 1 ? pieces[1] : pieces[0]);
}
