/*
 * Checks how bodies and shapes described in pixels and degrees become Box2D objects in metres and
 * radians, at 30 pixels to the metre, and how the results come back. A test builds a body, may run
 * some frames, then reads the engine side through VorBridge; it calls update() before reading x,
 * y, angle or velocity that the simulation has changed. The later cases follow the life of the
 * engine body: removal, remaking, and changes requested from a contact callback inside a step.
 */
#include "PhysicsFixture.h"

#include <numbers>

namespace {

using VorBodyTest = PhysicsTest;

// Looks at the first fixture only and casts without a check, so the body must be alive and its
// shape a box or polygon.
const b2PolygonShape* polygonOf(const VorBody& b) {
    return static_cast<const b2PolygonShape*>(VorBridge::body(b)->GetFixtureList()->GetShape());
}

TEST_F(VorBodyTest, ShapeSizesArePixelsAndHalvesInTheEngine) {
    VorShape s;
    s.setWidth(50);
    EXPECT_EQ(s.width(), 50);
    auto b = make(0, 0, VorShape::BOX, 50, 0);
    EXPECT_NEAR(polygonOf(*b)->m_vertices[2].x, 25.0 / 30, 1e-6);
    // A zero size is made as 40 pixels.
    EXPECT_NEAR(polygonOf(*b)->m_vertices[2].y, 20.0 / 30, 1e-6);
    // The replacement size is also written back to the shape, so the shape and the engine agree on
    // 40.
    EXPECT_EQ(b->shapes()[0]->height(), 40);
}

TEST_F(VorBodyTest, ShapeKinds) {
    auto circle = make(0, 0, VorShape::CIRCLE, 30, 30);
    auto* c = static_cast<const b2CircleShape*>(VorBridge::body(*circle)->GetFixtureList()->GetShape());
    EXPECT_NEAR(c->m_radius, 0.5, 1e-6);

    auto oriented = std::make_shared<VorShape>();
    oriented->setKind(VorShape::ORIENTED_BOX);
    oriented->setWidth(60);
    oriented->setHeight(30);
    oriented->setAngle(90);
    oriented->setOffset(VorPoint(30, 0));
    auto polygon = std::make_shared<VorShape>();
    polygon->setKind(VorShape::POLYGON);
    for (VorPoint p : {VorPoint(0, 0), VorPoint(30, 0), VorPoint(0, 30)})
        polygon->addVertex(p);
    VorBody b;
    b.setShapes({oriented, polygon});
    b.create();
    ASSERT_NE(VorBridge::body(b), nullptr);
    b2MassData mass;
    VorBridge::body(b)->GetMassData(&mass);
    EXPECT_NEAR(mass.mass, 2 + 0.5, 1e-4); // a 2 x 1 m box and half of a 1 m square
    EXPECT_EQ(polygon->_parent, &b);
}

// One polygon has three vertices in a row and the other a single vertex. Neither stops create():
// the engine body exists but has no fixtures, and the log tells why.
TEST_F(VorBodyTest, AnUnusablePolygonIsLoggedAndLeftOut) {
    auto line = std::make_shared<VorShape>();
    line->setKind(VorShape::POLYGON);
    for (VorPoint p : {VorPoint(0, 0), VorPoint(10, 0), VorPoint(20, 0)})
        line->addVertex(p);
    auto two = std::make_shared<VorShape>();
    two->setKind(VorShape::POLYGON);
    two->addVertex(VorPoint(0, 0));
    VorBody b;
    b.setShapes({line, two});
    b.create();
    EXPECT_EQ(VorBridge::body(b)->GetFixtureList(), nullptr);
    EXPECT_TRUE(logged("VorShape::makeShape() - The polygon's vertices enclose no area."));
    EXPECT_TRUE(logged("VorShape::makeShape() - A polygon needs 3 to 8 vertices, this one has 1."));
}

// The box is 1 m square, so its mass in kilograms equals its density. The fixture is looked up
// again after the change, and the missing next fixture shows that the old one was replaced, not
// joined by a second.
TEST_F(VorBodyTest, DensityOfALivingBodyRebuildsItsShapesAndMass) {
    auto b = make(0, 0, VorShape::BOX, 30, 30);
    EXPECT_NEAR(VorBridge::body(*b)->GetMass(), 1, 1e-5);
    b->shapes()[0]->setDensity(3);
    EXPECT_EQ(engine(b->firstShape())->GetDensity(), 3);
    EXPECT_EQ(engine(b->firstShape())->GetNext(), nullptr);
    EXPECT_NEAR(VorBridge::body(*b)->GetMass(), 3, 1e-5);
}

// The y axis points down, so the ball starts above the wall and hits it at 900 / 30 = 30 m/s.
// Neither that hit nor the direct impulse may shift the wall.
TEST_F(VorBodyTest, ABodyThatCannotMoveStaysWhateverHitsIt) {
    auto wall = make(0, 0, VorShape::BOX, 30, 30, false);
    auto ball = make(0, -60, VorShape::CIRCLE, 20, 20);
    ball->setVelocity(VorPoint(0, 900));
    wall->applyImpulse(VorPoint(3000, 0));
    frame(30);
    wall->update();
    EXPECT_EQ(wall->x, 0);
    EXPECT_EQ(wall->y, 0);
    wall->setCanMove(true); // released: falls with the mass of its shape
    EXPECT_NEAR(VorBridge::body(*wall)->GetMass(), 1, 1e-5);
    frame(5);
    wall->update();
    EXPECT_GT(wall->y, 0);
}

TEST_F(VorBodyTest, ABodyThatCannotRotateKeepsItsAngle) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto b = std::make_unique<VorBody>();
    b->setShapes({std::make_shared<VorShape>()});
    b->setCanRotate(false);
    b->angle = 12;
    b->y = 60;
    b->create();
    const float made = VorBridge::body(*b)->GetAngle();
    EXPECT_NEAR(made, 12 * std::numbers::pi / 180, 1e-6);
    // The corner lies off the body's centre at (0, 60), so the impulse would turn a body that was
    // free to rotate.
    VorPoint corner(10, 50);
    b->applyImpulse(VorPoint(30, 0), &corner);
    frame(30); // lands on one corner and slides
    b->update();
    // These comparisons are exact: even a tiny drift in the angle fails.
    EXPECT_EQ(b->angle, 12);
    EXPECT_EQ(VorBridge::body(*b)->GetAngle(), made);
}

