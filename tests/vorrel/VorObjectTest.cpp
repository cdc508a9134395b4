/*
 * Checks the life cycle, screen position and motion of a single VorObject. Motion depends on
 * VorG::elapsed and screen tests on VorG's scroll and size, all of them shared fields, so the
 * fixture resets them around each test and sets an 800 by 600 screen. update() integrates velocity
 * only for objects whose moves flag is set.
 */
#include "vorrel/VorObject.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

namespace {

class VorObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        VorG::width = 800;
        VorG::height = 600;
    }
    void TearDown() override { VorG::reset(); }
};

TEST_F(VorObjectTest, StartsExistingActiveVisibleAndAlive) {
    VorObject o(1, 2, 3, 4);
    EXPECT_EQ(o.x, 1);
    EXPECT_EQ(o.height, 4);
    EXPECT_TRUE(o.exists && o.active && o.visible && o.culling);
    EXPECT_FALSE(o.dead || o.moves || o._group);
    EXPECT_EQ(o.maxVelocity.x, 10000);
    EXPECT_EQ(o.scrollFactor.y, 1);
}

TEST_F(VorObjectTest, HurtToExactlyZeroKillsAndResetKeepsHealth) {
    VorObject o;
    o.health = 3;
    o.hurt(2);
    EXPECT_TRUE(o.exists);
    // Health goes from 3 to 1 to 0; reaching zero is enough to kill, it need not become negative.
    o.hurt(1);
    EXPECT_EQ(o.health, 0);
    EXPECT_FALSE(o.exists);
    EXPECT_TRUE(o.dead);
    o.active = false;
    o.reset(5, 6);
    EXPECT_TRUE(o.exists && o.active);
    EXPECT_FALSE(o.dead);
    // reset() brings back the flags and position but not the health, so a reused object needs new
    // health from its caller.
    EXPECT_EQ(o.health, 0);
    EXPECT_EQ(o.x, 5);
    EXPECT_EQ(o.y, 6);
}

TEST_F(VorObjectTest, FreeKillsAndHides) {
    VorObject o;
    o.free();
    EXPECT_FALSE(o.exists || o.active || o.visible);
    EXPECT_TRUE(o.dead);
}

TEST_F(VorObjectTest, OnScreenCountsTouchingEdges) {
    struct Case {
        double x, y, scrollX, factor;
        bool on;
    };
    const Case cases[] = {
        {800, 0, 0, 1, true},      {801, 0, 0, 1, false},    {-10, 0, 0, 1, true}, // right edge touches 0
        {-10.5, 0, 0, 1, false},   {0, 600, 0, 1, true},     {0, 601, 0, 1, false},
        {900, 0, -100, 1, true},   {900, 0, -100, 0, false}, // fixed on screen ignores the scroll
        {900, 0, -200, 0.5, true},
    };
    // The screen position is x + scroll * factor: 900 - 200 * 0.5 = 800 just touches the right
    // edge and counts, while a factor of 0 leaves 900 outside.
    for (const Case& c : cases) {
        VorObject o(c.x, c.y, 10, 10);
        o.scrollFactor.x = c.factor;
        VorG::scroll.x = c.scrollX;
        EXPECT_EQ(o.onScreen(), c.on) << c.x << "," << c.y << " scroll " << c.scrollX;
    }
}

TEST_F(VorObjectTest, ScreenPositionWritesIntoOut) {
    VorObject o(100, 50);
    o.scrollFactor.setPoint(0.5, 2);
    VorG::scroll.setPoint(-40, 10);
    VorPoint out;
    VorPoint p = o.getScreenPosition(&out);
    // 100 - 40 * 0.5 = 80 and 50 + 10 * 2 = 70; the same point is also returned.
    EXPECT_DOUBLE_EQ(out.x, 80);
    EXPECT_DOUBLE_EQ(out.y, 70);
    EXPECT_DOUBLE_EQ(p.x, 80);
}

TEST_F(VorObjectTest, WithoutMovesVelocityDoesNothing) {
    VorObject o;
    o.velocity.setPoint(100, 100);
    o.acceleration.setPoint(5, 5);
    o.angularVelocity = 30;
    VorG::elapsed = 0.01;
    o.update();
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.angle, 0);
    EXPECT_EQ(o.velocity.x, 100);
}

TEST_F(VorObjectTest, DragStopsAtZeroAndMovesByTheMeanVelocity) {
    VorObject o;
    o.moves = true;
    o.velocity.x = 0.3;
    o.drag.x = 50;
    VorG::elapsed = 0.01;
    o.update();
    // One frame of drag is 50 * 0.01 = 0.5, more than the speed of 0.3, so the velocity stops at 0
    // instead of turning round.
    EXPECT_EQ(o.velocity.x, 0);
    // The object still moves in that frame, by the mean of old and new velocity: 0.15 * 0.01.
    EXPECT_NEAR(o.x, 0.0015, 1e-12);
}

TEST_F(VorObjectTest, AccelerationMovesWithTheMeanAndIsCapped) {
    VorObject o;
    o.moves = true;
    o.velocity.y = 10;
    o.acceleration.y = 1000;
    o.maxVelocity.y = 15;
    o.angularAcceleration = 100;
    VorG::elapsed = 0.01;
    o.update();
    EXPECT_DOUBLE_EQ(o.velocity.y, 15); // 10 + 1000 * 0.01 = 20, capped at 15
    // The mean uses the capped velocity: (10 + 15) / 2 = 12.5.
    EXPECT_DOUBLE_EQ(o.y, 12.5 * 0.01);
    EXPECT_DOUBLE_EQ(o.angularVelocity, 1);
    EXPECT_DOUBLE_EQ(o.angle, 0.5 * 0.01);
}

} // namespace
