/*
 * Runs a chest in three looks, where the current animation name doubles as the record of which
 * look it is. make picks the look and place, then create sets up the body and timers. Until the
 * chest is activated, update moves its marker along and lets a gold one give off sparks;
 * afterwards it counts the lifetime down, fades the chest out and kills it, which frees it for
 * reuse by make.
 */
#include "game/objects/Chest.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/levels/LevelBase.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

Chest::Chest() : ItemContainer(ItemDrop::Owner::Chest, Media::ACTION_OPEN_CHEST, 15) {
    InstanceCount::constructed("Chest");
    tag = int32_t(Kind::CHEST);
    collisionFlag = Flag::RAGDOLL;
    layer = Universe::LAYER_BG_OBJECTS;
    sortIndex = 100;
    _allowDust = true;
    addAnimFromCache(Art::BRONZE_CHEST, BRONZE);
    addAnimFromCache(Art::SILVER_CHEST, SILVER);
    addAnimFromCache(Art::GOLD_CHEST, GOLD);
    switchAnimation(BRONZE);
}

Chest::~Chest() = default;

std::string Chest::getStat() {
    return InstanceCount::getStat("Chest");
}

Chest* Chest::make(const std::string& look, double x, double y, double angle) {
    Universe* u = G::universe;
    Chest* c = takeOrMake<Chest>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::CHEST));
    // An unknown look falls back to bronze. This must come before create, which reads the look to
    // decide on sparks.
    c->switchAnimation(look == GOLD || look == SILVER ? look : BRONZE);
    c->setPosition(x, y);
    c->angle = angle;
    c->create();
    return c;
}

void Chest::create() {
    // A reused chest keeps its shape, so it is built just once.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(32);
        s->setHeight(28);
        s->setDensity(0.5);
        s->setFriction(0.2);
        s->setRestitution(0.1);
        setShapes({s});
    }
    setAlpha(1);
    // Counted down at 160 a second once activated: 480 lasts 3 s and 580 about 3.6 s.
    _lifeTime = 480 + VorMath::randomRangeInt(0, 100);
    ItemContainer::create();
    _enableParticles = currentAnimationName() == GOLD;
    _particleInterval = 0;
}

void Chest::update() {
    BasicObject::update();
    // The base update may have ended the chest, and then nothing more should run.
    if (!exists) return;
    if (!_isActivated) {
        _marker->setPosition(x, y - 15);
        _marker->update();
        if (_enableParticles) {
            // The interval runs at double speed, so a value of 0.4 means a spark after 0.2 s.
            _particleInterval -= 2 * VorG::elapsed;
            if (_particleInterval <= 0) {
                const VorPoint v(0, VorMath::randomRangeNumber(-0.5, -1.5));
                if (EffectSpark* s = EffectSpark::make(EffectSpark::GOLD, x + VorMath::randomRangeInt(-15, 15),
                                                       y + VorMath::randomRangeInt(-10, 10), 0, 1, &v)) {
                    s->disableGravity();
                    s->disableRotation();
                }
                _particleInterval = VorMath::randomRangeNumber(0.2, 0.4);
            }
        }
    } else {
        _lifeTime -= 160 * VorG::elapsed;
        if (_lifeTime <= 0) {
            // The fade goes by updates, not by time: from 1 it takes about 20 of them.
            setAlpha(alpha() - 0.05);
            if (alpha() <= 0) kill();
        }
    }
}

void Chest::render() {
    BasicObject::render();
    if (exists && visible && !_isActivated) _marker->render();
}

void Chest::addContact(const VorContact& c) {
    if (hasBody() && VorG::sound) {
        const VorPoint v = getVelocity();
        // Slow contacts stay silent, so a chest at rest or sliding gently makes no noise.
        if (std::hypot(v.x, v.y) > 100) VorG::sound->play(Media::COLLISION_CHEST, this, true);
    }
    BasicObject::addContact(c);
}

void Chest::opened(Universe* world) {
    const std::string& look = currentAnimationName();
    if (G::statistic) {
        if (look == GOLD)
            G::statistic->trackTrophy(world && world->level ? world->level->levelIndex : 0);
        else if (look == BRONZE)
            G::statistic->track(Tracker::BRONZE_CHESTS);
    }
}
