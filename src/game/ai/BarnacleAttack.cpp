/*
 * Plays the attack as five tasks in sequence, each returning true when it is done and false to be
 * called again. The tasks take their timing from the body's animation frame, and the EnemyBarnacle
 * body does the tongue work.
 */
#include "game/ai/BarnacleAttack.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyBarnacle.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSprite.h"

namespace {
constexpr const char* END_ATTACK = "end_attack";
}

BarnacleAttack::BarnacleAttack(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return init(); });
    addTask([this] { return prepare(); });
    addTask([this] { return action(); });
    addTask([this] { return afterAction(); });
    addTask([this] { return wait(); });
}

bool BarnacleAttack::init() {
    BasicEnemy& u = *unit;
    u.repeat = false;
    u.switchAnimation(BasicEnemy::ANIMATION_ATTACK, true);
    u.play();
    return true;
}

bool BarnacleAttack::prepare() {
    auto* b = dynamic_cast<EnemyBarnacle*>(unit);
    // Any other kind of body has no tongue, so the step passes at once.
    if (!b) return true;
    if (b->currentFrame != EnemyBarnacle::FIRE_FRAME) return false;
    b->fire();
    return true;
}

bool BarnacleAttack::action() {
    auto* b = dynamic_cast<EnemyBarnacle*>(unit);
    if (!b) return true;
    VorSprite* tip = b->tongue();
    if (!b->targetToAttack) {
        b->tongueMidsection()->kill();
        tip->kill();
        return true;
    }
    if (!b->isCancelAttack() && tip->exists) {
        b->updateTongue();
        return false;
    }
    // Reached when the attack is cancelled or the tip no longer exists. The limit is inclusive: a
    // tip at (103, 204) and a barnacle at (100, 200) are exactly 5 apart, which ends the step.
    if (VorMath::distance(tip->x, tip->y, b->x, b->y) <= HOME) {
        b->tongueMidsection()->kill();
        tip->kill();
        return true;
    }
    return false;
}

bool BarnacleAttack::afterAction() {
    BasicEnemy& u = *unit;
    if (u.currentFrame != u.totalFrames) return false;
    // Undoes the single play that init set for the wind-up.
    u.repeat = true;
    u.switchAnimation(END_ATTACK);
    u.play();
    return true;
}

bool BarnacleAttack::wait() {
    auto* b = dynamic_cast<EnemyBarnacle*>(unit);
    if (!b) return true;
    // The name is tested too, so the last frame of another animation does not end the attack.
    if (b->currentAnimationName() != END_ATTACK || b->currentFrame != b->totalFrames) return false;
    b->fireEnd();
    return true;
}
