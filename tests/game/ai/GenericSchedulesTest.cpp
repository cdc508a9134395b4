// The five generic creature schedules on the test creature standing on real ground: their
// drawn durations, the stand's brake, the walk's patrol limits, the melee swing (its strike
// frame, who it hits and how often, the push, sparks and sound) and the jump.
#include "EnemyFixture.h"

#include "game/ai/BasicJump.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <string>
#include <vector>

using doubles::TestCreature;

namespace {

// Puts schedules into the creature's brain with setSchedule and checks what they do to it, either
// through whole frames of world and physics or by calling the schedule's update by hand when
// single steps matter. In a walk driven by hand the first update is the setup and the second the
// first action. The tests read the results back from velocities, the joint's limit, the animation
// frame and the blows that box props record. Props for a swing are placed from the creature's
// position after it has settled, since the melee points move with it.
class GenericSchedulesTest : public EnemyBaseTest {
protected:
    // The creature that strikes: standing, facing left.
    TestCreature* standing(double x = 400) {
        // The ten frames, about 0.29 s, let body and wheel come to rest on the ground, so later
        // offsets and speeds are not those of a creature still settling.
        TestCreature* c = creature(x);
        frame(10);
        return c;
    }
    // Adds up five layers so that a test need not know which of them a spark is put in. A spark
    // whose exists is already off is not counted.
    int sparks() {
        int n = 0;
        for (uint32_t layer : {Universe::LAYER_BG_EFFECTS, Universe::LAYER_EFFECTS, Universe::LAYER_FRONT_EFFECTS,
                               Universe::LAYER_SORTED, Universe::LAYER_OBJECTS})
            n += int(living<EffectSpark>(layer).size());
        return n;
    }
};

TEST_F(GenericSchedulesTest, StandWalkAndRunAwayDrawTheirDurationsFromTheirRanges) {
    TestCreature* c = standing();
    struct Range {
        const char* schedule;
        double lo, hi;
    };
    for (const Range& r : {Range{"stand", 1.4, 2.8}, Range{"walk", 1.4, 2.8}, Range{"runaway", 0.4, 0.8}}) {
        double least = 1e9, most = -1e9;
        for (int i = 0; i < 400; ++i) {
            // Setting the schedule anew makes the next update draw again. No frame runs in this
            // loop, so world time stands still, and taking it from actionDelay, an absolute time,
            // leaves the drawn duration.
            c->brain->setSchedule(r.schedule);
            c->brain->schedule()->update(); // its first step draws the end
            const double d = c->actionDelay - world->elapsedTime;
            least = std::min(least, d), most = std::max(most, d);
        }
        EXPECT_GE(least, r.lo) << r.schedule;
        EXPECT_LT(most, r.hi) << r.schedule;
        // Both ends must be met within 5% of the range: a stand has to draw below 1.47 s and above
        // 2.73 s. With even draws the chance that 400 tries miss one end is 0.95^400, about one in
        // a billion.
        EXPECT_LT(least, r.lo + 0.05 * (r.hi - r.lo)) << r.schedule << ": the draws cover the range";
        EXPECT_GT(most, r.hi - 0.05 * (r.hi - r.lo)) << r.schedule;
    }
}

TEST_F(GenericSchedulesTest, AStandBrakesTheWheelAndCancelsDriftButLetsTheBodyFall) {
    // The wheel's bottom starts at 232, 268 px above the ground top, so the ground has no part in
    // stopping the drift.
    TestCreature* c = TestCreature::make(400, 200); // in the air
    frame();
    c->brain->setSchedule("stand");
    c->setVelocity(VorPoint(120, 0));
    // Body and wheel are separate bodies held by a joint. Both get the same speed, because pushing
    // one alone would let the joint share it out.
    c->wheel->setVelocity(VorPoint(120, 0));
    const double x0 = c->x, y0 = c->y;
    frame(6);
    EXPECT_TRUE(c->joint->enableLimit());
    EXPECT_NEAR(c->x, x0, 6) << "one step before the first action; 120 px/s would have carried it 18 px";
    EXPECT_GT(c->y, y0 + 5) << "still falling";
}

TEST_F(GenericSchedulesTest, AWalkStartedBeyondItsLimitTurnsInItsFirstFrameWithoutMoving) {
    struct Case {
        int32_t dir;
        double x;
        int32_t after;
    };
    // 280 is 20 px outside the lower limit and heading further out, 720 the same at the upper one.
    for (const Case& k : {Case{BasicEnemy::DIR_LEFT, 280, BasicEnemy::DIR_RIGHT},
                          Case{BasicEnemy::DIR_RIGHT, 720, BasicEnemy::DIR_LEFT}}) {
        TestCreature* c = creature(k.x);
        c->enableLimit = true;
        c->lowerLimit = 300;
        c->upperLimit = 700;
        c->setDir(k.dir);
        c->brain->setSchedule("walk");
        // Zero is the mark to compare with: an action that turned the wheel would leave a speed
        // here.
        c->wheel->setAngularVelocity(0);
        c->brain->schedule()->update(); // init: the wheel released
        EXPECT_FALSE(c->joint->enableLimit());
        c->brain->schedule()->update(); // the first action
        EXPECT_TRUE(c->reflected);
        EXPECT_EQ(c->dir(), k.after);
        EXPECT_EQ(c->wheel->getAngularVelocity(), 0) << "the wheel was not turned";
        // An empty condition carries no interrupt code, so complete can only mean that the steps
        // are finished.
        EXPECT_TRUE(c->brain->schedule()->isComplete(VorCondition())) << "the walk is over";
        c->kill();
    }
}

TEST_F(GenericSchedulesTest, WithoutItsLimitAWalkTurnsTheWheelAlongDirAndFacesThatWay) {
    // Made facing right, against the coming walk, so the scale of 1 below shows that it was turned
    // round.
    TestCreature* c = creature(280, -1);
    c->lowerLimit = 300; // ignored: enableLimit is off
    c->setDir(BasicEnemy::DIR_LEFT);
    c->brain->setSchedule("walk");
    c->brain->schedule()->update();
    c->brain->schedule()->update();
    EXPECT_FALSE(c->reflected);
    EXPECT_EQ(c->scale.x, 1) << "faces left";
    EXPECT_DOUBLE_EQ(c->wheel->getAngularVelocity(), -TestCreature::SPEED);
}

TEST_F(GenericSchedulesTest, APatrollingWalkerReversesAtItsLimitsAndStaysBetweenThem) {
    TestCreature* c = creature(400);
    c->enableLimit = true;
    c->lowerLimit = 370; // nearer than the shortest walk goes
    c->upperLimit = 430;
    double least = 1e9, most = -1e9;
    int turns = 0;
    int32_t last = c->dir();
    // 1400 frames are 40 s of world time, enough for several crossings of the 60 px between the
    // limits.
    for (int i = 0; i < 35 * 40; ++i) {
        frame();
        least = std::min(least, c->x), most = std::max(most, c->x);
        if (c->dir() != last) ++turns, last = c->dir();
    }
    EXPECT_LT(least, 372) << "it reached the lower limit";
    EXPECT_GT(most, 428) << "and the upper one";
    // The 8 px leave room for overshoot while the body reverses.
    EXPECT_GE(least, 370 - 8);
    EXPECT_LE(most, 430 + 8);
    EXPECT_GE(turns, 4);
}

TEST_F(GenericSchedulesTest, ASwingStrikesFromItsStrikeFrameEachHostileOrBreakableOnceAndTheSoundPlaysOnce) {
    TestCreature* c = standing();
    // The places of the first two melee points when facing left. They differ by 9 px in x and 12
    // px in y, more than a 6 px box measures, so a box on one is not touched from the other.
    const VorPoint p0(c->x - 18, c->y - 22), p1(c->x - 27, c->y - 10);
    BoxProp* hero = prop(Kind::PLAYER, Kind::GROUP_PLAYER, p0.x, p0.y, 6, 6);
    BoxProp* crate = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, p0.x, p0.y, 6, 6);
    BoxProp* ally = prop(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, p0.x, p0.y, 6, 6);
    BoxProp* later = prop(Kind::PLAYER, Kind::GROUP_PLAYER, p1.x, p1.y, 6, 6);
    std::vector<double> heroFrames;
    const int sounds = plays("attack_zombie");
    c->brain->setSchedule("attack");
    for (int f = 0; f < 21; ++f) {
        const size_t before = hero->blows.size();
        frame();
        // When frame() returns the animation has already moved on by one, so the frame that struck
        // is currentFrame - 1.
        if (hero->blows.size() > before) heroFrames.push_back(c->currentFrame - 1);
    }
    EXPECT_EQ(heroFrames, (std::vector<double>{TestCreature::STRIKE_FRAME}));
    ASSERT_EQ(crate->blows.size(), 1u) << "both struck in the same frame";
    EXPECT_TRUE(ally->blows.empty()) << "its own group is no target";
    EXPECT_TRUE(later->blows.empty()) << "after the frame that struck, the swing strikes no more";
    EXPECT_EQ(hero->blows[0].force.x, -27) << "facing left the push goes left";
    EXPECT_EQ(hero->blows[0].force.y, -30);
    EXPECT_DOUBLE_EQ(hero->blows[0].damage, c->damage);
    EXPECT_NEAR(hero->blows[0].point.x, p0.x, 1e-9);
    EXPECT_EQ(plays("attack_zombie") - sounds, 1);
    EXPECT_EQ(sparks(), 0) << "blows taken as flesh show no sparks";
}