// Whole turns are dropped and the sign is kept: -450 is one full turn and -90, and 400 is one full
// turn and 40.
TEST_F(VorBodyTest, AnglesKeepTheirSignWithinOneTurn) {
    auto b = make(0, 0);
    VorBridge::body(*b)->SetTransform(VorBridge::body(*b)->GetPosition(),
                                      float(-450 * std::numbers::pi / 180));
    b->update();
    EXPECT_NEAR(b->angle, -90, 1e-4);
    VorBridge::body(*b)->SetTransform(VorBridge::body(*b)->GetPosition(),
                                      float(400 * std::numbers::pi / 180));
    b->update();
    EXPECT_NEAR(b->angle, 40, 1e-4);
}

// Lengths are divided by 30 on the way in: an impulse of 300 on 1 kg gives 10 m/s, read back as
// 300 pixels per second. Angular velocity passes through unchanged. One frame lasts 0.025 s, so 60
// pixels per second moves the body 1.5 pixels.
TEST_F(VorBodyTest, UnitsAtTheBoundary) {
    physics->setGravity(VorPoint(0, 0));
    auto b = make(0, 0, VorShape::BOX, 30, 30); // 1 kg
    b->applyImpulse(VorPoint(300, 0));
    EXPECT_NEAR(VorBridge::body(*b)->GetLinearVelocity().x, 10, 1e-5);
    EXPECT_NEAR(b->getVelocity().x, 300, 1e-3);
    b->setVelocity(VorPoint(60, -30));
    EXPECT_NEAR(VorBridge::body(*b)->GetLinearVelocity().y, -1, 1e-6);
    b->setAngularVelocity(2);
    EXPECT_EQ(VorBridge::body(*b)->GetAngularVelocity(), 2);
    frame();
    b->update();
    EXPECT_NEAR(b->x, 60 * 0.025, 1e-4);
    EXPECT_NEAR(b->velocity.x, 60, 1e-3);
}

