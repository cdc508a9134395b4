/*
 * Carries a body through the air, as a jump or as a fall. The constructor picks the first step,
 * takeOff() or drop(), and both kinds then share flight() and landing(). Only flight() lasts more
 * than one step; the others finish at once. The schedule object is reused, so both first steps
 * reset _errDelay.
 */
#include "game/ai/FinaJump.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BasicJump.h"
#include "game/ai/Condition.h"
#include "game/ai/WayPointBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cmath>

FinaJump::FinaJump(BasicEnemy* body, bool fall, Brake brake)
    : BasicSchedule(fall ? BasicAI::SCHEDULE_FALL : BasicAI::SCHEDULE_JUMP, body), _fall(fall), _brake(brake) {
    if (fall) {
        addTask([this] { return drop(); });
        addFewInterrupts({Condition::CAN_FIRE});
    } else {
        addTask([this] { return takeOff(); });
        addFewInterrupts({Condition::FALL});
    }
    addTask([this] { return flight(); });
    addTask([this] { return landing(); });
}

bool FinaJump::takeOff() {
    BasicEnemy& u = *unit;
    const uint32_t fps = VorG::framerate() ? VorG::framerate() : BasicJump::GAME_FRAMERATE;
    // At 35 frames per second the interval must reach 18. A refused jump still goes on to
    // flight(), where its untouched contact count lets a body resting on ground land at once.
    const bool jumps = u.jumpInterval > fps * 0.5;
    if (jumps) {
        u.switchAnimation(BasicEnemy::ANIMATION_JUMP);
        if (u.wheel) u.wheel->numContacts = 0;
        u.scale.x = u.dir();
        u.applyImpulse(VorPoint(0, u.jumpForce));
        u.jumpInterval = 0;
        if (WayPointBot* way = WayPointBot::of(unit)) ++way->jumpCount;
    }
    if (u.joint && (jumps || _brake == Brake::ALWAYS)) u.joint->setEnableLimit(true);
    _errDelay = 0;
    return true;
}

bool FinaJump::drop() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(false);
    u.switchAnimation(BasicEnemy::ANIMATION_JUMP);
    // poseFrame() gives 1 or 4 to 17, so -1 matches no pose and flight() is sure to set one on its
    // first step.
    u.oldFrame = -1;
    if (u.wheel) u.wheel->numContacts = 0;
    _errDelay = 0;
    return true;
}

bool FinaJump::flight() {
    BasicEnemy& u = *unit;
    VorPoint vel = u.getVelocity();
    if (u.dir() == BasicEnemy::DIR_LEFT) {
        if (u.scale.x < 0) u.scale.x = 1;
        if (vel.x > -AIR_SPEED) u.applyImpulse(VorPoint(-AIR_IMPULSE, 0));
    } else if (u.dir() == BasicEnemy::DIR_RIGHT) {
        if (u.scale.x > 0) u.scale.x = -1;
        if (vel.x < AIR_SPEED) u.applyImpulse(VorPoint(AIR_IMPULSE, 0));
    } else {
        // Without a direction the body drops straight down, its sideways speed cancelled each
        // frame.
        vel.x = 0;
        u.setVelocity(vel);
        if (u.wheel) u.wheel->wallContacts = 0;
    }
    const double scale = VorG::physics ? VorG::physics->scale : 30;
    // At scale 30 a vel.y of 100 gives 3 and pose 15; speeds under 30 either way count as
    // standstill.
    const int32_t v = int32_t(std::trunc(vel.y / scale));
    const int32_t pose = BasicJump::poseFrame(v);
    if (pose != u.oldFrame) {
        u.gotoAndStop(pose);
        u.oldFrame = pose;
    }
    if (v == 0) {
        _errDelay += 2 * VorG::elapsed;
        // Tested before the contacts, so a body hung up without ground under its wheel still gets
        // out of the step.
        if (_errDelay > GIVE_UP) return true;
        if (u.wheel && u.wheel->numContacts > 0) return true;
    }
    return false;
}

bool FinaJump::landing() {
    // A fall released the wheel in drop(), so it is braked again here; play() restarts the
    // animation that flight() held on a pose.
    if (unit->joint) unit->joint->setEnableLimit(true);
    unit->play();
    return true;
}
