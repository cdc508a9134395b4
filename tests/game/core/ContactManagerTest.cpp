/*
 * Puts small bodies into a physics world and counts the contact notices they hear. The bodies come
 * from make, are moved on by steps or landOn, and are then compared with the world's own contact
 * count. Three outcomes are told apart: a beginning for solid pairs, a repeated record for wheels
 * and sensors, and an end told to both sides. A pair is counted by the world even where neither
 * body was told of its beginning.
 */
#include "../WorldFixture.h"

#include "game/core/ContactManager.h"
#include "game/objects/BasicObject.h"
#include "game/objects/BasicWheel.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorShape.h"

#include <memory>

namespace {

// Counts the notices a body hears.
template <class Base> class Hearing : public Base {
public:
    // The overrides below do not call Base, so a notice changes a counter and nothing else in the
    // body.
    int adds = 0, sensorAdds = 0, removes = 0;
    void addContact(const VorContact&) override { ++adds; }
    void addSensorContact(const VorContact&) override { ++sensorAdds; }
    void removeContact(const VorContact&) override { ++removes; }
};
using Solid = Hearing<BasicObject>;
using Wheel = Hearing<BasicWheel>;

class ContactManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The steps below advance the bodies through VorG::physics, so it must not be paused once
        // the fixture is up.
        VorG::physics->pause = false;
    }
    // The world takes ownership of the body; the returned pointer is borrowed. Width, height and
    // radius are all set whatever the kind, so one call serves boxes and circles: w = 20 gives a
    // circle of radius 10. The shape, mobility and position are set before create().
    template <class T>
    T* make(double x, double y, uint32_t kind, double w, double h, bool canMove, bool sensor = false) {
        auto* b = world->addToLayer(std::make_unique<T>(), Universe::LAYER_OBJECTS);
        auto s = std::make_shared<VorShape>();
        s->setKind(kind);
        s->setWidth(w);
        s->setHeight(h);
        s->setRadius(w / 2);
        s->setFriction(0.5);
        s->setIsSensor(sensor);
        b->setShapes({s});
        b->setCanMove(canMove);
        b->x = x;
        b->y = y;
        b->create();
        return b;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            processor.update();
            VorG::physics->update();
        }
    }
    // Returns the number of steps taken until the first beginning. If none comes, the last
    // comparison still increments n, so the default limit of 100 returns 101.
    template <class T> int landOn(T* body, int limit = 100) {
        int n = 0;
        while (body->adds == 0 && n++ < limit)
            steps(1);
        return n;
    }
    int count() { return world->contacts().contactCount(); }
};

TEST_F(ContactManagerTest, TheWorldServesItsPhysicsWithTheGamesListener) {
    auto* ground = make<Solid>(0, 100, VorShape::BOX, 400, 20, false);
    auto* ball = make<Solid>(0, 60, VorShape::CIRCLE, 20, 20, true);
    landOn(ball);
    EXPECT_EQ(ground->adds, 1);
    EXPECT_EQ(world->contacts().contactCount(), 1);
}

TEST_F(ContactManagerTest, SolidAgainstSolidHearsTheBeginningAndTheEndOnce) {
    auto* ground = make<Solid>(0, 100, VorShape::BOX, 400, 20, false);
    auto* ball = make<Solid>(0, 60, VorShape::CIRCLE, 20, 20, true);
    landOn(ball);
    steps(20); // resting: nothing in between
    EXPECT_EQ(ball->adds, 1);
    EXPECT_EQ(ground->adds, 1);
    // The ground lies at the larger y, so a negative y velocity throws the ball off it.
    ball->setVelocity(VorPoint(0, -600));
    steps(5);
    EXPECT_EQ(ball->removes, 1);
    EXPECT_EQ(ground->removes, 1);
    EXPECT_EQ(count(), 0);
}