// Position and angle are replaced while the velocity of 90 / 30 = 3 m/s survives the move.
TEST_F(VorBodyTest, SetTransformMovesTheBodyAndKeepsItsVelocity) {
    auto b = make(0, 0);
    b->setVelocity(VorPoint(90, 0));
    b->setTransform(300, -60, 90);
    EXPECT_NEAR(VorBridge::body(*b)->GetPosition().x, 10, 1e-6);
    EXPECT_NEAR(VorBridge::body(*b)->GetAngle(), std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(VorBridge::body(*b)->GetLinearVelocity().x, 3, 1e-6);
    b->update();
    EXPECT_NEAR(b->x, 300, 1e-4);
    EXPECT_NEAR(b->angle, 90, 1e-4);
    EXPECT_NEAR(b->worldCenter().y, -60, 1e-4);
}

// Counts are compared with one taken beforehand. The second kill() and the free() after it find no
// engine body left to remove, and create() can still bring the body back.
TEST_F(VorBodyTest, KillTwiceRemovesTheBodyOnce) {
    auto b = make(0, 0);
    const int count = engineBodies();
    b->kill();
    EXPECT_EQ(engineBodies(), count - 1);
    EXPECT_FALSE(b->exists);
    EXPECT_TRUE(b->dead);
    b->kill();
    b->free();
    EXPECT_EQ(engineBodies(), count - 1);
    b->create();
    EXPECT_EQ(engineBodies(), count);
    b->free();
    EXPECT_FALSE(b->active);
    EXPECT_EQ(engineBodies(), count - 1);
}

// An unchanged count means that the old engine body was removed when the new one was made.
TEST_F(VorBodyTest, ResetNeverLeavesTheOldBodyBehind) {
    auto b = make(0, 0);
    const int count = engineBodies();
    b->reset(50, 0);
    EXPECT_EQ(engineBodies(), count);
    EXPECT_NEAR(VorBridge::body(*b)->GetPosition().x, 50.0 / 30, 1e-6);
}

TEST_F(VorBodyTest, CreateWithoutAManagerIsLogged) {
    VorG::physics = nullptr;
    VorBody b;
    b.create();
    EXPECT_FALSE(b.exists);
    EXPECT_EQ(VorBridge::body(b), nullptr);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().second, 2);
}

// The owner is deleted inside a contact callback, while Box2D has the world locked and no body can
// be destroyed. The engine body must still be gone once the frames have run. If the crate reports
// a second contact point, resetting the empty pointer does nothing.
TEST_F(VorBodyTest, ABodyDestroyedInAStepLeavesNoDanglingOwner) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    auto victim = std::make_unique<ProbeBody>();
    victim->setShapes({std::make_shared<VorShape>()});
    victim->x = 0;
    victim->y = 40;
    victim->create();
    crate->onAdd = [&](const VorContact&) { victim.reset(); };
    const int count = engineBodies();
    frame(30);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(engineBodies(), count - 1);
}

// The hook clears itself on the first contact, which ends the loop right after the step that made
// it. The body is still dynamic then, because both changes are waiting; the following frames make
// it static and 40 pixels wide, a half width of 20 / 30 m.
TEST_F(VorBodyTest, SettingsDuringAStepTakeEffectAfterIt) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 70);
    crate->onAdd = [&](const VorContact&) {
        crate->onAdd = nullptr;
        crate->setCanMove(false);
        crate->shapes()[0]->setWidth(40);
    };
    while (crate->onAdd)
        frame();
    EXPECT_EQ(VorBridge::body(*crate)->GetType(), b2_dynamicBody);
    frame(2);
    EXPECT_EQ(VorBridge::body(*crate)->GetType(), b2_staticBody);
    EXPECT_NEAR(polygonOf(*crate)->m_vertices[2].x, 20.0 / 30, 1e-6);
}

} // namespace
