// Barrels on real ground: fuel barrels going off in a chain, the blast's reach and push,
// basic barrels worn down and broken into lid and body, and the damage edge cases.
#include "WorldObjectsFixture.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Earthquake.h"
#include "game/core/Kind.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/objects/Barrel.h"
#include "game/objects/BarrelPart.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Ground.h"

#include <cmath>

namespace {

// Barrels stand on real ground here and are set off by bullets, blasts, blows or their alias,
// after which frames are run and the remains counted. A barrel that is shot or called goes off in
// the next update, not inside the call, so the tests step one frame before looking. Blasts are
// counted through the random draws of the earthquake, which SetUp first measures with one trial
// shake. Timing rests on 35 frames per second.
class BarrelTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        cache._cachedAnimations.setValue(Art::BARREL, standIn(5, Art::BARREL));
        cache._cachedAnimations.setValue(Art::BARREL_FUEL, standIn(1, Art::BARREL_FUEL));
        cache._cachedAnimations.setValue(Art::BARREL_PARTS, standIn(3, Art::BARREL_PARTS));
        models.add(ModelCollection::BARREL_RAGDOLL, ModelCollection::BARREL_RAGDOLL);
        // Silent sounds stand in for the real ones: RATE * 20 zero samples at the mixer's rate are
        // 20 seconds.
        for (const char* id : {"collision_barrel", "explosion_barrel"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        // Every shake draws the same number of directions: count the draws.
        world->earthquake->random = [this] {
            ++draws;
            return 0.5;
        };
        // One trial shake measures the draws per quake, and the counter then returns to zero. This
        // has to happen before a barrel goes off, or its draws would be mixed into the measure.
        world->earthquake->make(4);
        drawsPerQuake = draws;
        draws = 0;
        floor = Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
    }
    // With, say, 8 draws per quake, 24 draws read as 3 quakes. The check avoids a division by zero
    // if the trial drew nothing.
    int quakes() const { return drawsPerQuake ? draws / drawsPerQuake : 0; }
    BasicBullet* shoot(double x, double y, double damage) {
        return BasicBullet::make(BasicBullet::PISTOL, x, y, 0, 1, 40)->setDamage(damage);
    }
    // The cast skips members that are not barrel parts, and the exists flag skips killed ones
    // still in the list.
    int pieces(uint32_t variety) const {
        int n = 0;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* p = dynamic_cast<BarrelPart*>(o)) n += p->exists && p->variety == variety;
        return n;
    }
    // The effect list is shared, so an effect counts just when this world holds it and it is still
    // emitting.
    int burningEmitters() const {
        int n = 0;
        for (auto& f : DynamicFireEffect::all())
            n += world->objects->contains(f.get()) && f->isEmitting();
        return n;
    }
    int draws = 0, drawsPerQuake = 0;
    Ground* floor = nullptr;
};

TEST_F(BarrelTest, ThreeFuelBarrelsAHundredPixelsApartGoOffInAChainWithinSixSeconds) {
    Barrel* row[3];
    for (int i = 0; i < 3; ++i)
        row[i] = Barrel::make(Barrel::FUEL, 300 + 100 * i, 485);
    frame(10);
    for (Barrel* b : row)
        ASSERT_TRUE(b->exists);
    // Even 0.1 damage sets off a fuel barrel; a basic one withstands 0.5.
    row[0]->bulletCollision(shoot(0, 0, 0.1), VorPoint(row[0]->x, row[0]->y));
    // -1 means still standing; otherwise the number of the first frame in which the barrel was
    // gone.
    int gone[3] = {-1, -1, -1};
    for (int f = 1; f <= 6 * 35 && gone[2] < 0; ++f) {
        frame();
        for (int i = 0; i < 3; ++i)
            if (gone[i] < 0 && !row[i]->exists) gone[i] = f;
    }
    ASSERT_EQ(gone[0], 1) << "the shot barrel blows up at the next update";
    ASSERT_GT(gone[1], 0);
    ASSERT_GT(gone[2], 0) << "the chain did not reach the third barrel within 6 s";
    for (int i = 1; i < 3; ++i) {
        // The burn lasts 2 to 2.5 s, widened by one frame below and two above for the steps
        // between blast, fire and removal. In whole frames the gap may be 69 to 89.
        const double s = (gone[i] - gone[i - 1]) / 35.0;
        EXPECT_GE(s, 2.0 - 1.0 / 35) << i;
        EXPECT_LE(s, 2.5 + 2.0 / 35) << i;
    }
    EXPECT_EQ(quakes(), 3);
    EXPECT_EQ(plays("explosion_barrel"), 3);
    EXPECT_EQ(pieces(BarrelPart::BOTTOM_FUEL), 3);
    EXPECT_EQ(stats.count(Tracker::OBJECTS), 3);
}

