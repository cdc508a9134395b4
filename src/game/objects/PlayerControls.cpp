// The hero's movement: the conditions his brain thinks with, the brake and the brain's
// update. The schedules themselves are in game/ai (PlayerStand, PlayerWalk, PlayerJump).
#include "game/ai/Condition.h"
#include "game/ai/PlayerAI.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorGroup.h"
#include "vorrel/physics/VorJoint.h"

namespace {
// Falling faster than this (pixels per second, downwards) with no ground under the wheel.
constexpr double FALL_SPEED = 48;
} // namespace

void Player::updateBrain() {
    if (control) control->update();
}

void Player::getConditions() {
    if (!control) return;
    VorCondition& c = control->conditions;
    c.clear();
    if (_isFreeze) {
        c.add(Condition::FALL);
        return;
    }
    const int32_t ground = wheel ? wheel->numContacts : 0;
    const uint32_t wall = wheel ? wheel->wallPosition : PlayerWheel::NONE;
    if (isLeft && wall != PlayerWheel::LEFT && ground > 0) {
        c.add(Condition::WALK);
        movesDir = BasicEnemy::DIR_LEFT;
    } else if (isRight && wall != PlayerWheel::RIGHT && ground > 0) {
        c.add(Condition::WALK);
        movesDir = BasicEnemy::DIR_RIGHT;
    } else if (ground > 0) {
        c.add(Condition::STAND);
    }
    if (isUp && ground > 0) c.add(Condition::JUMP);
    if (getVelocity().y > FALL_SPEED && ground == 0) c.add(Condition::FALL);
}

void Player::setBrake(bool on) {
    if (motor) motor->setEnableLimit(on);
}

VorPoint Player::rigPosition() const {
    return heroGroup ? VorPoint(heroGroup->x, heroGroup->y) : VorPoint(x, y);
}
