// Static ground and walls: shapes, the static group, switches by alias with their delay and
// one-shot rule, and a wall's waiting switch that must not reach the next level.
#include "WorldObjectsFixture.h"

#include "game/core/Kind.h"
#include "game/objects/Ground.h"
#include "game/objects/StaticObject.h"
#include "game/objects/Wall.h"
#include "vorrel/physics/VorShape.h"

namespace {

class GroundTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        world->start();
    }
};

TEST_F(GroundTest, RectanglesAreTurnedBoxesAndCirclesTakeTheLargerSide) {
    Ground* box = Ground::make(Ground::RECT, 100, 200, 100, 20, 30);
    ASSERT_EQ(box->shapes().size(), 1u);
    const VorShape& s = *box->shapes().front();
    EXPECT_EQ(s.kind(), VorShape::ORIENTED_BOX);
    EXPECT_DOUBLE_EQ(s.angle(), 30);
    EXPECT_DOUBLE_EQ(s.width(), 100);
    EXPECT_DOUBLE_EQ(s.height(), 20);
    EXPECT_DOUBLE_EQ(s.friction(), 1);
    EXPECT_DOUBLE_EQ(box->angle, 0);
    EXPECT_FALSE(box->canMove());
    EXPECT_TRUE(box->collisionType()->andType(VorType("ground")));
    EXPECT_TRUE(world->staticGroup.contains(box));
    EXPECT_FALSE(world->objectsGroup.contains(box));
    Ground* round = Ground::make(Ground::CIRCLE, 0, 0, 40, 60);
    EXPECT_EQ(round->shapes().front()->kind(), VorShape::CIRCLE);
    EXPECT_DOUBLE_EQ(round->shapes().front()->radius(), 30);
    // After a clear the pieces come back, of the variety asked for.
    world->clear();
    EXPECT_FALSE(box->exists);
    Ground* again = Ground::make(Ground::CIRCLE, 0, 0, 10, 10);
    EXPECT_EQ(again, box);
    EXPECT_EQ(again->shapes().front()->kind(), VorShape::CIRCLE);
}

TEST_F(GroundTest, WallsRiseAndFallBySwitchOnceOrWithADelay) {
    Wall* w = Wall::make(300, 300, 20, 100);
    w->setAlias("gate");
    EXPECT_FALSE(w->hasBody()); // laid out open
    EXPECT_TRUE(world->objects->contains(w));
    int called = 0;
    world->objects->callAction("gate", [&] { ++called; });
    EXPECT_TRUE(w->hasBody());
    EXPECT_EQ(called, 1);
    world->objects->callAction("gate");
    EXPECT_FALSE(w->hasBody());
    // With once set, only the first action switches (and calls back).
    Wall* one = Wall::make(500, 300, 20, 100);
    one->once = true;
    one->setCreated(true);
    one->action([&] { ++called; });
    EXPECT_FALSE(one->hasBody());
    one->action([&] { ++called; });
    EXPECT_FALSE(one->hasBody());
    EXPECT_EQ(called, 2);
    // With a delay of 2 s, the switch and the callback come 2 s later.
    Wall* slow = Wall::make(700, 300, 20, 100);
    slow->delay = 2;
    slow->action([&] { ++called; });
    frame(68);
    EXPECT_FALSE(slow->hasBody());
    EXPECT_EQ(called, 2);
    frame(4);
    EXPECT_TRUE(slow->hasBody());
    EXPECT_EQ(called, 3);
}

TEST_F(GroundTest, AWallsWaitingSwitchDoesNotReachTheNextLevel) {
    Wall* w = Wall::make(300, 300, 20, 100);
    w->delay = 1;
    int called = 0;
    w->action([&] { ++called; });
    frame(5);
    EXPECT_EQ(called, 0);
    world->clear(); // the level is left before the switch
    Wall* next = Wall::make(300, 300, 20, 100); // the next level lays out a wall, open
    EXPECT_EQ(next, w);
    frame(60);
    EXPECT_FALSE(next->hasBody()) << "the old level's switch raised the new wall";
    EXPECT_EQ(called, 0);
}

TEST_F(GroundTest, AWallFanTurnsBackwardsAtTheLayoutsSpeed) {
    StaticObject* fan = StaticObject::make(StaticObject::WALL_FAN_BIG, 10, 10, true, 0.5);
    EXPECT_TRUE(world->bgObjectsGroup.contains(fan));
    EXPECT_TRUE(fan->reverse);
    EXPECT_DOUBLE_EQ(fan->animSpeed, 0.5);
    double before = fan->currentFrame;
    frame(3);
    EXPECT_NE(fan->currentFrame, before);
    EXPECT_TRUE(fan->playing());
}

} // namespace