// The first barrel's blast lights the second, which then burns on a delay. The rest of the test
// checks that further blasts leave that delay alone, while a bullet cuts it short.
TEST_F(BarrelTest, ABlastSetsANeighbourOnFireOnceAndABurningBarrelShotBlowsUpAtOnce) {
    Barrel* a = Barrel::make(Barrel::FUEL, 300, 485);
    Barrel* b = Barrel::make(Barrel::FUEL, 400, 485);
    frame(5);
    a->action();
    frame();
    ASSERT_FALSE(a->exists);
    ASSERT_TRUE(b->isBurning());
    const double delay = b->burnDelay();
    EXPECT_GE(delay, 2.0 - 1.0 / 35);
    EXPECT_LE(delay, 2.5);
    // A second blast while it burns neither rekindles it nor adds a fire.
    const int fires = burningEmitters();
    b->explode(a, VorPoint(0, 0), VorPoint(b->x, b->y));
    b->blow(VorPoint(0, 0), VorPoint(b->x, b->y), 1);
    EXPECT_EQ(burningEmitters(), fires);
    // A restarted delay could come out longer than the first one, so it must not have grown.
    EXPECT_LT(b->burnDelay(), delay + 1e-9);
    // Shot while burning: it goes off at the next update, not when the fire dies.
    frame(3);
    b->bulletCollision(shoot(0, 0, 0.1), VorPoint(b->x, b->y));
    frame();
    EXPECT_FALSE(b->exists);
    EXPECT_EQ(quakes(), 2);
}

// Two boxes stand 60 px to either side and one 200 px away. The near ones must move in opposite
// directions; the far one must keep both its rest and its health.
TEST_F(BarrelTest, TheBlastPushesAwayFromTheBarrelAndSparesItsOwnShapesAndFarObjects) {
    Barrel* bomb = Barrel::make(Barrel::FUEL, 400, 485);
    BoxSmall* near = BoxSmall::make(460, 488);
    BoxSmall* left = BoxSmall::make(340, 488);
    BoxSmall* far = BoxSmall::make(600, 488);
    frame(10);
    for (BoxSmall* box : {near, left, far})
        box->health = 1000; // survives, so the push shows
    bomb->action();
    frame(2);
    EXPECT_GT(near->velocity.x, 0);
    EXPECT_LT(left->velocity.x, 0);
    EXPECT_NEAR(far->velocity.x, 0, 1e-3);
    EXPECT_DOUBLE_EQ(far->health, 1000);
}

// The first bullet's 0.5 leaves the barrel standing with a more worn frame, and 0.6 more, 1.1 in
// sum, kills it. The last frame shows at once, while the break into two pieces waits for the next
// update.
TEST_F(BarrelTest, ABasicBarrelIsWornDownByBulletsAndBreaksIntoLidAndBody) {
    Barrel* b = Barrel::make(Barrel::BASIC, 400, 485);
    frame(5);
    EXPECT_EQ(b->currentFrame, 1u);
    b->bulletCollision(shoot(0, 0, 0.5), VorPoint(b->x, b->y));
    EXPECT_TRUE(b->exists);
    EXPECT_GT(b->currentFrame, 1u);
    EXPECT_LE(b->currentFrame, b->totalFrames);
    b->bulletCollision(shoot(0, 0, 0.6), VorPoint(b->x, b->y));
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(b->currentFrame, b->totalFrames);
    frame();
    EXPECT_FALSE(b->exists);
    EXPECT_EQ(pieces(BarrelPart::TOP), 1);
    EXPECT_EQ(pieces(BarrelPart::BOTTOM), 1);
    EXPECT_EQ(world->bodies->count(), 2);
    EXPECT_EQ(plays("kill_object"), 1);
    EXPECT_EQ(stats.count(Tracker::OBJECTS), 1);
    EXPECT_EQ(quakes(), 0) << "a basic barrel shot apart makes no blast";
}

