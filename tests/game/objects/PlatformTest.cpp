// Pull-out and hinged platforms: their stops and angles, the travel sound, the automatic
// move back, delays, mirrored hinges, and nothing pending left to act after a clear.
#include "MechanismsFixture.h"

#include "game/objects/OpeningPlatform.h"
#include "game/objects/VPulloutPlatform.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>

namespace {

// Runs sliding and hinged platforms in a started world and checks their direction, angle, joint,
// sound and targets against the clock. A test makes a platform, sets its alias, target and delays
// by hand, triggers it with action() or through its alias, then steps frames with wait() and looks
// just before and just after the moment something is due. The delays live in tasks the frames
// advance, so nothing timed happens between two waits. Several tests add up consecutive waits, so
// changing one shifts the checks that follow it.
class PlatformTest : public MechanismsTest {
protected:
    void SetUp() override {
        MechanismsTest::SetUp();
        world->start();
    }
    static constexpr double SECOND = 35;
    // Rounds to whole frames, with halves going up: 2.5 s is 87.5 frames, so 88 are run.
    void wait(double seconds) { frame(int(std::lround(seconds * SECOND))); }
};

TEST_F(PlatformTest, APullOutPlatformAtItsTopStopSlidesDownOnlyWhenItsDirectionIsDown) {
    VPulloutPlatform* down = VPulloutPlatform::make(200, 300, "down", 300, 420);
    VPulloutPlatform* up = VPulloutPlatform::make(600, 300, "up", 300, 420);
    EXPECT_DOUBLE_EQ(down->joint()->lowerLimit(), 0);
    // The stops at 300 and 420 give a travel of 0 to 120 for a platform made at 300.
    EXPECT_DOUBLE_EQ(down->joint()->upperLimit(), 120);
    EXPECT_DOUBLE_EQ(down->joint()->maxMotorForce(), 140);
    EXPECT_FALSE(down->smoothing);
    ASSERT_NE(down->shadow(), nullptr);
    EXPECT_EQ(down->shadow()->blend, std::optional<std::string>("overlay"));
    EXPECT_DOUBLE_EQ(down->shadow()->alpha(), 0.5);
    EXPECT_NE(down->shadow(), up->shadow());
    wait(2.5);
    EXPECT_NEAR(down->y, 420, 1);
    EXPECT_NEAR(down->shadow()->y, down->y + 8, 1);
    // This one already rests at its top stop, so its direction leaves it nowhere to go.
    EXPECT_NEAR(up->y, 300, 1);
}

TEST_F(PlatformTest, TheTravelSoundStartsAboveSixtyAndStopsOnTheFourthSlowUpdate) {
    VPulloutPlatform* p = VPulloutPlatform::make(200, 300, "down", 300, 420);
    int f = frameUntil([&] { return p->isMove(); }, 30);
    // Thirty is also the frame limit passed above, so a smaller count means the platform really
    // began to move.
    ASSERT_LT(f, 30);
    EXPECT_GT(std::fabs(p->getVelocity().y), 60);
    EXPECT_TRUE(sound->isPlayingOn("action_elevator", p));
    // Held still: four slow updates stop the sound, not three.
    p->setCanMove(false);
    // update() is called directly, with no frame between the calls, so the number of slow updates
    // is exact.
    for (int i = 0; i < 3; ++i) {
        p->update();
        EXPECT_TRUE(p->isMove()) << "slow update " << i + 1;
    }
    p->update();
    EXPECT_FALSE(p->isMove());
    EXPECT_FALSE(sound->isPlayingOn("action_elevator", p));
}

TEST_F(PlatformTest, WithAutoActionOneCallMovesItAndTwoSecondsLaterMovesItBack) {
    SwitchTarget* t = target("next");
    VPulloutPlatform* p = VPulloutPlatform::make(200, 300, "up", 300, 420);
    p->setAlias("plat");
    p->targetAlias = "next";
    p->autoAction = true;
    p->actionDelay = 2;
    int calls = 0;
    world->objects->callAction("plat", [&] { ++calls; });
    EXPECT_EQ(p->currentDir, VPulloutPlatform::DIR_DOWN);
    EXPECT_EQ(t->actions, 1);
    EXPECT_EQ(calls, 1);
    // The two waits bracket the two-second delay: still down at 1.9 s, moved back by 2.1 s.
    wait(1.9);
    EXPECT_EQ(p->currentDir, VPulloutPlatform::DIR_DOWN);
    // The height shows that the platform really travelled and did not just change its direction.
    EXPECT_GT(p->y, 380);
    wait(0.2);
    EXPECT_EQ(p->currentDir, VPulloutPlatform::DIR_UP) << "moved back";
    EXPECT_EQ(t->actions, 2);
    EXPECT_EQ(calls, 2) << "the stored callback is called again";
    // A new cycle queues a new move back.
    p->action();
    wait(2.1);
    EXPECT_EQ(p->currentDir, VPulloutPlatform::DIR_UP);
    // Two calls from the first cycle, one from the second trigger and one from its move back.
    EXPECT_EQ(t->actions, 4);
}

TEST_F(PlatformTest, APullOutPlatformTriggeredWhileItsMoveBackIsPendingStillRunsItLater) {
    VPulloutPlatform* p = VPulloutPlatform::make(200, 300, "up", 300, 420);
    p->autoAction = true;
    p->actionDelay = 2;
    p->action();
    wait(1);
    p->action();
    EXPECT_EQ(p->currentDir, VPulloutPlatform::DIR_UP) << "back at once";
    // That is 2.1 s after the first trigger, whose move back was due at 2 s. It turns the platform
    // again, which by now means down.
    wait(1.1);
    EXPECT_EQ(p->currentDir, VPulloutPlatform::DIR_DOWN) << "the pending move runs all the same";
}

TEST_F(PlatformTest, AClearedLevelDropsThePendingMoveBack) {
    SwitchTarget* t = target("next");
    VPulloutPlatform* p = VPulloutPlatform::make(200, 300, "up", 300, 420);
    p->targetAlias = "next";
    p->autoAction = true;
    p->actionDelay = 1;
    OpeningPlatform* h = OpeningPlatform::make(OpeningPlatform::SMALL, 500, 300, "up", 1, 0, 90);
    h->targetAlias = "next";
    h->delay = 0.5;
    p->action();
    h->action();
    // The call came from the pull-out platform; the hinged one is still waiting out its half
    // second.
    EXPECT_EQ(t->actions, 1);
    world->clear();
    world->reset(0, 0);
    // It takes the same alias as the old target, so a late call by alias would show up here.
    SwitchTarget* fresh = target("next");
    wait(2);
    EXPECT_EQ(t->actions, 1);
    EXPECT_EQ(fresh->actions, 0) << "nothing in the next level is called by the old platforms";
    EXPECT_EQ(p->tasks()->size(), 0);
    EXPECT_EQ(h->tasks()->size(), 0);
}

TEST_F(PlatformTest, AHingedPlatformWithADelaySwingsAfterItAndSwingsBackActionDelayLater) {
    SwitchTarget* t = target("next");
    OpeningPlatform* h = OpeningPlatform::make(OpeningPlatform::BIG, 400, 300, "up", 1, 0, 90);
    h->targetAlias = "next";
    h->delay = 1;
    h->autoAction = true;
    h->actionDelay = 3;
    int calls = 0;
    h->action([&] { ++calls; });
    wait(0.9);
    EXPECT_EQ(h->currentDir, OpeningPlatform::DIR_UP);
    EXPECT_EQ(t->actions, 0);
    wait(0.2);
    EXPECT_EQ(h->currentDir, OpeningPlatform::DIR_DOWN) << "swung after 1 s";
    EXPECT_EQ(t->actions, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plays("action_drop_items"), 1);
    // At 3.9 s after the trigger the platform is still down: the 3 s count from the swing at 1 s,
    // so the way back is due at 4 s.
    wait(2.8);
    EXPECT_EQ(h->currentDir, OpeningPlatform::DIR_DOWN);
    wait(0.3);
    EXPECT_EQ(h->currentDir, OpeningPlatform::DIR_UP) << "swung back 3 s later";
    EXPECT_EQ(t->actions, 2);
    EXPECT_EQ(calls, 1) << "the callback only once";
}

TEST_F(PlatformTest, AHingedPlatformReturnsToItsLimitAfterTheSwingBack) {
    OpeningPlatform* h = OpeningPlatform::make(OpeningPlatform::SMALL, 400, 300, "up", 1, 0, 90);
    h->autoAction = true;
    h->actionDelay = 1.5;
    // Lets the hinge settle first, so that the rest angle is taken from a platform standing still.
    wait(1);
    const double rest = h->angle;
    EXPECT_NEAR(rest, 0, 2) << "held at its lower limit";
    h->action();
    // Stops just short of the swing back at 1.5 s; the next wait leaves another 1.5 s for the way
    // back.
    wait(1.4);
    EXPECT_NEAR(h->angle, 90, 3) << "swung down to its upper limit";
    wait(1.6);
    EXPECT_NEAR(h->angle, rest, 3) << "back";
}

TEST_F(PlatformTest, AMirroredHingeHasOppositeLimitsAndMotorDirections) {
    // Mirroring swaps and negates the limits, 0 to 90 becoming -90 to 0, and turns the motor sign
    // round for the same direction.
    struct Case {
        double scaleX;
        const char* dir;
        double lower, upper, speed;
    } cases[] = {{1, "up", 0, 90, -3}, {1, "down", 0, 90, 3}, {-1, "up", -90, 0, 3}, {-1, "down", -90, 0, -3}};
    for (const Case& c : cases) {
        OpeningPlatform* h = OpeningPlatform::make(OpeningPlatform::SMALL, 400, 300, c.dir, c.scaleX, 0, 90);
        EXPECT_DOUBLE_EQ(h->joint()->lowerLimit(), c.lower) << c.scaleX << c.dir;
        EXPECT_DOUBLE_EQ(h->joint()->upperLimit(), c.upper);
        EXPECT_DOUBLE_EQ(h->joint()->motorSpeed(), c.speed);
        EXPECT_DOUBLE_EQ(h->joint()->maxMotorTorque(), 80);
        EXPECT_TRUE(h->joint()->hasJoint());
        // The hinge is the model's, mirrored with the platform.
        EXPECT_NEAR(h->joint()->x + h->joint()->offset.x, 400 - 25 * c.scaleX, 0.01);
        // The next case is built on the same spot, so this platform has to go first.
        h->kill();
    }
}

TEST_F(PlatformTest, WithADelayATriggerWhileTheSwingBackIsPendingDropsItForGood) {
    OpeningPlatform* h = OpeningPlatform::make(OpeningPlatform::SMALL, 400, 300, "up", 1, 0, 90);
    h->delay = 0.5;
    h->autoAction = true;
    h->actionDelay = 2;
    h->action();
    wait(1);
    ASSERT_EQ(h->currentDir, OpeningPlatform::DIR_DOWN);
    h->action();
    // The first swing came at 0.5 s with its way back due at 2.5 s. The second trigger at 1 s
    // swings it up at 1.5 s, and the wait below runs to 5 s, well past 2.5 s.
    wait(1);
    EXPECT_EQ(h->currentDir, OpeningPlatform::DIR_UP);
    wait(3);
    EXPECT_EQ(h->currentDir, OpeningPlatform::DIR_UP) << "no swing back queued any more";
}

} // namespace
