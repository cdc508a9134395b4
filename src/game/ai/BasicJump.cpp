/*
 * Runs a jump as four steps: init() prepares the pose and counters, beforeAction() waits for the
 * moment to push off, action() steers until landing, and afterAction() waits for the landing
 * animation to end. jumpInterval lives on the body, so the pause between jumps outlasts this
 * schedule's run.
 */
#include "game/ai/BasicJump.h"

#include "game/ai/BasicAI.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cmath>

BasicJump::BasicJump(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_JUMP, body) {
    addTask([this] { return init(); });
    addTask([this] { return beforeAction(); });
    addTask([this] { return action(); });
    addTask([this] { return afterAction(); });
}

int32_t BasicJump::poseFrame(int32_t v) {
    return v >= -8 && v <= 5 ? 12 + v : 1;
}

bool BasicJump::init() {
    BasicEnemy& u = *unit;
    u.switchAnimation(BasicEnemy::ANIMATION_JUMP);
    // Contacts left from standing would otherwise count as a landing as soon as the vertical speed
    // rounds to 0.
    if (u.wheel) u.wheel->numContacts = 0;
    u.scale.x = u.dir();
    _giveUp = 0;
    return true;
}

bool BasicJump::beforeAction() {
    BasicEnemy& u = *unit;
    const uint32_t fps = VorG::framerate() ? VorG::framerate() : GAME_FRAMERATE;
    // At 35 frames per second the threshold is 17.5, so an interval of 18 passes and 17 keeps
    // waiting.
    if (u.currentFrame >= 3 && u.jumpInterval > fps * 0.5) {
        u.applyImpulse(VorPoint(0, u.jumpForce));
        if (u.joint) u.joint->setEnableLimit(true);
        u.jumpInterval = 0;
        return true;
    }
    return false;
}

bool BasicJump::action() {
    BasicEnemy& u = *unit;
    VorPoint vel = u.getVelocity();
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        u.scale.x = BasicEnemy::DIR_LEFT;
        if (vel.x > -AIR_SPEED) u.applyImpulse(VorPoint(-AIR_IMPULSE, 0));
    } else if (u.dir() == BasicEnemy::DIR_RIGHT) {
        u.scale.x = BasicEnemy::DIR_RIGHT;
        if (vel.x < AIR_SPEED) u.applyImpulse(VorPoint(AIR_IMPULSE, 0));
    } else {
        if (vel.x != 0) {
            vel.x = 0;
            u.setVelocity(vel);
        }
        if (u.wheel) u.wheel->wallContacts = 0;
    }
    const double scale = VorG::physics ? VorG::physics->scale : 30;
    // Truncation goes toward zero: at scale 30 a vel.y of -100 gives -3 and pose 9, and anything
    // between -30 and 30 gives 0, the top of the jump included.
    const int32_t v = int32_t(std::trunc(vel.y / scale));
    const int32_t pose = poseFrame(v);
    if (pose != u.oldFrame) {
        u.gotoAndStop(pose);
        u.oldFrame = pose;
    }
    // The sum is not reset when the body moves again, so separate moments of standstill add up
    // within one jump.
    if (v == 0) _giveUp += 2 * VorG::elapsed;
    if (v == 0 && ((u.wheel && u.wheel->numContacts > 0) || _giveUp > GIVE_UP)) {
        if (u.joint) u.joint->setEnableLimit(true);
        u.gotoAndPlay(LANDING_FRAME);
        return true;
    }
    return false;
}

bool BasicJump::afterAction() {
    return unit->currentFrame == unit->totalFrames;
}
