/*
 * Runs a walker whose look is picked by a composed clip key and whose head is a separate proxy
 * part that reports its end through a callback. make sets the facing, place and helmet flag, then
 * create draws the colour and hangs either the helmet or the head-shot zone. The callbacks store
 * the hit in _hitPoint and _hitForce; update then spends it on the loose helmet, or makeDeadBody
 * turns the death into a ragdoll. Zombies are pooled, so create has to reset what an earlier life
 * left.
 */
#include "game/objects/EnemyZombie.h"

#include "game/ai/ZombieAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/PartOf.h"
#include "game/objects/ZombiePart.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

EnemyZombie::EnemyZombie() {
    InstanceCount::constructed("EnemyZombie");
    tag = int32_t(Kind::ENEMY_ZOMBIE);
    group = Kind::GROUP_ZOMBIE;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_ZOMBIE_BODY);
    layer = Universe::LAYER_OBJECTS;
    // Indexed by colour, then helmet, then action: the loop below stores art[1][1][0] under
    // ANIMATION_STAND + "_armor1". switchAnimation builds the same keys, so the two must change
    // together.
    const char* art[3][2][3] = {
        {{Art::ZOMBIE_BLUE_STAND, Art::ZOMBIE_BLUE_WALK, Art::ZOMBIE_BLUE_ATTACK},
         {Art::ZOMBIE_ARMOR_BLUE_STAND, Art::ZOMBIE_ARMOR_BLUE_WALK, Art::ZOMBIE_ARMOR_BLUE_ATTACK}},
        {{Art::ZOMBIE_GREEN_STAND, Art::ZOMBIE_GREEN_WALK, Art::ZOMBIE_GREEN_ATTACK},
         {Art::ZOMBIE_ARMOR_GREEN_STAND, Art::ZOMBIE_ARMOR_GREEN_WALK, Art::ZOMBIE_ARMOR_GREEN_ATTACK}},
        {{Art::ZOMBIE_ORANGE_STAND, Art::ZOMBIE_ORANGE_WALK, Art::ZOMBIE_ORANGE_ATTACK},
         {Art::ZOMBIE_ARMOR_ORANGE_STAND, Art::ZOMBIE_ARMOR_ORANGE_WALK, Art::ZOMBIE_ARMOR_ORANGE_ATTACK}}};
    const char* keys[3] = {ANIMATION_STAND, ANIMATION_MOVE, ANIMATION_ATTACK};
    for (int c = 0; c < 3; ++c)
        for (int armor = 0; armor < 2; ++armor)
            for (int k = 0; k < 3; ++k)
                addAnimFromCache(art[c][armor][k],
                                 std::string(keys[k]) + (armor ? "_armor" : "") + std::to_string(c));
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0"); // not the override: no life yet
    animSpeed = G::getAnimSpeed(defAnimationSpeed);
    brain = std::make_unique<ZombieAI>(this);
    movementSpeed = 8;
    meleeAttackStartFrame = 14;
    // With scale.x 1 the zombie faces left, so negative x is in front: the points run from (10,
    // -28), behind and above the centre, to (-32, 11), in front and below it.
    meleeAttackPoints = {{10, -28}, {-9, -27}, {-24, -20}, {-32, -6}, {-32, 11}};
    attackSoundName = "attack_zombie";
}

EnemyZombie::~EnemyZombie() = default;

std::string EnemyZombie::getStat() {
    return InstanceCount::getStat("EnemyZombie");
}

EnemyZombie* EnemyZombie::make(double px, double py, int32_t facing, bool helmet) {
    Universe* u = G::universe;
    EnemyZombie* z = takeOrMake<EnemyZombie>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_ZOMBIE));
    z->scale.x = facing < 0 ? -1 : 1;
    z->setPosition(px, py);
    // Has to come before create, which picks the head proxy by this flag; a pooled zombie may
    // still carry the value of its last life.
    z->setIsHelmet(helmet);
    z->create();
    return z;
}

void EnemyZombie::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    _varietyColor = uint32_t(VorMath::randomRangeInt(0, 2));
    _makeHelmet = false;
    _helmet = nullptr;
    _headShotTrigger = nullptr;
    if (_isHelmet) {
        _helmet = makeProxy(Kind::ENEMY_ZOMBIE_HELMET, "helmet", "helmetJoint", armor, Kind::GROUP_UNKNOWN);
        _helmet->onCallback = [this](PartOf* p) { onHelmetDie(p); };
        headTrigger = _helmet;
    } else {
        _headShotTrigger = makeProxy(Kind::ENEMY_ZOMBIE_TRIGGER, "headshot", "jointHeadshot", HEAD_SHOT_HEALTH, group);
        _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
        headTrigger = _headShotTrigger;
    }
    _isHeadShot = false;
    makeFoot();
    brain->reset();
    smoothing = false;
}

void EnemyZombie::switchAnimation(const std::string& key, bool force) {
    _curAnimKey = key;
    BasicEnemy::switchAnimation(key + (_isHelmet ? "_armor" : "") + std::to_string(_varietyColor), force);
}

void EnemyZombie::onHelmetDie(PartOf* part) {
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * HELMET_FORCE, part->hitForce().y * HELMET_FORCE);
    _makeHelmet = true;
    // Cleared before switchAnimation runs, because the "_armor" part of the key depends on it.
    _isHelmet = false;
    _helmet = nullptr;
    headTrigger = nullptr; // the proxy kills itself; this life has no head-shot zone
    // The clip changes but the motion must not restart: a swing at frame 10 goes on from frame 10
    // of the bare-headed clip.
    const double frame = currentFrame;
    switchAnimation(_curAnimKey, true);
    currentFrame = frame;
    gotoFrame(frame);
}

// Marks the death and leaves the ragdoll to makeDeadBody. A zombie that is already dead returns at
// once, so the hit recorded for its ragdoll is not overwritten.
void EnemyZombie::onHeadShot(PartOf* part) {
    if (dead) return;
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    headTrigger = nullptr; // the proxy kills itself
    throwHeadShotParticles();
    _byPlayer = part->byPlayer;
    health = 0;
    dead = true;
}

void EnemyZombie::update() {
    if (!dead && !_isHelmet && _makeHelmet) {
        ZombiePart* piece = ZombiePart::makeSingle(ZombiePart::HELMET, _varietyColor, x, y, int32_t(scale.x));
        piece->applyImpulse(_hitForce, &_hitPoint);
        _makeHelmet = false;
    }
    BasicEnemy::update();
}

void EnemyZombie::getConditions() {
    walkerConditions();
}

void EnemyZombie::kill() {
    _helmet = nullptr;
    _headShotTrigger = nullptr;
    BasicEnemy::kill(); // the head proxy of this life (helmet or zone), brain, wheel, joint
}

void EnemyZombie::makeDeadBody() {
    if (!dead) return;
    // kill runs before the ragdoll is built, yet x, y, the colour and _isHeadShot are read after
    // it, so kill has to leave them as they are.
    const bool helmetOn = _isHelmet;
    kill();
    const std::vector<BasicObject*> pieces =
        ZombiePart::make(_varietyColor, x, y - 5, int32_t(scale.x), helmetOn, _isHeadShot);
    pushRagdoll(pieces, _isHeadShot);
    if (_isHeadShot)
        reportHeadShot("headshot_zombie", pieces[0]);
    else
        reportKill("kill_zombie", pieces.size() > 1 ? pieces[1] : pieces[0]);
}
