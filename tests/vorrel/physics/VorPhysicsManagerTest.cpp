/*
 * Drives the physics manager frame by frame and checks what becomes of bodies, joints and whole
 * worlds. The engine world is locked while it steps, so a request made from a contact notice
 * returns null or false, is queued, and runs at the start of a later frame, where a callback
 * reports the result. Many tests therefore step until a contact fires, ask for something inside it
 * and then look at the following frames. Others cover clearing and freeing the world, freezing
 * outside the bounds, and the area, ray and distance queries, which take pixels where the engine
 * works in metres at 30 pixels each.
 */
#include "PhysicsFixture.h"

#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorRayHit.h"
#include "vorrel/physics/VorType.h"

namespace {

using VorPhysicsManagerTest = PhysicsTest;

TEST_F(VorPhysicsManagerTest, APausedWorldDoesNotMove) {
    auto b = make(0, 0);
    physics->pause = true;
    frame(10);
    b->update();
    EXPECT_EQ(b->y, 0);
    physics->pause = false;
    frame(1);
    // That is 20 * 0.025 = 0.5 m/s, or 15 pixels a second, so the paused frames left no time to
    // catch up on.
    b->update();
    // One step of 0.025 s under 20 m/s^2, whatever the frame time.
    EXPECT_NEAR(b->velocity.y, 20 * 0.025 * 30, 1e-3);
}

TEST_F(VorPhysicsManagerTest, GravityChangesAtOnceBoundsOnlyAtTheNextCreate) {
    auto b = make(0, 0);
    physics->setGravity(VorPoint(0, -10));
    frame();
    b->update();
    EXPECT_LT(b->velocity.y, 0);
    // New bounds wait until a world is created, which is why ABodyThatLeavesTheBoundsFreezes sets
    // them before it calls create().
    physics->setBounds(-1, -1, 1, 1);
    frame();
    b->update();
    EXPECT_TRUE(VorBridge::body(*b)->IsEnabled()); // the old bounds hold
}

TEST_F(VorPhysicsManagerTest, ABodyAddedDuringAStepExistsFromTheNextFrame) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    std::vector<b2Body*> returned;
    b2BodyDef def;
    def.position.Set(5, 0);
    int made = 0;
    crate->onAdd = [&](const VorContact&) {
        if (!returned.empty()) return;
        // Three requests in one notice show that the queue keeps them all. Each returns null
        // because the world is locked, so the callback is the way to get hold of the body.
        for (int i = 0; i < 3; ++i)
            returned.push_back(
                VorBridge::addBody(*physics, def, this, [&](b2Body* b) { made += b != nullptr; }));
    };
    const int before = engineBodies();
    int frames = 0;
    // The frame limit keeps the test from hanging if the crate never touches the ground.
    while (returned.empty() && frames++ < 100)
        frame();
    ASSERT_EQ(returned.size(), 3u);
    for (b2Body* r : returned)
        EXPECT_EQ(r, nullptr);
    EXPECT_EQ(engineBodies(), before);
    EXPECT_EQ(physics->postponedCount(), 3u);
    // One request a frame, at the start of the frame, in order.
    processor.update();
    // The processor alone has made the first body here, before physics->update() takes the step of
    // that frame.
    EXPECT_EQ(engineBodies(), before + 1);
    physics->update();
    frame();
    EXPECT_EQ(engineBodies(), before + 2);
    frame();
    EXPECT_EQ(engineBodies(), before + 3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(physics->postponedCount(), 0u);
}

TEST_F(VorPhysicsManagerTest, AVorBodyMadeDuringAStepGetsItsBodyLater) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    auto later = std::make_unique<VorBody>();
    later->setShapes({std::make_shared<VorShape>()});
    later->x = 200;
    crate->onAdd = [&](const VorContact&) {
        if (!later->exists) later->create();
    };
    while (!later->exists)
        frame();
    // The object counts as existing as soon as create() is called, but its engine body is still
    // waiting in the queue.
    EXPECT_EQ(VorBridge::body(*later), nullptr);
    frame();
    ASSERT_NE(VorBridge::body(*later), nullptr);
    EXPECT_NE(VorBridge::body(*later)->GetFixtureList(), nullptr);
    // The link runs both ways: the late engine body leads back to its VorBody.
    EXPECT_EQ(VorBridge::bodyOf(VorBridge::body(*later)), later.get());
    // Killed again before a postponed body arrives: nothing is made.
    later->kill();
    crate->onAdd = [&](const VorContact&) {
        if (!later->exists) {
            later->create();
            later->kill();
        }
    };
    // The crate is thrown up so that it lands again and triggers the new hook. At 600 pixels/s^2 a
    // start of 300 pixels a second takes about 1 s up and down, or 40 frames, which fits into the
    // 60 below.
    crate->setVelocity(VorPoint(0, -300));
    const int count = engineBodies();
    frame(60);
    EXPECT_EQ(engineBodies(), count);
    EXPECT_EQ(VorBridge::body(*later), nullptr);
}

