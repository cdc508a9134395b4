/*
 * Checks how the camera turns a target's position into the global scroll. An update moves the
 * scroll part of the way towards centring the target in the 800 by 600 view, by a rule that
 * depends on the mode, and keeps it inside the area. Scroll values are negative: a target at x
 * 1000 wants 400 - 1000 = -600. The tests set the scroll and target, run updates and read the
 * scroll back.
 */
#include "../WorldFixture.h"

#include "game/core/Camera.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorBody.h"

#include <cmath>
#include <memory>

namespace {

class CameraTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scroll is global and would carry over from one test to the next.
        VorG::scroll.setPoint(0, 0);
        camera.pause = false;
        // With this area the scroll may range from -2200 to 0 across and from -600 to 0 down.
        camera.setArea(3000, 1200);
    }
    // Follow steps until the scroll stops changing; every scroll on the way is checked to
    // stay inside the area.
    void settle(int maxSteps = 400) {
        for (int i = 0; i < maxSteps; ++i) {
            // A copy, since the update changes the global in place.
            const VorPoint before = VorG::scroll;
            camera.update();
            EXPECT_LE(VorG::scroll.x, 0);
            EXPECT_GE(VorG::scroll.x, 800 - camera.areaWidth());
            EXPECT_LE(VorG::scroll.y, 0);
            EXPECT_GE(VorG::scroll.y, 600 - camera.areaHeight());
            // The test for rest is exact: one update that changes nothing ends the loop.
            if (before.x == VorG::scroll.x && before.y == VorG::scroll.y) return;
        }
        ADD_FAILURE() << "the scroll did not settle";
    }
    VorBody* body(double x, double y) {
        // The world takes ownership, and the returned pointer is borrowed from it.
        auto* b = world->addToLayer(std::make_unique<VorBody>(), Universe::LAYER_OBJECTS);
        b->x = x;
        b->y = y;
        // The position is set first, so that the physics body is created there.
        b->create();
        return b;
    }
    Camera camera;
};

TEST_F(CameraTest, OneStepOfEachModeByItsFormula) {
    // Centring this target needs a scroll of (-600, -200), which gives the distances 600 and 200
    // used below.
    VorSprite target;
    target.x = 1000;
    target.y = 500;
    // The cinema case with coefficient 0 divides by 28 instead: 600 / 28 = 21.4 goes up to 22, and
    // 200 / 28 = 7.1 to 8.
    struct Case {
        uint32_t mode;
        double speedCoef;
        double x, y;
    };
    // Scroll from (0, 0): hero (600/12, 200/12) -> ceil; cinema with 20 -> (30, 10) -> ceil of
    // a hair more; car (600 * 0.25, 200 / 3).
    for (const Case& c : {Case{Camera::MODE_HERO, 28, -51, -17}, Case{Camera::MODE_CINEMA, 20, -31, -11},
                          Case{Camera::MODE_CINEMA, 0, -22, -8}, Case{Camera::MODE_CAR, 28, -151, -67}}) {
        // All cases start from the origin, as the step depends on the distance left.
        VorG::scroll.setPoint(0, 0);
        camera.setMode(c.mode);
        camera.setSpeedCoef(c.speedCoef);
        camera.setTarget(&target);
        camera.update();
        EXPECT_DOUBLE_EQ(VorG::scroll.x, c.x) << c.mode << " " << c.speedCoef;
        EXPECT_DOUBLE_EQ(VorG::scroll.y, c.y) << c.mode << " " << c.speedCoef;
    }
}

TEST_F(CameraTest, SpeedCoefWrittenZeroReadsTwentyEight) {
    EXPECT_DOUBLE_EQ(camera.speedCoef(), 28);
    camera.setSpeedCoef(10);
    EXPECT_DOUBLE_EQ(camera.speedCoef(), 10);
    camera.setSpeedCoef(0);
    EXPECT_DOUBLE_EQ(camera.speedCoef(), 28);
}

