/*
 * Checks that joint settings reach Box2D in its own units, and that a joint object never keeps
 * hold of an engine joint that is gone. Settings may be made before create(), which carries them
 * over, or afterwards, when they go to the living joint. The later tests follow the ways a joint
 * can end: with one of its bodies, through removeJoint(), at once or postponed, and through
 * kill().
 */
#include "PhysicsFixture.h"

#include "vorrel/physics/VorJoint.h"

namespace {

using VorJointTest = PhysicsTest;

// Revolute limits are turned from degrees into radians, while prismatic limits are lengths, so 90
// pixels become 3 m. Motor speed, torque and force pass through unchanged.
TEST_F(VorJointTest, LimitsReachTheEngineInRadiansAndMetres) {
    auto a = make(0, 0, VorShape::BOX, 20, 20, false);
    auto b = make(0, 30);
    VorJoint r;
    r.setEnableLimit(true);
    r.setLowerLimit(-30);
    r.setUpperLimit(45);
    r.create(a.get(), b.get());
    auto* rj = static_cast<b2RevoluteJoint*>(VorBridge::joint(r));
    ASSERT_NE(rj, nullptr);
    EXPECT_NEAR(rj->GetLowerLimit(), -0.5236, 1e-4);
    EXPECT_NEAR(rj->GetUpperLimit(), 0.7854, 1e-4);
    // The joint already exists, so these setters must reach the engine without another create().
    r.setEnableMotor(true);
    r.setMotorSpeed(2);
    r.setMaxMotorTorque(50);
    EXPECT_TRUE(rj->IsMotorEnabled());
    EXPECT_EQ(rj->GetMotorSpeed(), 2);
    EXPECT_EQ(rj->GetMaxMotorTorque(), 50);

    auto c = make(100, 0);
    VorJoint p;
    p.setKind(VorJoint::PRISMATIC);
    p.setRotation(0);
    p.setEnableLimit(true);
    p.setUpperLimit(90);
    p.x = 100;
    p.create(a.get(), c.get());
    auto* pj = static_cast<b2PrismaticJoint*>(VorBridge::joint(p));
    ASSERT_NE(pj, nullptr);
    EXPECT_EQ(pj->GetLowerLimit(), 0);
    EXPECT_NEAR(pj->GetUpperLimit(), 3, 1e-6);
    EXPECT_NEAR(pj->GetLocalAxisA().y, 1, 1e-6);
    p.setMaxMotorForce(7);
    EXPECT_EQ(pj->GetMaxMotorForce(), 7);
}

// The axis starts pointing down the screen and turns with the angle, as (-sin, cos): 0 gives (0,
// 1) and 90 gives (-1, 0).
TEST_F(VorJointTest, RotationSetsTheAxis) {
    VorJoint j;
    j.setRotation(0);
    EXPECT_NEAR(j.axis().x, 0, 1e-12);
    EXPECT_NEAR(j.axis().y, 1, 1e-12);
    j.setRotation(90);
    EXPECT_NEAR(j.axis().x, -1, 1e-12);
    EXPECT_NEAR(j.axis().y, 0, 1e-12);
    EXPECT_EQ(j.rotation(), 90);
    EXPECT_EQ(j.angle, 90);
}

TEST_F(VorJointTest, ReactionForceOfAHangingBody) {
    auto box = make(0, 30, VorShape::BOX, 30, 30); // 1 kg
    VorJoint hook;
    hook.x = 0;
    hook.y = 15; // the top edge of the box
    // A null first body hangs the box from the world itself, and body1 stays null.
    hook.create(nullptr, box.get());
    ASSERT_NE(VorBridge::joint(hook), nullptr);
    EXPECT_EQ(hook.body1, nullptr);
    EXPECT_EQ(hook.body2, box.get());
    frame(40);
    auto force = hook.getReactionForce();
    ASSERT_TRUE(force.has_value());
    // Newtons: the weight of 1 kg under 20 m/s^2, pulling up on the body.
    EXPECT_NEAR(force->x, 0, 1e-3);
    EXPECT_NEAR(force->y, -20, 0.05);
    VorVector out;
    hook.getReactionForce(&out);
    EXPECT_EQ(out.y, force->y);
}

// With no joint, the result is empty unless the caller supplies a vector; that vector then comes
// back with its values untouched.
TEST_F(VorJointTest, WithoutAJointThereIsNoForce) {
    VorJoint j;
    EXPECT_FALSE(j.getReactionForce().has_value());
    VorVector out(3, 4);
    EXPECT_EQ(j.getReactionForce(&out)->x, 3);
}

// Box2D destroys the joints of a body along with it. The wrapper must drop its pointer at that
// moment, and the callback gets the wrapper, not the engine joint.
TEST_F(VorJointTest, AJointDestroyedWithItsBodyIsReported) {
    auto a = make(0, 0);
    auto b = make(30, 0);
    VorJoint j;
    j.create(a.get(), b.get());
    ASSERT_NE(VorBridge::joint(j), nullptr);
    VorJoint* reported = nullptr;
    physics->jointRemoved = [&](VorJoint* gone) { reported = gone; };
    a->kill();
    EXPECT_EQ(VorBridge::joint(j), nullptr);
    EXPECT_EQ(reported, &j);
    EXPECT_EQ(VorBridge::world(*physics)->GetJointCount(), 0);
}

// The removal is requested inside a step, so it waits in the queue. Killing the other body
// destroys the joint first; if the request stayed queued, the next frame would try to destroy the
// same joint again.
TEST_F(VorJointTest, ARemovalQueuedForAJointThatWentWithItsBodyIsDropped) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    auto other = make(100, 70);
    VorJoint j;
    j.create(crate.get(), other.get());
    crate->onAdd = [&](const VorContact&) {
        crate->onAdd = nullptr;
        physics->removeJoint(&j);
    };
    while (crate->onAdd)
        frame();
    EXPECT_EQ(physics->postponedCount(), 1u);
    other->kill();
    EXPECT_EQ(physics->postponedCount(), 0u);
    frame(2);
    EXPECT_EQ(VorBridge::world(*physics)->GetJointCount(), 0);
}