TEST_F(VorPhysicsManagerTest, RemovalDuringAStepIsPostponedAndDropsAJointRequestOfThatBody) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    auto other = make(100, 0);
    // The odd pointer value 1 marks a result that was never written, so that a null found later
    // must have been put there.
    b2Joint* jointReturned = reinterpret_cast<b2Joint*>(1);
    int jointCallbacks = 0;
    b2Joint* jointMade = reinterpret_cast<b2Joint*>(1);
    crate->onAdd = [&](const VorContact&) {
        // The counter also rises right after the request, so it serves as the "already asked" flag
        // as well as counting callbacks.
        if (jointCallbacks) return;
        b2RevoluteJointDef def;
        def.Initialize(VorBridge::body(*crate), VorBridge::body(*other),
                       VorBridge::body(*crate)->GetPosition());
        jointReturned = VorBridge::addJoint(*physics, def, this, [&](b2Joint* j) {
            ++jointCallbacks;
            jointMade = j;
        });
        ++jointCallbacks;
    };
    while (!jointCallbacks)
        frame();
    EXPECT_EQ(jointReturned, nullptr);
    crate->onAdd = nullptr;
    // The kill has to come before another frame, which would run the queued request and make the
    // joint. The dropped request still calls back, with null.
    other->kill(); // not locked: removed at once, the joint waiting for it is dropped
    EXPECT_EQ(VorBridge::body(*other), nullptr);
    EXPECT_EQ(jointMade, nullptr);
    EXPECT_EQ(physics->postponedCount(), 0u);
    frame(3);
    EXPECT_EQ(VorBridge::world(*physics)->GetJointCount(), 0);
}

// A gear joint asked for inside a step couples two joints; when one of them is
// destroyed before the request runs, the gear is dropped instead of being made
// against the destroyed joint.
TEST_F(VorPhysicsManagerTest, AQueuedGearJointIsDroppedWhenOneOfItsJointsGoesFirst) {
    // The same scene runs twice, first with both joints kept to show that the gear really gets
    // made, then with one of them destroyed.
    for (bool destroyFirst : {false, true}) {
        SCOPED_TRACE(destroyFirst ? "joint destroyed first" : "both joints kept");
        auto floor = make(0, 100, VorShape::BOX, 400, 20, false);
        auto wheel = make(0, 70);
        auto other = make(100, 0);
        VorJoint axle1, axle2; // a slide that lets the wheel fall onto the floor, and a pivot
        axle1.setKind(VorJoint::PRISMATIC);
        axle1.setRotation(0);
        axle1.x = wheel->x;
        axle1.y = wheel->y;
        // A null first body ties the joint to the world itself.
        axle1.create(nullptr, wheel.get());
        axle2.x = other->x;
        axle2.y = other->y;
        axle2.create(nullptr, other.get());
        ASSERT_TRUE(axle1.hasJoint() && axle2.hasJoint());
        int asked = 0;
        // An empty optional means the callback has not run yet, which differs from a callback
        // reporting false.
        std::optional<bool> made;
        wheel->onAdd = [&](const VorContact&) {
            if (asked++) return;
            VorJointDef gear;
            gear.type = VorJointDef::Type::Gear;
            gear.joint1 = &axle1;
            gear.joint2 = &axle2;
            gear.ratio = 2;
            // False here means that nothing was made at once; the final answer comes through the
            // callback.
            EXPECT_FALSE(physics->addJoint(gear, this, [&](bool m) { made = m; }));
        };
        for (int i = 0; i < 200 && !asked; ++i)
            frame();
        ASSERT_GT(asked, 0);
        EXPECT_FALSE(made.has_value());
        // This falls between the step that queued the gear and the frame that would make it.
        if (destroyFirst) physics->removeJoint(&axle1);
        wheel->onAdd = nullptr;
        frame(3);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(*made, !destroyFirst);
        // Either both axles and the gear, 3 in all, or just the second axle.
        EXPECT_EQ(VorBridge::world(*physics)->GetJointCount(), destroyFirst ? 1 : 3);
        // Empties the world so that the next round starts without bodies or joints of this one.
        physics->clearWorld();
    }
}

