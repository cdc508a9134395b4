/*
 * Checks which contacts are made and which notices they give, both to the world's listener and to
 * the bodies involved. The fixture replaces the world of the base fixture with one that reports to
 * a counting listener. The first tests follow contact points from beginning to end, through real
 * steps or the removal of a body. The rest deal with categories and masks, partly by letting
 * bodies fall and partly by asking the filter directly, which needs no step.
 */
#include "PhysicsFixture.h"

#include "vorrel/physics/VorContactFilter.h"
#include "vorrel/physics/VorContactManager.h"
#include "vorrel/physics/VorContactPoint.h"
#include "vorrel/physics/VorType.h"

namespace {

std::string nameOf(const char* stem, int i) {
    std::string s(stem);
    s.append(std::to_string(i));
    return s;
}

// Counts every kind of notice, as the game's listener would see them.
class CountingListener : public VorContactManager {
public:
    // Adds and removes are counted and passed on to the base class, which supplies the
    // contactCount() that the tests compare. Persists and results are only counted here.
    int adds = 0, persists = 0, removes = 0, results = 0, sensorPersists = 0;
    double maxImpulse = 0;
    void onContactAdd(const VorContactPoint& p) override {
        ++adds;
        VorContactManager::onContactAdd(p);
    }
    void onContactPersist(const VorContactPoint& p) override {
        ++persists;
        if (p.isSensor1() || p.isSensor2()) ++sensorPersists;
    }
    void onContactRemove(const VorContactPoint& p) override {
        ++removes;
        VorContactManager::onContactRemove(p);
    }
    void onContactResult(const VorContactPoint& p) override {
        ++results;
        maxImpulse = std::max(maxImpulse, p.normalImpulse);
    }
};

class VorContactManagerTest : public PhysicsTest {
protected:
    // The base fixture made its world without this listener, so that world is cleared and created
    // again with it. The listener is destroyed before the base fixture's members, but TearDown has
    // dropped the manager by then.
    void SetUp() override {
        PhysicsTest::SetUp();
        physics->clearWorld(false);
        physics->create(&listener);
        physics->pause = false;
    }
    CountingListener listener;
};

TEST_F(VorContactManagerTest, ABallLandingAndLeavingGivesOneAddAndOneRemoveToEach) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto ball = make(0, 60, VorShape::CIRCLE, 20, 20);
    int frames = 0;
    while (ball->adds == 0 && frames++ < 100)
        frame();
    EXPECT_EQ(ball->adds, 1);
    EXPECT_EQ(ground->adds, 1);
    const VorContact& c = ball->added[0];
    // Which body is the collider is left open, so either order passes.
    EXPECT_TRUE((c.collider == ball.get() && c.collidee == ground.get()) ||
                (c.collider == ground.get() && c.collidee == ball.get()));
    EXPECT_NEAR(c.position.y, 90, 1.5); // on the ground's top face, in pixels
    EXPECT_NEAR(std::abs(c.normal.y), 1, 1e-3);
    EXPECT_EQ(listener.contactCount(), 1);
    // Taken after the landing, so any growth comes from the ten frames of resting contact.
    const int persistsBefore = listener.persists;
    frame(10);
    EXPECT_EQ(ball->adds, 1);
    EXPECT_GT(listener.persists, persistsBefore); // every step while it lasts
    EXPECT_GT(listener.results, 0);
    EXPECT_GT(listener.maxImpulse, 0);
    // Throws the ball upwards at 600 / 30 = 20 m/s, fast enough to part from the ground within
    // five frames.
    ball->setVelocity(VorPoint(0, -600));
    frame(5);
    EXPECT_EQ(ball->removes, 1);
    EXPECT_EQ(ground->removes, 1);
    EXPECT_EQ(listener.contactCount(), 0);
}

// A flat box touches the ground at two corners, and Box2D reports both in one manifold. The
// notices are counted per point, not per pair of bodies, so both the landing and the removal give
// two.
TEST_F(VorContactManagerTest, PointsOfABoxAreCountedOneByOne) {
    auto ground = make(0, 100, VorShape::BOX, 400, 20, false);
    auto crate = make(0, 60);
    frame(40);
    // Resting flat: two points, each begun once.
    EXPECT_EQ(crate->adds, 2);
    EXPECT_EQ(listener.contactCount(), 2);
    crate->kill(); // removing a body ends its points too
    EXPECT_EQ(ground->removes, 2);
    EXPECT_EQ(listener.contactCount(), 0);
}

TEST_F(VorContactManagerTest, ASensorReachesBothBodiesAndPersistsAfterItsFirstStep) {
    // Without gravity the ball stays inside the zone, so the contact lasts until the zone is
    // killed.
    physics->setGravity(VorPoint(0, 0));
    auto ball = make(0, 0, VorShape::CIRCLE, 20, 20); // two static bodies never touch
    auto zone = std::make_unique<ProbeBody>();
    auto s = std::make_shared<VorShape>();
    s->setWidth(100);
    s->setHeight(100);
    s->setIsSensor(true);
    zone->setShapes({s});
    zone->setCanMove(false);
    zone->create();
    frame();
    EXPECT_EQ(zone->adds, 1);
    EXPECT_EQ(ball->adds, 1);
    EXPECT_EQ(listener.sensorPersists, 0); // not at the step it began in
    frame(3);
    EXPECT_EQ(listener.sensorPersists, 3);
    zone->kill();
    EXPECT_EQ(ball->removes, 1);
    EXPECT_EQ(listener.contactCount(), 0);
}