// The two ways out differ: removeJoint() destroys the engine joint, while kill() only clears the
// wrapper, so the world still counts one joint.
TEST_F(VorJointTest, KillForgetsTheJointAndBodiesButLeavesTheEngineJoint) {
    auto a = make(0, 0);
    auto b = make(30, 0);
    VorJoint j;
    j.create(a.get(), b.get());
    physics->removeJoint(&j);
    EXPECT_EQ(VorBridge::joint(j), nullptr);
    j.create(a.get(), b.get());
    j.kill();
    EXPECT_EQ(VorBridge::joint(j), nullptr);
    EXPECT_EQ(j.body1, nullptr);
    EXPECT_FALSE(j.exists);
    EXPECT_EQ(VorBridge::world(*physics)->GetJointCount(), 1);
    j.create(a.get(), b.get()); // made again from the pool
    EXPECT_TRUE(j.exists);
    EXPECT_FALSE(j.dead);
    EXPECT_NE(VorBridge::joint(j), nullptr);
}

// Neither joint has been created, so the settings are stored and copied without any engine joint.
TEST_F(VorJointTest, CopyAttrCopiesMotorAndLimits) {
    VorJoint a, b;
    a.setKind(VorJoint::PRISMATIC);
    a.setEnableMotor(true);
    a.setMotorSpeed(3);
    a.setMaxMotorForce(9);
    a.setEnableLimit(true);
    a.setLowerLimit(-5);
    a.setUpperLimit(5);
    b.copyAttr(a);
    EXPECT_EQ(b.kind(), VorJoint::PRISMATIC);
    EXPECT_TRUE(b.enableMotor());
    EXPECT_EQ(b.motorSpeed(), 3);
    EXPECT_EQ(b.maxMotorForce(), 9);
    EXPECT_EQ(b.lowerLimit(), -5);
    EXPECT_EQ(b.upperLimit(), 5);
}

} // namespace