TEST_F(VorPhysicsManagerTest, ClearingTheWorldLeavesNothingBehind) {
    auto a = make(0, 0);
    auto b = make(40, 0);
    auto c = make(80, 0);
    VorJoint j1, j2;
    j1.x = 20;
    j1.create(a.get(), b.get());
    // One joint between two bodies and one tied to the world, so that a clear has to release both
    // sorts.
    j2.create(nullptr, c.get());
    ASSERT_NE(VorBridge::joint(j1), nullptr);
    ASSERT_NE(VorBridge::joint(j2), nullptr);
    std::vector<VorJoint*> reported;
    // Collects the joints announced as removed; the clear must report both of them.
    physics->jointRemoved = [&](VorJoint* j) { reported.push_back(j); };

    physics->clearWorld();
    EXPECT_NE(VorBridge::world(*physics), nullptr);
    EXPECT_EQ(engineBodies(), 1); // the new world's ground body
    EXPECT_EQ(VorBridge::world(*physics)->GetJointCount(), 0);
    for (VorBody* v : {a.get(), b.get(), c.get()})
        EXPECT_EQ(VorBridge::body(*v), nullptr);
    EXPECT_EQ(VorBridge::joint(j1), nullptr);
    EXPECT_EQ(VorBridge::joint(j2), nullptr);
    EXPECT_EQ(reported.size(), 2u);
    // The new world takes over the gravity, here in m/s^2.
    EXPECT_EQ(VorBridge::world(*physics)->GetGravity().y, 20);
    // Objects build new bodies when made again, and a kill afterwards removes only those.
    a->kill();
    // The object outlives its engine body and may be created again in the new world.
    a->create();
    ASSERT_NE(VorBridge::body(*a), nullptr);
    frame();
    a->kill();
    EXPECT_EQ(engineBodies(), 1);
}

TEST_F(VorPhysicsManagerTest, AClearKeepsTheListenerAndDropsRequestsOfTheOldWorld) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    b2BodyDef def;
    bool asked = false;
    crate->onAdd = [&](const VorContact&) {
        if (asked) return;
        asked = true;
        // No callback is given, so the request shows up just in postponedCount().
        VorBridge::addBody(*physics, def);
    };
    while (!asked)
        frame();
    EXPECT_EQ(physics->postponedCount(), 1u);
    physics->clearWorld();
    // The waiting request goes with the world it was meant for; otherwise the frames below would
    // add a second body.
    EXPECT_EQ(physics->postponedCount(), 0u);
    frame(3);
    EXPECT_EQ(engineBodies(), 1);
    // The same listener hears the new world.
    auto g2 = make(0, 100, VorShape::BOX, 400, 20, false);
    auto c2 = make(0, 70, VorShape::CIRCLE);
    frame(20);
    EXPECT_GT(c2->adds, 0);
}

TEST_F(VorPhysicsManagerTest, AClearAskedDuringAStepRunsLater) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    crate->onAdd = [&](const VorContact&) { physics->clearWorld(false); };
    while (physics->postponedCount() == 0)
        frame();
    // The clear was asked for inside the step and is still waiting, so the crate keeps its body
    // until the next frame.
    EXPECT_NE(VorBridge::body(*crate), nullptr);
    // Without the hook, no later contact can ask for another clear.
    crate->onAdd = nullptr;
    frame();
    EXPECT_EQ(VorBridge::body(*crate), nullptr);
    EXPECT_EQ(engineBodies(), 1); // the ground body stays with the world
}

TEST_F(VorPhysicsManagerTest, AHookThatThrowsIsLoggedAndTheWorldGoesOn) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    // The exception must not travel through the engine's step, which would leave the world locked.
    crate->onAdd = [&](const VorContact&) { throw std::runtime_error("crate broke"); };
    frame(20);
    EXPECT_TRUE(logged("VorContactManager - A contact notice failed: crate broke"));
    EXPECT_FALSE(physics->isLocked());
    crate->onAdd = nullptr;
    b2BodyDef def;
    // A body returned at once proves that the world is unlocked again, since a locked one would
    // give null.
    EXPECT_NE(VorBridge::addBody(*physics, def), nullptr);
}

