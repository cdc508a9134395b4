/*
 * Runs the spiders' frame: death first, then the jump grant, the brain and the base update. Wheel
 * contacts gathered since the last update are read by getConditions and cleared once the brain has
 * run, so that order must hold. The animation keys carry the colour number set at creation.
 */
#include "game/objects/BasicSpider.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/core/Kind.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

BasicSpider::BasicSpider() = default;
BasicSpider::~BasicSpider() = default;

void BasicSpider::createSpider(uint32_t colour) {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    scaleHealth();
    _varietyColor = colour;
    _jumpReset = JUMP_GRANT;
    makeFoot();
    // Contact counting is switched on here; without it the WALK and STAND conditions would have no
    // contacts to rest on.
    wheel->allowContacts = true;
    wheel->tag = int32_t(Kind::SPIDER_WHEEL);
    brain->reset();
    smoothing = false;
}

void BasicSpider::switchAnimation(const std::string& key, bool force) {
    // With colour 2 the key "walk" plays "walk2".
    BasicEnemy::switchAnimation(coloured() ? key + std::to_string(_varietyColor) : key, force);
}

void BasicSpider::update() {
    if (dead && exists) makeDeadBody();
    // Also stops a spider that makeDeadBody has just killed.
    if (!exists) return;
    jumpInterval += 1;
    if (usesJumpZones() && canJump) {
        // The grant of 0.2 drains at twice elapsed, so it lapses when elapsed has summed to 0.1;
        // it is then refilled for the next zone.
        _jumpReset -= 2 * VorG::elapsed;
        if (_jumpReset <= 0) {
            canJump = false;
            _jumpReset = JUMP_GRANT;
        }
    }
    beforeBrain();
    if (brain) brain->update();
    if (wheel) {
        // Cleared after the brain, not before, or each think would see a wheel that touches
        // nothing.
        wheel->numContacts = 0;
        wheel->wallContacts = 0;
        wheel->wallPosition = EnemyWheel::NONE;
    }
    BasicObject::update();
}

void BasicSpider::getConditions() {
    if (!brain) return;
    vision();
    if (!_senseObjects.empty()) sense();
    if (wheel && wheel->numContacts > 0) {
        brain->conditions.add(Condition::WALK);
        brain->conditions.add(Condition::STAND);
    }
    // Emptied on each pass, so that an object sensed once is not sensed again in the next think.
    _senseObjects.clear();
}

bool BasicSpider::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    BasicCreature::blow(force, point, amount, byPlayer);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(EffectSpark::TOXIC_BLOOD, x, y, 0, 1, &v);
    }
    return true;
}

void BasicSpider::kill() {
    if (wheel) wheel->tag = int32_t(Kind::ENEMY_WHEEL);
    BasicEnemy::kill(); // brain, wheel, joint
}