TEST_F(CameraTest, InHeroModeTheViewSettlesJustPastTheCentreInsideTheArea) {
    VorSprite target;
    target.x = 1000;
    target.y = 500;
    camera.setTarget(&target);
    settle();
    // Exactly centred is (-600, -200); coming from above-left the rounded-up step passes it by one.
    EXPECT_DOUBLE_EQ(VorG::scroll.x, -601);
    EXPECT_DOUBLE_EQ(VorG::scroll.y, -201);

    // Coming from the other side the step rounds towards zero and stops short.
    VorG::scroll.setPoint(-1000, -500);
    settle();
    // A step is a twelfth of the distance, so within 12 pixels it rounds to nothing: 11 / 12
    // becomes 0 and the view rests there.
    EXPECT_GE(VorG::scroll.x, -612);
    EXPECT_LT(VorG::scroll.x, -600);
    EXPECT_GE(VorG::scroll.y, -212);
    EXPECT_LT(VorG::scroll.y, -200);
}

TEST_F(CameraTest, TheViewNeverShowsOutsideTheArea) {
    VorSprite target;
    camera.setTarget(&target);
    struct Case {
        double x, y, scrollX, scrollY;
    };
    // The corner (3000, 1200) would want (-2600, -900) and is held at (-2200, -600). The third
    // case passes the limits on opposite sides at once.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3000, 1200, -2200, -600}, Case{-500, 5000, 0, -600},
                          Case{2900, 10, -2200, 0}}) {
        target.x = c.x;
        target.y = c.y;
        VorG::scroll.setPoint(-1000, -300);
        settle();
        EXPECT_DOUBLE_EQ(VorG::scroll.x, c.scrollX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(VorG::scroll.y, c.scrollY) << c.x << "," << c.y;
        // At rest against a limit the camera reports no speed, though the target is still off
        // centre.
        EXPECT_DOUBLE_EQ(camera.speedX(), 0);
        EXPECT_DOUBLE_EQ(camera.speedY(), 0);
    }
}

TEST_F(CameraTest, InCarModeTheViewLooksAheadAlongTheBodysVelocity) {
    VorBody* car = body(1200, 500);
    camera.setMode(Camera::MODE_CAR);
    camera.setTarget(car);
    settle();
    const double atRest = VorG::scroll.x;
    car->setVelocity(VorPoint(150, 0)); // 5 metres per second to the right
    // The world is not stepped, so the car stays where it is and the shift comes from its velocity
    // alone.
    settle();
    EXPECT_DOUBLE_EQ(VorG::scroll.x, atRest - 40);
}

TEST_F(CameraTest, ATargetWhoseBodyIsGoneIsDropped) {
    VorBody* b = body(1000, 500);
    camera.setTarget(b);
    camera.update();
    const VorPoint last = VorG::scroll;
    // Takes the physics body away while the sprite itself lives on, so the camera's pointer is
    // still valid to inspect.
    VorG::physics->removeBody(b);
    ASSERT_FALSE(b->hasBody());
    VorG::scroll.setPoint(-5, -5); // the earthquake pushed it meanwhile
    camera.update();
    EXPECT_EQ(camera.getTarget(), nullptr);
    // The update that drops the target also puts back the scroll the camera last set, undoing the
    // push.
    EXPECT_DOUBLE_EQ(VorG::scroll.x, last.x);
    EXPECT_DOUBLE_EQ(VorG::scroll.y, last.y);

    camera.setTarget(b);
    VorG::scroll.setPoint(-7, -8);
    camera.reset();
    EXPECT_EQ(camera.getTarget(), nullptr);
    // A reset drops the target too, but leaves the scroll as it finds it.
    EXPECT_DOUBLE_EQ(VorG::scroll.x, -7);
    EXPECT_DOUBLE_EQ(VorG::scroll.y, -8);
}

TEST_F(CameraTest, AJumpCentresTheCentreOfMassWithoutTheLimits) {
    VorBody* b = body(100, 50);
    // The second argument asks for the jump, which moves the scroll at once without an update.
    camera.setTarget(b, true);
    EXPECT_NEAR(VorG::scroll.x, 400 - b->worldCenter().x, 1e-9);
    EXPECT_NEAR(VorG::scroll.y, 300 - b->worldCenter().y, 1e-9);
    EXPECT_GT(VorG::scroll.x, 0); // beyond the area until the next follow step
}

TEST_F(CameraTest, APausedCameraIgnoresUpdates) {
    VorSprite target;
    target.x = 1000;
    camera.setTarget(&target);
    camera.pause = true;
    camera.update();
    // Unpaused, one update would have moved the scroll to -51.
    EXPECT_DOUBLE_EQ(VorG::scroll.x, 0);
    EXPECT_DOUBLE_EQ(VorG::scroll.y, 0);
}

} // namespace
