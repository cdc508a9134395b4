// Rocks fixed in the level until cracked: hits that release them, the fall and the fade,
// god mode, the shattering into fragments and the damage edge cases.
#include "WorldObjectsFixture.h"

#include "game/controllers/BodyController.h"
#include "game/core/Kind.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Ground.h"
#include "game/objects/Rock.h"
#include "game/objects/RockPart.h"

#include <cmath>

namespace {

// A ground 40 thick centred at y 520, so its top is at 500 and rocks placed at 300 have room to
// fall. The picture clips and the silent sounds are put in place before the world starts.
class RockTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        // One frame for each of the 22 varieties; a rock shows the frame with its variety's
        // number.
        cache._cachedAnimations.setValue(Art::ROCK, standIn(22, Art::ROCK));
        cache._cachedAnimations.setValue(Art::ROCK_PARTS, standIn(4, Art::ROCK_PARTS));
        for (const char* id : {"collision_rock", "kill_rock"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
    }
    // The bullet carries only the damage: the tests pass it straight to bulletCollision, so its
    // place and flight do not matter.
    BasicBullet* bullet(double damage) {
        return BasicBullet::make(BasicBullet::PISTOL, 0, 0, 0, 1, 40)->setDamage(damage);
    }
    int fragments() const { return alive(world->objectsGroup, int32_t(Kind::ROCK_PART)); }
};

// The first bullet takes health from 1 to 0.3 and the rock still hangs; the next one, though only
// 0.1, releases it. A blow of the same 0.7 releases a rock at once, as the next test shows.
TEST_F(RockTest, ARockShotTwiceIsReleasedAndFalls) {
    Rock* r = Rock::make(7, 400, 300);
    frame(20);
    EXPECT_NEAR(r->y, 300, 1e-6) << "a fresh rock hangs where it was placed";
    r->bulletCollision(bullet(0.7), VorPoint(390, 300));
    frame(20);
    EXPECT_NEAR(r->health, 0.3, 1e-9);
    EXPECT_FALSE(r->canMove());
    EXPECT_NEAR(r->y, 300, 1e-6) << "one hit of 0.7 leaves it hanging";
    r->bulletCollision(bullet(0.1), VorPoint(390, 300));
    EXPECT_TRUE(r->canMove());
    EXPECT_TRUE(r->exists);
    frame(20);
    EXPECT_GT(r->y, 320) << "released, it falls";
}

TEST_F(RockTest, ABlowOfSevenTenthsReleasesAFreshRockAtOnceAndGodModeShieldsIt) {
    Rock* r = Rock::make(3, 400, 300);
    // The false returned here belongs to a rock that took the damage; under god mode both blow()
    // and explode() answer true and change nothing.
    EXPECT_FALSE(r->blow(VorPoint(5, 0), VorPoint(400, 300), 0.7));
    EXPECT_TRUE(r->canMove());
    EXPECT_NEAR(r->health, 0.3, 1e-9);

    Rock* g = Rock::make(3, 200, 300);
    g->godMode = true;
    EXPECT_TRUE(g->blow(VorPoint(5, 0), VorPoint(200, 300), 5));
    EXPECT_TRUE(g->explode(g, VorPoint(5, 0), VorPoint(200, 300)));
    g->bulletCollision(bullet(5), VorPoint(200, 300));
    EXPECT_DOUBLE_EQ(g->health, 1);
    EXPECT_FALSE(g->canMove());
    EXPECT_EQ(plays("collision_rock"), 1) << "only the first rock's blow sounded";
}

TEST_F(RockTest, AReleasedRockFadesThreeToFiveSecondsLaterAndLeavesNothing) {
    Rock* r = Rock::make(12, 400, 480);
    // Placed just above the ground's top at 500, so once released it has hardly any way to fall
    // while the fade is timed.
    frame(35 * 6);
    ASSERT_TRUE(r->exists) << "a fixed rock never fades";
    r->setCanMove(true);
    int f = 0;
    // The world runs at 35 frames a second, so the limit of 245 frames is seven seconds and ends
    // the loop if the rock stays.
    while (r->exists && f < 35 * 7)
        frame(), ++f;
    EXPECT_FALSE(r->exists);
    EXPECT_GE(f / 35.0, 3.0);
    // Up to five seconds of waiting, plus 0.6 for the fade itself.
    EXPECT_LE(f / 35.0, 5.0 + 0.6);
    EXPECT_EQ(fragments(), 0);
    EXPECT_EQ(plays("kill_rock"), 0);
}

TEST_F(RockTest, AShatteredRockMakesOneOrTwoFragments) {
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 40; ++i) {
        // Goes through varieties 5 to 22 in turn. Damage 2 exceeds the full health of 1, so the
        // rock breaks without being released first.
        Rock* r = Rock::make(5 + i % 18, 400, 300);
        r->bulletCollision(bullet(2), VorPoint(390, 300));
        ASSERT_TRUE(r->dead);
        // Counted after the hit but before the frame, because the fragments appear in the update
        // that removes the dead rock.
        const int before = fragments();
        frame();
        ASSERT_FALSE(r->exists);
        const int made = fragments() - before;
        // Must stop the test on any other number, since the value is used as an index into the
        // three counts.
        ASSERT_TRUE(made == 1 || made == 2) << made;
        ++counts[made];
        for (VorObject* o : world->objectsGroup.members)
            if (auto* p = dynamic_cast<RockPart*>(o)) p->kill();
    }
    EXPECT_GT(counts[1], 5);
    EXPECT_GT(counts[2], 5);
    EXPECT_GE(plays("kill_rock"), 1);
}