TEST_F(ContactManagerTest, ACrateRestingFlatHearsEachOfItsTwoPointsOnce) {
    auto* ground = make<Solid>(0, 100, VorShape::BOX, 400, 20, false);
    auto* crate = make<Solid>(0, 60, VorShape::BOX, 20, 20, true);
    steps(40);
    EXPECT_EQ(crate->adds, 2);
    EXPECT_EQ(ground->adds, 2);
    EXPECT_EQ(count(), 2);
    // No step follows the kill: both points must end during the call itself, and the ground must
    // hear of each.
    crate->kill();
    EXPECT_EQ(ground->removes, 2);
    EXPECT_EQ(count(), 0);
}

TEST_F(ContactManagerTest, AFootWheelOnTheGroundGetsAFreshRecordEveryStep) {
    auto* ground = make<Solid>(0, 100, VorShape::BOX, 400, 20, false);
    auto* wheel = make<Wheel>(0, 60, VorShape::CIRCLE, 20, 20, true);
    landOn(wheel);
    ASSERT_EQ(wheel->adds, 1);
    steps(10);
    // One beginning plus one record for each of the ten further steps makes 11.
    EXPECT_EQ(wheel->adds, 11);
    EXPECT_EQ(ground->adds, 1); // the ground is told of the beginning only
    EXPECT_EQ(wheel->sensorAdds, 0);
}

TEST_F(ContactManagerTest, WhenBothAreWheelsOnlyTheFirstBodyIsServed) {
    VorG::physics->setGravity(VorPoint(0, 0));
    auto* a = make<Wheel>(0, 0, VorShape::CIRCLE, 20, 20, true);
    // Two circles of radius 10 with centres 18 apart overlap by 2, so they touch in the first
    // step.
    auto* b = make<Wheel>(18, 0, VorShape::CIRCLE, 20, 20, true);
    steps(1);
    ASSERT_EQ(a->adds, 1);
    ASSERT_EQ(b->adds, 1);
    // Any speed gained while the overlap was being resolved is removed, so the pair does not
    // simply fly apart.
    a->setVelocity(VorPoint(0, 0));
    b->setVelocity(VorPoint(0, 0));
    // Counts the steps that end with a contact, because the pair may separate before all five have
    // run.
    int touching = 0;
    for (int i = 0; i < 5; ++i) {
        steps(1);
        if (count() > 0) ++touching;
    }
    ASSERT_GT(touching, 0);
    // One of them got every persisting step, the other none.
    EXPECT_EQ((a->adds - 1) + (b->adds - 1), touching);
    EXPECT_TRUE(a->adds == 1 || b->adds == 1);
}

TEST_F(ContactManagerTest, ASensorOverASolidShapeGetsASensorContactEveryStepAndNoBeginning) {
    VorG::physics->setGravity(VorPoint(0, 0));
    auto* hero = make<Solid>(0, 0, VorShape::CIRCLE, 20, 20, true);
    auto* senses = make<Solid>(0, 0, VorShape::BOX, 100, 100, false, true);
    // Taken as a baseline, so the test checks the change in the count and not an absolute number.
    const int before = count();
    steps(1);
    EXPECT_EQ(hero->adds, 0);
    EXPECT_EQ(senses->adds, 0);
    EXPECT_EQ(count(), before + 1); // counted all the same
    steps(4);
    EXPECT_EQ(senses->sensorAdds, 4); // from the step after it began
    EXPECT_EQ(hero->sensorAdds, 0);
    // The sensor box reaches 50 from its centre, so 500 is well outside it.
    hero->setTransform(500, 0, 0);
    steps(2);
    EXPECT_EQ(hero->removes, 1);
    EXPECT_EQ(senses->removes, 1);
    EXPECT_EQ(count(), before);
}

TEST_F(ContactManagerTest, TwoOverlappingSensorsHearOnlyTheEnd) {
    VorG::physics->setGravity(VorPoint(0, 0));
    auto* a = make<Solid>(0, 0, VorShape::BOX, 100, 100, true, true);
    auto* b = make<Solid>(10, 0, VorShape::BOX, 100, 100, false, true);
    steps(5);
    EXPECT_EQ(a->adds + a->sensorAdds + b->adds + b->sensorAdds, 0);
    a->kill();
    // An end can arrive without any beginning having been heard, so adds and removes need not
    // balance.
    EXPECT_EQ(b->removes, 1);
    EXPECT_EQ(count(), 0);
}

} // namespace