// The fillers take bits 0 to 16, which leaves 17, 18 and 19 for a, b and c. Box2D's own filter
// fields hold 16 bits, so these categories work only if the full masks are compared.
TEST_F(VorContactManagerTest, CategoriesAboveBit16CollideAsTheirMasksSay) {
    for (int i = 0; i < 17; ++i)
        types.getType(nameOf("filler", i));
    VorType a("a"), b("b"), c("c");
    ASSERT_EQ(uint64_t(a.bits()), uint64_t(1) << 17);
    ASSERT_EQ(uint64_t(c.bits()), uint64_t(1) << 19);
    auto groundB = make(0, 100, VorShape::BOX, 200, 20, false);
    groundB->setCollisionType(b);
    groundB->setCollidesWithTypes(VorType{"a"});
    auto groundC = make(400, 100, VorShape::BOX, 200, 20, false);
    groundC->setCollisionType(c);
    groundC->setCollidesWithTypes(VorType{"a"});
    auto onB = make(0, 60);
    auto onC = make(400, 60);
    for (ProbeBody* p : {onB.get(), onC.get()}) {
        p->setCollisionType(a);
        p->setCollidesWithTypes(VorType{"b"}); // not "c": a one-sided entry makes no contact
    }
    frame(40);
    onB->update();
    onC->update();
    // The ground's top is at 90, so a box 20 pixels high rests with its centre at 80. The other
    // box falls through its ground, roughly 300 pixels in the 40 frames.
    EXPECT_NEAR(onB->y, 80, 1);
    EXPECT_GT(onC->y, 150);
    EXPECT_EQ(onC->adds, 0);
}

// Two equal group numbers other than zero decide alone: positive collides, negative does not,
// whatever the masks say. In the other cases, such as 2 with -2 or -1 with 3, both masks must
// accept the other body's category.
TEST_F(VorContactManagerTest, FilterRules) {
    struct Case {
        int g1, g2;
        bool oneMeetsTwo, twoMeetsOne, collide;
    };
    const Case cases[] = {
        {0, 0, true, true, true},    {0, 0, true, false, false},  {0, 0, false, true, false},
        {2, 2, false, false, true},  {-2, -2, true, true, false}, {2, -2, true, true, true},
        {-1, 3, false, true, false},
    };
    VorType x("x"), y("y"), none;
    for (const Case& k : cases) {
        auto one = make(0, 0, VorShape::BOX, 20, 20, false);
        auto two = make(100, 0, VorShape::BOX, 20, 20, false);
        one->setGroupIndex(k.g1);
        two->setGroupIndex(k.g2);
        one->setCollisionType(x);
        two->setCollisionType(y);
        // Passing an empty type still sets a mask, one that meets nothing. That differs from never
        // setting a mask, which the next test covers.
        one->setCollidesWithTypes(k.oneMeetsTwo ? y : none);
        two->setCollidesWithTypes(k.twoMeetsOne ? x : none);
        VorContactFilter filter;
        EXPECT_EQ(filter.shouldCollide(one->firstShape(), two->firstShape()), k.collide)
            << k.g1 << " " << k.g2 << " " << k.oneMeetsTwo << k.twoMeetsOne;
    }
}

// A body without a mask meets every category, also those above the sixteenth bit (the game's
// trolley and soft tyre): the engine's own 16-bit default left them out.
TEST_F(VorContactManagerTest, BodiesWithoutAMaskMeetEveryCategory) {
    // This body gets neither a category nor a mask, so it relies on the defaults for both.
    auto plain = make(0, 0, VorShape::BOX, 20, 20, false);
    auto low = make(100, 0, VorShape::BOX, 20, 20, false);
    auto high = make(200, 0, VorShape::BOX, 20, 20, false);
    auto typed = make(300, 0, VorShape::BOX, 20, 20, false);
    // Names get their bits in the order they are first asked for, so f100 to f119 take bits 0 to
    // 19.
    for (int i = 0; i < 20; ++i)
        types.getType(nameOf("f", i + 100));
    low->setCollisionType(VorType("f101")); // bit 1
    low->setCollidesWithTypes(VorType::wildcard());
    high->setCollisionType(VorType("f117")); // bit 17
    high->setCollidesWithTypes(VorType::wildcard());
    typed->setCollisionType(VorType("f103")); // a category and no mask
    VorContactFilter filter;
    EXPECT_TRUE(filter.shouldCollide(plain->firstShape(), low->firstShape()));
    EXPECT_TRUE(filter.shouldCollide(plain->firstShape(), high->firstShape()));
    EXPECT_TRUE(filter.shouldCollide(typed->firstShape(), high->firstShape()));
    EXPECT_TRUE(filter.shouldCollide(typed->firstShape(), low->firstShape()));
    // A mask that leaves a category out still keeps it out, from either side.
    high->setCollidesWithTypes(VorType("f101"));
    EXPECT_FALSE(filter.shouldCollide(typed->firstShape(), high->firstShape()));
    // The restricted body comes first here and second above, so its mask is tested in both
    // positions.
    EXPECT_FALSE(filter.shouldCollide(high->firstShape(), plain->firstShape()));
}

} // namespace
