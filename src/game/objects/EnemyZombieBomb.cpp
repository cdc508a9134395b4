/*
 * Drives a zombie with only stand and walk clips, whose death has two outcomes chosen by
 * isExplosion. update handles the death first, then the brain, and stops as soon as the zombie no
 * longer exists. makeDeadBody builds the ragdoll and keeps its first piece in _tmpBody; explosion
 * passes that piece to the blast, so it has to be called after makeDeadBody.
 */
#include "game/objects/EnemyZombieBomb.h"

#include "game/ai/ZombieBombAI.h"
#include "game/core/Art.h"
#include "game/core/Earthquake.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/ZombieBomb.h"
#include "game/objects/ZombieBombPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

EnemyZombieBomb::EnemyZombieBomb() {
    InstanceCount::constructed("EnemyZombieBomb");
    tag = int32_t(Kind::ENEMY_ZOMBIE_BOMB);
    group = Kind::GROUP_ZOMBIE;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_ZOMBIE_BOMB_BODY);
    layer = Universe::LAYER_OBJECTS;
    const char* art[3][2] = {{Art::ZOMBIE_BOMB_BLUE_STAND, Art::ZOMBIE_BOMB_BLUE_WALK},
                             {Art::ZOMBIE_BOMB_GREEN_STAND, Art::ZOMBIE_BOMB_GREEN_WALK},
                             {Art::ZOMBIE_BOMB_ORANGE_STAND, Art::ZOMBIE_BOMB_ORANGE_WALK}};
    // Keys are the action plus the colour digit, such as ANIMATION_MOVE + "2" for orange, which is
    // the form switchAnimation asks for.
    for (int c = 0; c < 3; ++c) {
        addAnimFromCache(art[c][0], std::string(ANIMATION_STAND) + std::to_string(c));
        addAnimFromCache(art[c][1], std::string(ANIMATION_MOVE) + std::to_string(c));
    }
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0"); // not the override: no life yet
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<ZombieBombAI>(this);
    movementSpeed = 8;
}

EnemyZombieBomb::~EnemyZombieBomb() = default;

std::string EnemyZombieBomb::getStat() {
    return InstanceCount::getStat("EnemyZombieBomb");
}

EnemyZombieBomb* EnemyZombieBomb::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyZombieBomb* z =
        takeOrMake<EnemyZombieBomb>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_ZOMBIE_BOMB));
    z->scale.x = facing < 0 ? -1 : 1;
    z->setPosition(px, py);
    z->create();
    return z;
}

void EnemyZombieBomb::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    _varietyColor = uint32_t(VorMath::randomRangeInt(0, 2));
    makeFoot();
    brain->reset();
    _fireEffect = DynamicFireEffect::make(x, y, 4, 4);
    _fireEffect->kind = DynamicFireEffect::TINY_FIRE;
    _fireEffect->target = this;
    _fireEffect->offset.setPoint(-2, -9);
    _fireEffect->action();
    isExplosion = false;
    // Neither 1 nor -1, so the first update that gets past the brain sets the flame's offset: at
    // scale.x -1 it moves from (-2, -9) to (2, -9).
    _oldScale = 0;
    _tmpBody = nullptr;
    smoothing = false;
}

void EnemyZombieBomb::switchAnimation(const std::string& key, bool force) {
    BasicEnemy::switchAnimation(key + std::to_string(_varietyColor), force);
}

void EnemyZombieBomb::update() {
    if (dead && exists) makeDeadBody();
    if (!exists) return;
    if (brain) brain->update();
    if (!exists) return; // it blew itself up in its brain: the body is gone
    if (scale.x != _oldScale) {
        if (_fireEffect) _fireEffect->offset.setPoint(-2 * scale.x, -9);
        _oldScale = scale.x;
    }
    // Goes straight to BasicObject, as the death and the brain step have already been handled
    // above.
    BasicObject::update();
}

void EnemyZombieBomb::getConditions() {
    walkerConditions();
}

void EnemyZombieBomb::kill() {
    BasicEnemy::kill(); // brain, wheel, joint, the registry; the flame stays for makeDeadBody
}

void EnemyZombieBomb::makeDeadBody() {
    if (!dead) return;
    kill();
    const std::vector<BasicObject*> pieces =
        ZombieBombPart::make(_varietyColor, x, y - 5, int32_t(scale.x), !isExplosion);
    pushRagdoll(pieces, true);
    _tmpBody = pieces.empty() ? nullptr : pieces[0];
    if (_fireEffect) {
        // create lit the flame with the same action call, so here it is made only while the flame
        // still emits. The target is dropped before the effect is killed, so the effect does not
        // keep pointing at a zombie that can be reused for another life.
        if (_fireEffect->isEmitting()) _fireEffect->action();
        _fireEffect->target = nullptr;
        _fireEffect->kill();
        _fireEffect = nullptr;
    }
    reportKill("", nullptr);
}

void EnemyZombieBomb::explosion() {
    ZombieBomb::blast(_tmpBody, power, this);
    if (VorG::sound) VorG::sound->play(Media::EXPLOSION_BOMB, this);
    if (Universe* u = G::universe) {
        if (u->earthquake) u->earthquake->make(2);
        u->motiExplosion();
    }
    // Dropped after use, so that no pointer to a piece of this ragdoll outlasts the blast.
    _tmpBody = nullptr;
}
