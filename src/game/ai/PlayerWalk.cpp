/*
 * Drives the hero along the ground. releaseAndPose() lifts the brake and resets the pose; run()
 * then repeats until an interrupt, since it never returns true. It places hand, weapon and head
 * from tables indexed by the body's frame, and separately turns the held direction into wheel
 * spin.
 */
#include "game/ai/PlayerWalk.h"

#include "game/ai/Condition.h"
#include "game/ai/PlayerAI.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorSprite.h"

#include <algorithm>
#include <cmath>

PlayerWalk::PlayerWalk(Player* hero) : BasicControl(PlayerAI::SCHEDULE_WALK, hero), _hero(hero) {
    addTask([this] { return releaseAndPose(); });
    addTask([this] { return run(); });
    addFewInterrupts({Condition::FALL, Condition::STAND, Condition::JUMP});
}

bool PlayerWalk::releaseAndPose() {
    Player& h = *_hero;
    h.setBrake(false);
    if (!h.isUp) h.switchAnimation(Player::RUN);
    if (h.spriteLegs) h.spriteLegs->play();
    // Removes the vertical offset that the standing bob or the airborne pose may have left on the
    // weapon.
    if (h.spriteWeapon) h.spriteWeapon->y = h.rigPosition().y - Player::WEAPON_Y;
    h.oldFrame = -1;
    return true;
}

bool PlayerWalk::run() {
    Player& h = *_hero;
    if (h.spriteBody && h.spriteWeapon && h.spriteHand && h.spriteHead) {
        const int32_t i = int32_t(std::floor(h.spriteBody->currentFrame)) - 1;
        if (i != h.oldFrame) {
            // Body frames count from 1 and the tables from 0, so frame 5 reads entry 4. The clamp
            // keeps the index within 0 to 16; beyond frame 17 the last entry is used again at each
            // update.
            h.oldFrame = std::clamp(i, 0, 16);
            const size_t k = size_t(h.oldFrame);
            const VorPoint o = h.rigPosition();
            // The offsets are mirrored by the weapon's facing, not the legs', so the rig stays
            // together when the hero aims one way and walks the other.
            const double s = h.spriteWeapon->scale.x > 0 ? 1 : -1;
            h.spriteHand->setPosition(o.x + s * Player::RUN_HAND_X[k], o.y + Player::RUN_HAND_Y[k]);
            h.spriteWeapon->setPosition(o.x + s * Player::RUN_WEAPON_X[k], o.y + Player::RUN_WEAPON_Y[k]);
            h.spriteHead->setPosition(o.x + s * Player::RUN_HEAD_X[k], o.y + Player::RUN_HEAD_Y[k]);
        }
    }
    // With both directions held, right wins here, whereas PlayerJump::air() tries left first.
    if (h.isRight) {
        if (h.spriteLegs) h.spriteLegs->scale.x = 1;
        if (h.wheel) h.wheel->setAngularVelocity(WHEEL_SPEED);
    } else if (h.isLeft) {
        if (h.spriteLegs) h.spriteLegs->scale.x = -1;
        if (h.wheel) h.wheel->setAngularVelocity(-WHEEL_SPEED);
    } else if (h.isControlled) {
        h.getVelocity(&velocity);
        if (velocity.x != 0) {
            velocity.x = 0;
            h.setVelocity(velocity);
            if (h.wheel) h.wheel->setAngularVelocity(0);
        }
    }
    return false;
}