TEST_F(VorPhysicsManagerTest, RequestsMadeByTheNoticesOfAClearAreDropped) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    auto other = make(200, 0);
    frame(20);
    ASSERT_GT(crate->adds, 0);
    struct Remover : ProbeBody {
        VorPhysicsManager* m = nullptr;
        b2Body* victim = nullptr;
        void removeContact(const VorContact&) override {
            // This notice arrives while the clear takes the contacts apart. If the request were
            // kept, a later frame would work on an engine body that is already destroyed.
            if (victim) VorBridge::removeBody(*m, victim); // a body of the world that is going
        }
    };
    // Dropped onto the crate so that it is in touch with something when the clear comes.
    auto remover = make<Remover>(0, 40);
    remover->m = physics.get();
    remover->victim = VorBridge::body(*other);
    frame(20);
    physics->clearWorld();
    EXPECT_EQ(physics->postponedCount(), 0u);
    frame(3); // nothing reaches the destroyed body
    EXPECT_EQ(engineBodies(), 1);
}

TEST_F(VorPhysicsManagerTest, RequestsWithoutAWorldAreLogged) {
    physics->free();
    EXPECT_EQ(VorBridge::world(*physics), nullptr);
    b2BodyDef def;
    EXPECT_EQ(VorBridge::addBody(*physics, def), nullptr);
    EXPECT_TRUE(logged("VorPhysicsManager::addBody() - The physics world has not been created."));
    // These three calls on a manager without a world pass simply by returning.
    physics->clearWorld();
    physics->free();
    physics->update();
}

TEST_F(VorPhysicsManagerTest, FreeLeavesNoBackReference) {
    auto a = make(0, 0);
    physics->free();
    // Freeing the manager also resets the body's own pointer, so the kill below finds nothing to
    // remove and the new world keeps its ground body.
    EXPECT_EQ(VorBridge::body(*a), nullptr);
    physics->create();
    a->kill(); // must not reach the old body
    EXPECT_EQ(engineBodies(), 1);
}

TEST_F(VorPhysicsManagerTest, ABodyThatLeavesTheBoundsFreezes) {
    physics->clearWorld(false);
    physics->setBounds(-300, -300, 300, 300);
    physics->create();
    physics->pause = false;
    auto b = make(0, 250);
    // From y 250 the edge at 300 is 50 pixels away, which a fall at 600 pixels/s^2 covers in about
    // 0.41 s, or 17 frames.
    frame(40);
    b->update();
    const double y = b->y;
    EXPECT_GT(y, 300);
    EXPECT_FALSE(VorBridge::body(*b)->IsEnabled());
    frame(10);
    b->update();
    // A frozen body holds its place and has no speed, though gravity still acts on the world.
    EXPECT_EQ(b->y, y);
    EXPECT_EQ(VorBridge::body(*b)->GetLinearVelocity().y, 0);
}

TEST_F(VorPhysicsManagerTest, QueryRectAppendsABodyOncePerShape) {
    auto b = std::make_unique<VorBody>();
    auto s1 = std::make_shared<VorShape>(), s2 = std::make_shared<VorShape>();
    s2->setKind(VorShape::ORIENTED_BOX);
    s2->setOffset(VorPoint(10, 0));
    b->setShapes({s1, s2});
    b->setCollisionType(VorType("crate"));
    b->create();
    std::vector<VorBody*> out;
    EXPECT_TRUE(physics->queryRect(VorRect(-50, -50, 50, 50), nullptr, out));
    // Results are listed per shape, so one body with two shapes appears twice.
    EXPECT_EQ(out, (std::vector<VorBody*>{b.get(), b.get()}));
    out.clear();
    VorType other("ghost");
    // The return value tells that shapes lay in the rectangle, even when the type filter keeps all
    // of them out of the list.
    EXPECT_TRUE(physics->queryRect(VorRect(-50, -50, 50, 50), &other, out));
    EXPECT_TRUE(out.empty());
    VorType crate("crate");
    EXPECT_TRUE(physics->getObjectsUnderPoint(VorPoint(0, 0), out, &crate));
    EXPECT_EQ(out.size(), 2u);
    out.clear();
    EXPECT_FALSE(physics->queryRect(VorRect(200, 200, 300, 300), nullptr, out));
}

