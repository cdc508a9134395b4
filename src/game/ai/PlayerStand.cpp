/*
 * Keeps the hero still and makes his rig breathe. brakeAndPose() runs once; hold() then repeats
 * without ever finishing, so only an interrupt ends the schedule. oldFrame limits the bob to one
 * step per body frame.
 */
#include "game/ai/PlayerStand.h"

#include "game/ai/Condition.h"
#include "game/ai/PlayerAI.h"
#include "game/objects/Player.h"
#include "vorrel/VorSprite.h"

#include <cmath>

namespace {
// How far the rig bobs per breathing frame of the body.
constexpr double BOB = 0.15;
// The body's frame at which the bob turns from down to up.
constexpr int32_t BOB_TURN = 10;
} // namespace

PlayerStand::PlayerStand(Player* hero) : BasicControl(PlayerAI::SCHEDULE_STAND, hero), _hero(hero) {
    addTask([this] { return brakeAndPose(); });
    addTask([this] { return hold(); });
    addFewInterrupts({Condition::FALL, Condition::WALK, Condition::JUMP});
}

bool PlayerStand::brakeAndPose() {
    Player& h = *_hero;
    h.setBrake(true);
    h.switchAnimation(Player::STAND);
    // The airborne pose stops the legs on a frame, so they have to be started again.
    if (h.spriteLegs) h.spriteLegs->play();
    h.oldFrame = -1;
    return true;
}

bool PlayerStand::hold() {
    Player& h = *_hero;
    if (h.isControlled) {
        h.getVelocity(&velocity);
        velocity.x = 0;
        h.setVelocity(velocity);
    }
    if (!h.spriteBody) return false;
    const int32_t frame = int32_t(std::floor(h.spriteBody->currentFrame));
    if (frame != h.oldFrame) {
        h.oldFrame = frame;
        // Putting the rig back once a cycle keeps the small steps from adding up to a drift. If no
        // frame is skipped, frames 2 to 9 then lower it by 8 x 0.15 = 1.2, frame 10 rests and
        // later frames raise it.
        if (frame == 2) h.resetSpritesPosition();
        const double dy = frame < BOB_TURN ? BOB : frame > BOB_TURN ? -BOB : 0;
        for (VorSprite* s : {h.spriteWeapon, h.spriteHand, h.spriteHead})
            if (s) s->y += dy;
    }
    return false;
}
