/*
 * Moves the mini spider through a leap in four tasks: crouch, push off, steer through the air, and
 * play out the landing. While airborne, the shown frame follows the vertical speed instead of the
 * clock, and the wheel's contact count tells when the ground is reached.
 */
#include "game/ai/SpiderMiniJump.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BasicJump.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cmath>

SpiderMiniJump::SpiderMiniJump(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_JUMP, body) {
    addTask([this] { return start(); });
    addTask([this] { return takeOff(); });
    addTask([this] { return flight(); });
    addTask([this] { return finish(); });
}

// Maps speeds from -6 to 5 onto frames 4 to 15, so 0 gives frame 10; speeds outside that range
// show frame 1.
int32_t SpiderMiniJump::poseFrame(int32_t v) {
    return v >= -6 && v <= 5 ? v + 10 : 1;
}

bool SpiderMiniJump::start() {
    BasicEnemy& u = *unit;
    u.switchAnimation(BasicEnemy::ANIMATION_JUMP);
    // Cleared so that flight() does not take contacts counted earlier for a landing.
    if (u.wheel) u.wheel->numContacts = 0;
    u.scale.x = u.dir();
    return true;
}

bool SpiderMiniJump::takeOff() {
    BasicEnemy& u = *unit;
    const uint32_t fps = VorG::framerate() ? VorG::framerate() : BasicJump::GAME_FRAMERATE;
    // The interval is counted in frames: at 60 frames a second it must exceed 30. With no frame
    // rate set, BasicJump's default is used.
    if (u.currentFrame >= 3 && u.jumpInterval > fps * 0.5) {
        u.applyImpulse(VorPoint(0, u.jumpForce));
        if (u.joint) u.joint->setEnableLimit(true);
        u.jumpInterval = 0;
        return true;
    }
    return false;
}

bool SpiderMiniJump::flight() {
    BasicEnemy& u = *unit;
    const VorPoint vel = u.getVelocity();
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        // The air pose needs the opposite sign from the one start() set: positive when moving
        // left, negative when moving right.
        if (u.scale.x < 0) u.scale.x = 1;
        if (vel.x > -AIR_SPEED) u.applyImpulse(VorPoint(-AIR_IMPULSE, 0));
    } else {
        if (u.scale.x > 0) u.scale.x = -1;
        if (vel.x < AIR_SPEED) u.applyImpulse(VorPoint(AIR_IMPULSE, 0));
    }
    const double scale = VorG::physics ? VorG::physics->scale : 30;
    // Truncation goes toward zero: at scale 30, a velocity of -75 becomes -2 and shows frame 8.
    const int32_t v = int32_t(std::trunc(vel.y / scale));
    const int32_t pose = poseFrame(v);
    if (pose != u.oldFrame) {
        u.gotoAndStop(pose);
        u.oldFrame = pose;
    }
    // Speed is also near 0 at the top of the leap, so a wheel contact is required too.
    if (v == 0 && u.wheel && u.wheel->numContacts > 0) {
        if (u.joint) u.joint->setEnableLimit(true);
        // Restarts playback that gotoAndStop() halted; otherwise finish() would never reach the
        // last frame.
        u.gotoAndPlay(LANDING_FRAME);
        return true;
    }
    return false;
}

bool SpiderMiniJump::finish() {
    return unit->currentFrame == unit->totalFrames;
}
