/*
 * Sets up a pooled mini spider and handles its thinking, bites and death. make() takes or builds
 * an instance, places it and calls create(), which clears the bite timer and picks a colour.
 * beforeBrain() runs that timer down, and addContact() bites only once it has run out, then starts
 * it again. sense() turns touched objects into conditions for the brain, while makeDeadBody() does
 * its work only after `dead` has been set.
 */
#include "game/objects/EnemySpiderMini.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/SpiderMiniAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>

EnemySpiderMini::EnemySpiderMini() {
    InstanceCount::constructed("EnemySpiderMini");
    tag = int32_t(Kind::ENEMY_SPIDER_MINI);
    group = Kind::GROUP_SPIDER;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_SPIDER_MINI_BODY);
    layer = Universe::LAYER_OBJECTS;
    // Rows are colours, columns are stand, move and jump. Each clip is registered under its key
    // plus the row number, so the red walk (c = 1, k = 1) becomes ANIMATION_MOVE + "1".
    const char* art[3][3] = {
        {Art::SPIDER_MINI_GREEN_STAND, Art::SPIDER_MINI_GREEN_WALK, Art::SPIDER_MINI_GREEN_JUMP},
        {Art::SPIDER_MINI_RED_STAND, Art::SPIDER_MINI_RED_WALK, Art::SPIDER_MINI_RED_JUMP},
        {Art::SPIDER_MINI_YELLOW_STAND, Art::SPIDER_MINI_YELLOW_WALK, Art::SPIDER_MINI_YELLOW_JUMP}};
    const char* keys[3] = {ANIMATION_STAND, ANIMATION_MOVE, ANIMATION_JUMP};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            addAnimFromCache(art[c][k], std::string(keys[k]) + std::to_string(c));
    // No clip is registered under a bare key, so the starting name needs its colour digit.
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0");
    animSpeed = G::getAnimSpeed(1);
    brain = std::make_unique<SpiderMiniAI>(this);
    movementSpeed = 18;
    jumpForce = -80;
}

EnemySpiderMini::~EnemySpiderMini() = default;

std::string EnemySpiderMini::getStat() {
    return InstanceCount::getStat("EnemySpiderMini");
}

EnemySpiderMini* EnemySpiderMini::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    auto* s = takeOrMake<EnemySpiderMini>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_SPIDER_MINI));
    s->scale.x = facing < 0 ? -1 : 1;
    s->setPosition(px, py);
    s->create();
    return s;
}

void EnemySpiderMini::create() {
    // A reused spider does not run the constructor again, so a timer left from its earlier life
    // has to be cleared here.
    _attackInterval = 0;
    createSpider(uint32_t(VorMath::randomRangeInt(0, 2)));
}

void EnemySpiderMini::beforeBrain() {
    // The timer loses twice the elapsed time: a BITE_INTERVAL of 0.2 is used up once 0.1 has
    // passed. It may run below zero, as the bite tests for <= 0.
    _attackInterval -= 2 * VorG::elapsed;
}

void EnemySpiderMini::sense() {
    if (!brain) return;
    for (BasicObject* o : _senseObjects) {
        if (!o->exists) continue;
        // Both comparisons are strict, so an object at exactly the spider's x is in front on
        // neither side.
        if (dir() == DIR_LEFT ? !(o->x < x) : !(o->x > x)) continue;
        if (std::abs(y - o->y) < obstacleOffset) {
            brain->conditions.add(Condition::OBSTACLE);
            brain->conditions.add(Condition::CAN_JUMP);
        }
    }
}

void EnemySpiderMini::addContact(const VorContact& c) {
    // The collider is the other party unless it is null or carries this spider's tag; then the
    // collidee is taken. A party that is no BasicObject gives null and goes to the base rules.
    auto* other = dynamic_cast<BasicObject*>(c.collider && c.collider->tag != tag ? c.collider : c.collidee);
    if (!other || dead) return BasicCreature::addContact(c);
    if (isCar(uint32_t(other->tag)) && c.velocity.length() > VEHICLE_SPEED) return BasicCreature::addContact(c);
    if (isEnemyGroup(other->group) && _attackInterval <= 0) {
        // A positive scale.x faces left, so the push there is (-4.5, -5), with negative y pointing
        // up.
        const bool left = scale.x > 0;
        const VorPoint force(left ? -BITE_X : BITE_X, BITE_Y);
        if (VorG::sound) VorG::sound->play("attack_spider_mini", this, true);
        // Sparks appear only when the victim's blow() returns false.
        if (!other->blow(force, c.position, damage)) {
            for (int i = 0; i < 2; ++i) {
                VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
                if (left) v.x = -v.x; // towards the facing side
                EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::ORANGE : EffectSpark::YELLOW, c.position.x,
                                  c.position.y, 0, 1, &v);
            }
        }
        setDir(-dir());
        // Only the horizontal speed is mirrored: (-3, 2) becomes (3, 2), so a fall or leap goes on
        // unchanged.
        if (hasBody()) {
            VorPoint v = getVelocity();
            v.x = -v.x;
            setVelocity(v);
        }
        _attackInterval = BITE_INTERVAL;
    }
    BasicEnemy::addContact(c);
}

void EnemySpiderMini::makeDeadBody() {
    if (!dead) return;
    kill();
    if (G::smoothing) EffectFlash::make(EffectFlash::GREEN, x, y);
    EffectExplosion::make(EffectExplosion::TOXIC_SMALL, x, y, 0, VorMath::random() < 0.5 ? -1 : 1);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-5, -2));
        EffectSpark::make(EffectSpark::GREEN, x + VorMath::randomRangeInt(-6, 6), y, 0, 1, &v);
    }
    if (VorG::sound) VorG::sound->play("explosion_toxic", this);
    if (_byPlayer && G::statistic) G::statistic->track(Tracker::KILLS);
    dropLoot();
}