// A distance of 0 must not lead to a division that makes health infinite or not a number. Real
// damage at no distance still kills, while zero, negative, infinite and NaN damage are all
// refused.
TEST_F(RockTest, BlastsAtNoDistanceOrOfNoDamageLeaveAFiniteHealth) {
    struct Case {
        double damage, dx;
        bool dies;
    } cases[] = {{3, 0, true}, {0, 0, false}, {-1, 0, false}, {INFINITY, 30, false}, {NAN, 30, false}};
    for (const Case& c : cases) {
        Rock* r = Rock::make(6, 400, 300);
        BoxSmall* source = BoxSmall::make(400 + c.dx, 300);
        source->damage = c.damage;
        const bool handled = r->explode(source, VorPoint(1, 1), VorPoint(400, 300));
        EXPECT_TRUE(std::isfinite(r->health)) << c.damage;
        EXPECT_EQ(r->dead, c.dies) << c.damage;
        EXPECT_EQ(handled, c.dies) << c.damage;
        r->kill();
        source->kill();
    }
}

// The cases sit on the borders of the ranges: 1 and 4 for the background, 5 and 22 for the front.
// Numbers 0 and 23 lie just outside and have no outline.
TEST_F(RockTest, VarietiesOneToFourStandBehindTheHeroAndTheOthersInFront) {
    struct Case {
        uint32_t variety;
        VorGroup* group;
    } cases[] = {{1, &world->bgObjectsGroup}, {4, &world->bgObjectsGroup}, {5, &world->frontEffectsGroup},
                 {22, &world->frontEffectsGroup}};
    for (const Case& c : cases) {
        Rock* r = Rock::make(c.variety, 100, 100);
        bool found = false;
        for (VorObject* o : c.group->members)
            found |= o == r;
        EXPECT_TRUE(found) << c.variety;
        EXPECT_EQ(r->currentFrame, c.variety);
        EXPECT_EQ(r->getVertices(c.variety).size() >= 4u, true);
    }
    EXPECT_TRUE(Rock::getVertices(0).empty());
    EXPECT_TRUE(Rock::getVertices(23).empty());
}

// The release starts the wait for the fade, and the level is cleared during it. Six seconds then
// pass, longer than the wait, so a timer left running would end before or after the rock is
// reused.
TEST_F(RockTest, ARockFallingWhenTheLevelIsClearedComesBackHangingAndWhole) {
    Rock* r = Rock::make(3, 400, 300);
    r->bulletCollision(bullet(0.7), VorPoint(400, 300));
    frame(2);
    r->bulletCollision(bullet(0.1), VorPoint(400, 300));
    frame(2);
    ASSERT_TRUE(r->canMove());
    world->clear();
    world->reset(0, 0);
    frame(6 * 35);
    Rock* again = Rock::make(3, 200, 200);
    // The same object from the pool; otherwise the checks below would not show that its old state
    // was put back.
    EXPECT_EQ(again, r);
    EXPECT_FALSE(again->canMove());
    EXPECT_DOUBLE_EQ(again->alpha(), 1);
    frame(6 * 35);
    EXPECT_TRUE(again->exists) << "no fade left over from the cleared level";
    EXPECT_NEAR(again->y, 200, 1e-3);
    EXPECT_EQ(fragments(), 0);
}

} // namespace
