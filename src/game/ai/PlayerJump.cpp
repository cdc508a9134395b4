/*
 * Handles both ways of being airborne with one class. The constructor picks the opening task,
 * jump() or fall(), and air() follows in both cases. The opening tasks clear the wheel's contact
 * count and set oldFrame to -1; air() relies on both, to notice the landing and to draw its first
 * pose. In between it steers by impulses and poses the rig by vertical speed.
 */
#include "game/ai/PlayerJump.h"

#include "game/ai/Condition.h"
#include "game/ai/PlayerAI.h"
#include "game/core/Media.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <cmath>

PlayerJump::PlayerJump(Player* hero, bool jumpVariant)
    : BasicControl(jumpVariant ? PlayerAI::SCHEDULE_JUMP : PlayerAI::SCHEDULE_FALL, hero), _hero(hero) {
    if (jumpVariant) {
        addTask([this] { return jump(); });
        addInterrupt(Condition::FALL);
    } else {
        addTask([this] { return fall(); });
        addInterrupt(Condition::STAND);
    }
    addTask([this] { return air(); });
}

// Positive speeds point down. Level flight gives frame 10, falling at 3 m/s gives 13 and from 5
// m/s on 15; rising at 4 m/s gives 6 and from 9 m/s on 1. The result must stay at 1 or above,
// because air() uses it minus one as a table index.
int32_t PlayerJump::poseFrame(double vy) {
    const int32_t m = int32_t(std::trunc(vy / VorPhysicsManager::PIXELS_PER_METRE)); // metres per second, towards zero
    int32_t f = m >= 0 ? (m < 5 ? 10 + m : 15) : (m > -10 ? 10 + m : 1);
    return std::clamp(f, 1, 20);
}

bool PlayerJump::jump() {
    Player& h = *_hero;
    h.getVelocity(&velocity);
    velocity.x = std::clamp(velocity.x, -TAKE_OFF_SPEED, TAKE_OFF_SPEED);
    const uint32_t fps = VorG::framerate() ? VorG::framerate() : GAME_FRAMERATE;
    // At 35 frames a second jumpInterval must exceed 17.5. Below that the hero gets no impulse,
    // though his sideways speed is still capped and he still enters air().
    if (h.jumpInterval > fps * 0.5) {
        // Clearing the vertical speed first gives each jump the same lift, whatever the hero was
        // doing before.
        velocity.y = 0;
        h.setVelocity(velocity);
        h.applyImpulse(VorPoint(0, -JUMP_IMPULSE));
        if (VorG::sound) VorG::sound->play(Media::HERO_JUMP, &h);
        h.jumpInterval = 0;
    } else {
        h.setVelocity(velocity);
    }
    // Contacts left over from the ground would make air() report a landing on its first run.
    if (h.wheel) h.wheel->numContacts = 0;
    h.switchAnimation(Player::JUMP);
    h.oldFrame = -1;
    return true;
}

bool PlayerJump::fall() {
    Player& h = *_hero;
    h.setBrake(false);
    h.switchAnimation(Player::JUMP);
    h.oldFrame = -1;
    if (h.wheel) h.wheel->numContacts = 0;
    return true;
}

bool PlayerJump::air() {
    Player& h = *_hero;
    PlayerWheel* wheel = h.wheel;
    if (wheel) wheel->setAngularVelocity(0);
    h.getVelocity(&velocity);
    if (!h.isFreeze()) {
        const uint32_t wall = wheel ? wheel->wallPosition : PlayerWheel::NONE;
        if (h.isLeft && wall != PlayerWheel::LEFT) {
            if (h.spriteLegs) h.spriteLegs->scale.x = -1;
            // The limit is checked before the push, so one impulse can carry the speed past
            // AIR_SPEED; after that no more are given.
            if (velocity.x > -AIR_SPEED) h.applyImpulse(VorPoint(-AIR_IMPULSE, 0));
        } else if (h.isRight && wall != PlayerWheel::RIGHT) {
            if (h.spriteLegs) h.spriteLegs->scale.x = 1;
            if (velocity.x < AIR_SPEED) h.applyImpulse(VorPoint(AIR_IMPULSE, 0));
        } else if (h.isControlled && velocity.x != 0) {
            velocity.x = 0;
            h.setVelocity(velocity);
        }
    }
    const int32_t f = poseFrame(velocity.y);
    if (f != h.oldFrame && h.spriteWeapon && h.spriteHand && h.spriteHead) {
        const VorPoint o = h.rigPosition();
        const size_t k = size_t(f - 1);
        h.spriteWeapon->y = o.y - Player::WEAPON_Y + Player::JUMP_HAND_Y[k];
        h.spriteHand->y = o.y - Player::HAND_Y + Player::JUMP_HAND_Y[k];
        h.spriteHead->y = o.y + Player::JUMP_HEAD_Y[k];
        if (h.spriteLegs) h.spriteLegs->gotoAndStop(f);
        if (h.spriteBackpack) h.spriteBackpack->gotoAndStop(f);
        h.oldFrame = f;
    }
    // Without a wheel this never holds, and only an interrupt can end the schedule.
    if (wheel && wheel->numContacts > 0) {
        h.resetSpritesPosition();
        return true;
    }
    return false;
}