TEST_F(GenericSchedulesTest, ASwingForSeveralStrikesEveryListedFrameEachObjectOnceAndRefusedBlowsSpark) {
    TestCreature* c = standing();
    c->damageForSeveral = true;
    BoxProp* first = prop(Kind::PLAYER, Kind::GROUP_PLAYER, c->x - 18, c->y - 22, 6, 6);
    // Stands at the point of the frame after the strike frame. A swing that ends with its first
    // hit would spare it; damageForSeveral keeps the later frames striking.
    BoxProp* second = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, c->x - 27, c->y - 10, 6, 6);
    second->takes = false;
    c->brain->setSchedule("attack");
    std::vector<double> secondFrames;
    for (int f = 0; f < 21; ++f) {
        const size_t before = second->blows.size();
        frame();
        if (second->blows.size() > before) secondFrames.push_back(c->currentFrame - 1);
    }
    EXPECT_EQ(first->blows.size(), 1u);
    EXPECT_EQ(secondFrames, (std::vector<double>{TestCreature::STRIKE_FRAME + 1}));
    EXPECT_EQ(sparks(), 2) << "two sparks for the refused blow";
}

TEST_F(GenericSchedulesTest, FacingRightTheMeleePointsAreMirroredAndThePushGoesRight) {
    TestCreature* c = creature(400, -1);
    c->setDir(BasicEnemy::DIR_RIGHT);
    frame(10);
    // The offset of -18 is mirrored to +18. A swing that ignored the facing would strike the empty
    // left side and record no blow.
    BoxProp* hero = prop(Kind::PLAYER, Kind::GROUP_PLAYER, c->x + 18, c->y - 22, 6, 6);
    c->targetToAttack = hero;
    c->brain->setSchedule("attack");
    frame(14);
    ASSERT_EQ(hero->blows.size(), 1u);
    EXPECT_EQ(hero->blows[0].force.x, 27);
    EXPECT_EQ(c->scale.x, -1);
}