TEST_F(VorPhysicsManagerTest, QueryCircleTakesTheSideOfTheSquare) {
    // Thin boxes 2 px wide whose near edge lies at +74 and at +76 pixels.
    auto inside = make(75, 0, VorShape::BOX, 2, 2, false);
    auto outside = make(0, 77, VorShape::BOX, 2, 2, false);
    std::vector<VorBody*> out;
    // The 150 is a side, so the square reaches 75 pixels from the centre: past the edge at 74 and
    // short of the one at 76. Taken as a radius it would catch both boxes.
    physics->queryCircle(VorPoint(0, 0), 150, nullptr, out);
    EXPECT_EQ(out, std::vector<VorBody*>{inside.get()});
}

TEST_F(VorPhysicsManagerTest, RayCastFindsTheFirstShapeButNotOneHoldingTheStart) {
    auto near = make(100, 0, VorShape::BOX, 20, 20, false);
    auto far = make(200, 0, VorShape::BOX, 20, 20, false);
    near->setCollisionType(VorType("wall"));
    far->setCollisionType(VorType("enemy"));
    VorRayHit hit;
    ASSERT_TRUE(physics->rayCast(VorPoint(0, 0), VorPoint(300, 0), &hit));
    EXPECT_EQ(hit.body, near.get());
    // The near box spans x 90 to 110, so the ray meets its left side, whose normal points back
    // along the ray.
    EXPECT_NEAR(hit.point.x, 90, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-6);
    // The start lies inside the near box, which is passed over in favour of the far one.
    ASSERT_TRUE(physics->rayCast(VorPoint(100, 0), VorPoint(300, 0), &hit));
    EXPECT_EQ(hit.body, far.get());
    VorType enemy("enemy");
    // With a type given, the ray goes through bodies of other types.
    ASSERT_TRUE(physics->rayCast(VorPoint(0, 0), VorPoint(300, 0), &hit, &enemy));
    EXPECT_EQ(hit.body, far.get());
    EXPECT_FALSE(physics->rayCast(VorPoint(0, 50), VorPoint(300, 50), &hit));
    // A ray of no length hits nothing.
    EXPECT_FALSE(physics->rayCast(VorPoint(0, 0), VorPoint(0, 0), &hit));
}

TEST_F(VorPhysicsManagerTest, ShapeDistanceInPixels) {
    auto a = make(0, 0, VorShape::CIRCLE, 20, 20, false);
    auto b = make(100, 0, VorShape::BOX, 20, 20, false);
    VorPoint pa, pb;
    // Polygons carry the engine's skin of 0.01 m (0.3 pixels).
    EXPECT_NEAR(physics->shapeDistance(a->firstShape(), b->firstShape(), &pa, &pb), 80, 0.31);
    EXPECT_NEAR(pa.x, 10, 1e-3);
    EXPECT_NEAR(pb.x, 90, 0.31);
}

TEST_F(VorPhysicsManagerTest, ASpringDistanceJointStretches) {
    auto a = make(0, 0, VorShape::BOX, 20, 20, false);
    auto b = make(0, 60);
    VorJointDef spring;
    spring.type = VorJointDef::Type::Distance;
    spring.bodyA = a.get();
    spring.bodyB = b.get();
    spring.anchorB.setPoint(0, 60);
    spring.length = 60;
    // At 1 Hz the resting sag is g / (2 * pi * f)^2 = 20 / 39.5, about 0.51 m or 15 pixels, which
    // puts the body near y 75, past the 70 checked below.
    spring.frequencyHz = 1;
    spring.dampingRatio = 1;
    ASSERT_TRUE(physics->addJoint(spring));
    auto rigidB = make(100, 60);
    auto rigidA = make(100, 0, VorShape::BOX, 20, 20, false);
    // With neither length nor frequency set, the rod holds the distance between its two anchors,
    // 60 pixels.
    VorJointDef rod;
    rod.type = VorJointDef::Type::Distance;
    rod.bodyA = rigidA.get();
    rod.bodyB = rigidB.get();
    rod.anchor.setPoint(100, 0);
    rod.anchorB.setPoint(100, 60);
    ASSERT_TRUE(physics->addJoint(rod));
    frame(60);
    b->update();
    rigidB->update();
    EXPECT_GT(b->y, 70); // the spring gives under the weight
    EXPECT_NEAR(rigidB->y, 60, 0.5);
}

} // namespace
