/*
 * Builds, spawns and ends the giant. The constructor sets what lasts across lives, such as art,
 * brain and tuning, while create prepares a single life, with a separate head zone joined to the
 * body. When the head zone gives way, its callback reaches onHeadShot, which stores the hit and
 * only marks the death. makeDeadBody does nothing until that mark is set, then kills the creature
 * and pushes the ragdoll with the stored hit.
 */
#include "game/objects/EnemyHulk.h"

#include "game/ai/HulkAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/HulkPart.h"
#include "game/objects/PartOf.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

#include <stdexcept>

EnemyHulk::EnemyHulk() {
    InstanceCount::constructed("EnemyHulk");
    tag = int32_t(Kind::ENEMY_HULK);
    group = Kind::GROUP_ZOMBIE;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_HULK_BODY);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::HULK_GREEN_STAND, std::string(ANIMATION_STAND) + "0");
    addAnimFromCache(Art::HULK_GREEN_WALK, std::string(ANIMATION_MOVE) + "0");
    addAnimFromCache(Art::HULK_GREEN_ATTACK_FRONT, std::string(ANIMATION_ATTACK) + "0");
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0"); // not the override: no life yet
    animSpeed = G::getAnimSpeed(defAnimationSpeed);
    brain = std::make_unique<HulkAI>(this);
    movementSpeed = 8;
    meleeAttackPoints = {{-10, 32}, {-30, 23}, {-41, 9}, {-42, -16}, {-29, -37}, {-15, -42}};
    meleeAttackStartFrame = 10;
    attackSoundName = "attack_hulk";
    deadlyForceOfBlow = 110;
}

EnemyHulk::~EnemyHulk() = default;

std::string EnemyHulk::getStat() {
    return InstanceCount::getStat("EnemyHulk");
}

EnemyHulk* EnemyHulk::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyHulk* h = takeOrMake<EnemyHulk>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_HULK));
    // Zero counts as facing left, as only a negative facing mirrors the body.
    h->scale.x = facing < 0 ? -1 : 1;
    // The position must be set before create, which places the head zone from x and y.
    h->setPosition(px, py);
    h->create();
    return h;
}

void EnemyHulk::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    obstacleOffset = 40;
    _varietyColor = COLOR_GREEN;

    VorModelPart* part = _model ? _model->getBody("headshot") : nullptr;
    if (!part) throw std::runtime_error("Part with alias \"headshot\" not found.");
    part->scaleX = 1;
    _headShotTrigger = PartOf::make(this, Kind::ENEMY_ZOMBIE_TRIGGER);
    _headShotTrigger->setPosition(x + part->x(), y + part->y());
    _headShotTrigger->initShape(part->width, part->height);
    _headShotTrigger->create();
    // The zone has health of its own, apart from the body's, which is why onHeadShot has to zero
    // the body's health itself.
    _headShotTrigger->health = HEAD_SHOT_HEALTH;
    _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
    headTrigger = _headShotTrigger;
    makeJointFromPart("jointHeadshot", this, _headShotTrigger, x, y);

    _isHeadShot = false;
    makeFoot();
    brain->reset();
    smoothing = false;
}

void EnemyHulk::switchAnimation(const std::string& key, bool force) {
    // Callers pass the bare key, since the colour digit is added here; a key that already ended in
    // 0 would end in 00 and match no animation added by the constructor.
    BasicEnemy::switchAnimation(key + std::to_string(_varietyColor), force);
}

void EnemyHulk::getConditions() {
    walkerConditions();
}

void EnemyHulk::onHeadShot(PartOf* part) {
    if (dead) return;
    _hitPoint = part->hitPoint();
    // The ragdoll gets a fifth of the bullet's force: 50 becomes 10.
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    headTrigger = nullptr; // the proxy kills itself
    throwHeadShotParticles();
    _byPlayer = part->byPlayer;
    health = 0;
    dead = true;
}

void EnemyHulk::kill() {
    _headShotTrigger = nullptr;
    BasicEnemy::kill();
}

void EnemyHulk::makeDeadBody() {
    if (!dead) return;
    // The position, facing and head-shot flag are still read after the kill, so kill must leave
    // them as they are.
    kill();
    const std::vector<BasicObject*> pieces = HulkPart::make(_varietyColor, x, y - 5, int32_t(scale.x), _isHeadShot);
    pushRagdoll(pieces, _isHeadShot);
    if (_isHeadShot)
        reportHeadShot("headshot_zombie", pieces[0]);
    else
        reportKill("kill_hulk", pieces.size() > 1 ? pieces[1] : pieces[0]);
    if (_byPlayer && G::statistic) G::statistic->track(Tracker::GIANTS);
}