TEST_F(GenericSchedulesTest, AnAttackFrameBeyondTheMeleePointsStrikesNothing) {
    TestCreature* c = standing();
    // Leaves the strike frame's point alone in the list. The box stands where the second one was,
    // so the following frame has no point to strike with.
    c->meleeAttackPoints.resize(1);
    BoxProp* hero = prop(Kind::PLAYER, Kind::GROUP_PLAYER, c->x - 27, c->y - 10, 6, 6);
    c->brain->setSchedule("attack");
    frame(21);
    EXPECT_TRUE(hero->blows.empty());
    EXPECT_EQ(c->brain->state, State::ATTACK);
}

TEST_F(GenericSchedulesTest, TheJumpPoseFollowsTheVerticalSpeedInWholeMetresPerSecond) {
    struct Row {
        int32_t v, frame;
    };
    // From -8 to 5 the frame is v + 12, so -8 gives 4 and 5 gives 17. One step beyond either end,
    // at -9 and 6, the pose is frame 1.
    for (const Row& r : {Row{-9, 1}, Row{-8, 4}, Row{-1, 11}, Row{0, 12}, Row{5, 17}, Row{6, 1}})
        EXPECT_EQ(BasicJump::poseFrame(r.v), r.frame) << r.v;
}

TEST_F(GenericSchedulesTest, AJumpWaitsForHalfASecondOfFramesSinceTheLastThenLeavesTheGroundAndLands) {
    TestCreature* c = standing();
    c->wheel->allowContacts = true;
    // At 35 frames per second 17 frames are 0.486 s and 18 are 0.514 s, so the half second lies
    // between the two values tried here.
    c->jumpInterval = 17;
    c->brain->setSchedule("jump");
    frame(6);
    EXPECT_GT(c->getVelocity().y, -1) << "17 frames since the last jump are too few";
    c->jumpInterval = 18;
    frame(2);
    EXPECT_LT(c->getVelocity().y, -60) << "up it goes";
    EXPECT_EQ(c->jumpInterval, 0);
    bool landed = false;
    for (int f = 0; f < 120 && !landed; ++f) {
        c->wheel->numContacts = 0; // the owner clears the counters every frame
        frame();
        landed = c->currentFrame >= BasicJump::LANDING_FRAME;
    }
    EXPECT_TRUE(landed);
}

TEST_F(GenericSchedulesTest, AJumpThatNeverFeelsGroundEndsAsLandedAfterHalfASecondStandingStill) {
    TestCreature* c = standing();
    c->wheel->allowContacts = false; // no ground is ever counted
    c->jumpInterval = 18;
    c->brain->setSchedule("jump");
    int stillFrames = 0, f = 0;
    // The cap of 200 frames ends the loop if no landing comes, and the check of f below tells the
    // two endings apart.
    for (; f < 200 && c->currentFrame < BasicJump::LANDING_FRAME; ++f) {
        frame();
        // The cast cuts toward zero, so speeds between -30 and 30 px/s count as still, those
        // around the top of the jump included.
        if (int32_t(c->getVelocity().y / 30) == 0) ++stillFrames;
    }
    EXPECT_LT(f, 200) << "it gave up";
    // 0.5 s of frames at 35 per second, counted only while the vertical speed is below 1 m/s.
    EXPECT_GE(stillFrames, 18);
    // Half a second is 17.5 frames, so 18 is the least whole number, and three more are allowed.
    EXPECT_LE(stillFrames, 21);
}

} // namespace
