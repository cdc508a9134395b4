/*
 * Sets up a pooled, jumping melee enemy in two colours and turns it into a ragdoll at death.
 * make() takes or builds an instance, places it and calls create(), which draws a colour and
 * leaves the rest to createSpider(). makeDeadBody() acts only once dead is set and hands
 * _varietyColor on to the pieces.
 */
#include "game/objects/EnemySpider.h"

#include "game/ai/SpiderAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/SpiderPart.h"
#include "vorrel/VorMath.h"

EnemySpider::EnemySpider() {
    InstanceCount::constructed("EnemySpider");
    tag = int32_t(Kind::ENEMY_SPIDER);
    group = Kind::GROUP_SPIDER;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_SPIDER_BODY);
    layer = Universe::LAYER_OBJECTS;
    // The row index is the colour, so red must stay at COLOR_RED (0) and orange at COLOR_ORANGE
    // (1). The orange jump, for example, is stored under ANIMATION_JUMP plus "1".
    const char* art[2][4] = {
        {Art::SPIDER_RED_STAND, Art::SPIDER_RED_WALK, Art::SPIDER_RED_ATTACK, Art::SPIDER_RED_JUMP},
        {Art::SPIDER_ORANGE_STAND, Art::SPIDER_ORANGE_WALK, Art::SPIDER_ORANGE_ATTACK, Art::SPIDER_ORANGE_JUMP}};
    const char* keys[4] = {ANIMATION_STAND, ANIMATION_MOVE, ANIMATION_ATTACK, ANIMATION_JUMP};
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 4; ++k)
            addAnimFromCache(art[c][k], std::string(keys[k]) + std::to_string(c));
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0");
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<SpiderAI>(this);
    movementSpeed = 12;
    meleeAttackPoints = {{-13, -37}, {-23, -31}, {-29, -20}, {-31, -8}, {-30, 3}};
    meleeAttackStartFrame = 14;
    damageForSeveral = true;
    attackSoundName = "attack_spider";
}

EnemySpider::~EnemySpider() = default;

std::string EnemySpider::getStat() {
    return InstanceCount::getStat("EnemySpider");
}

EnemySpider* EnemySpider::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemySpider* s = takeOrMake<EnemySpider>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_SPIDER));
    s->scale.x = facing < 0 ? -1 : 1;
    s->setPosition(px, py);
    s->create();
    return s;
}

void EnemySpider::create() {
    createSpider(uint32_t(VorMath::randomRangeInt(0, 1)));
}

void EnemySpider::makeDeadBody() {
    if (!dead) return;
    // The body is killed before the pieces are made on the same spot; its position, scale and
    // colour are still read from the object afterwards.
    kill();
    const std::vector<BasicObject*> pieces = SpiderPart::make(_varietyColor, x, y, int32_t(scale.x));
    pushRagdoll(pieces, true); // no head to steady
    reportKill("kill_spider", this);
}