// Setting the alias enters the barrel in the registry, which is how callAction finds it.
TEST_F(BarrelTest, ABasicBarrelCalledByAliasBlowsUpLikeAFuelBarrelAndBreaksAsABasicOne) {
    Barrel* b = Barrel::make(Barrel::BASIC, 400, 485);
    b->setAlias("boom");
    frame(3);
    EXPECT_TRUE(world->objects->callAction("boom"));
    frame();
    EXPECT_FALSE(b->exists);
    EXPECT_EQ(quakes(), 1);
    EXPECT_EQ(pieces(BarrelPart::TOP), 1);
    EXPECT_EQ(pieces(BarrelPart::BOTTOM_FUEL), 0);
    EXPECT_FALSE(world->objects->contains(b)) << "a killed barrel leaves the registry";
}

// Zero distance is the case where a falloff or a direction could divide by zero. Zero, negative
// and NaN damage must leave the barrel alive, and the return value must agree with whether it
// died.
TEST_F(BarrelTest, BlastsAtNoDistanceOrOfNoDamageLeaveAFiniteHealth) {
    struct Case {
        double damage;
        double dx;
        bool dies;
    } cases[] = {{3, 0, true}, {0, 0, false}, {-2, 30, false}, {NAN, 0, false}, {0.5, 60, false}, {3, 60, true}};
    for (const Case& c : cases) {
        Barrel* target = Barrel::make(Barrel::BASIC, 400, 485);
        BoxSmall* source = BoxSmall::make(400 + c.dx, 485);
        // The blast takes its strength from the source object, so a plain box with a set damage
        // can play the bomb.
        source->damage = c.damage;
        const bool handled = target->explode(source, VorPoint(1, 1), VorPoint(400, 485));
        EXPECT_TRUE(std::isfinite(target->health)) << c.damage << " at " << c.dx;
        EXPECT_EQ(target->dead, c.dies) << c.damage << " at " << c.dx;
        EXPECT_EQ(handled, c.dies);
        target->kill();
        source->kill();
    }
}

TEST_F(BarrelTest, ABarrelBurningWhenTheLevelIsClearedNeverGoesOffLaterNorWhenReused) {
    Barrel* b = Barrel::make(Barrel::FUEL, 400, 485);
    frame(5);
    b->blow(VorPoint(0, 0), VorPoint(b->x, b->y), 1);
    ASSERT_TRUE(b->isBurning());
    world->clear();
    world->reset(0, 0);
    Ground::make(Ground::RECT, 400, 520, 1600, 40);
    // Four seconds, longer than the longest burn of 2.5 s, so a leftover fuse would have run out
    // by now.
    frame(4 * 35);
    EXPECT_EQ(plays("explosion_barrel"), 0);
    EXPECT_EQ(quakes(), 0);
    EXPECT_EQ(burningEmitters(), 0);
    Barrel* again = Barrel::make(Barrel::FUEL, 300, 485);
    // Getting the same object back is what gives the next checks their point: burn state kept from
    // the former life would set this barrel off.
    EXPECT_EQ(again, b) << "the pooled barrel of the cleared level";
    EXPECT_FALSE(again->isBurning());
    frame(4 * 35);
    EXPECT_TRUE(again->exists);
    EXPECT_EQ(plays("explosion_barrel"), 0);
}

} // namespace
