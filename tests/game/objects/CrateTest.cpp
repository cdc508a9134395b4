// Crates on real ground: shot apart into jointed debris, the registries, effects, sounds and
// statistics that follow, health frames and the damage rules of bullets, blows and blasts.
#include "WorldObjectsFixture.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Kind.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectHit.h"
#include "game/objects/BarrelPart.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxBigPart.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/BoxSmallPart.h"
#include "game/objects/Ground.h"
#include "game/objects/Wood.h"
#include "game/objects/WoodPart.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

class CrateTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        floor = Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
    }
    // Runs frames until the crate no longer exists, at most n; the frames it took.
    int breakWithin(BasicObject* crate, int n) {
        for (int i = 1; i <= n; ++i) {
            frame();
            if (!crate->exists) return i;
        }
        return -1;
    }
    BasicBullet* shoot(double x, double y, double damage, double angle = 0, int32_t facing = 1) {
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, x, y, angle, facing, 40)->setDamage(damage);
        b->byPlayer = true;
        return b;
    }
    Ground* floor = nullptr;
};

TEST_F(CrateTest, OneBulletBreaksABigCrateIntoFiveJointedPiecesOnTheGround) {
    BoxBig* crate = BoxBig::make(400, 480);
    frame(10); // it settles on the ground
    ASSERT_TRUE(crate->exists);
    EXPECT_NEAR(crate->y, 500 - 19, 2);
    shoot(300, crate->y, 1);
    ASSERT_GT(breakWithin(crate, 40), 0) << "the crate was not broken within 40 frames";

    EXPECT_EQ(world->bodies->count(), 5);
    for (BasicObject* p : world->bodies->members) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tag, int32_t(Kind::BOX_BIG_PART));
        EXPECT_TRUE(p->exists);
    }
    ASSERT_EQ(world->joints->size(), 5);
    for (const JointRecord& r : world->joints->members) {
        EXPECT_DOUBLE_EQ(r.maxStrength, 15);
        ASSERT_NE(r.joint, nullptr);
        EXPECT_TRUE(r.joint->hasJoint());
    }
    EXPECT_EQ(alive<EffectExplosion>(world->effectsGroup, "basic") +
                  [&] {
                      int n = 0;
                      for (VorObject* o : world->effectsGroup.members)
                          if (auto* e = dynamic_cast<EffectExplosion*>(o))
                              n += !e->exists && e->currentAnimationName() == "basic";
                      return n;
                  }(),
              1);
    int woodHits = 0;
    for (VorObject* o : world->effectsGroup.members)
        if (auto* h = dynamic_cast<EffectHit*>(o)) woodHits += h->currentAnimationName() == "wood";
    EXPECT_EQ(woodHits, 1);
    EXPECT_EQ(plays("kill_object"), 1);
    EXPECT_EQ(plays("hit_wood"), 1);
    EXPECT_EQ(stats.count(Tracker::OBJECTS), 1);
    EXPECT_EQ(stats.count(Tracker::ACCURACY), 0); // a crate is no creature
}

TEST_F(CrateTest, SevenBrokenCratesLeaveThirtyRegisteredPieces) {
    std::vector<BoxBig*> crates;
    for (int i = 0; i < 7; ++i)
        crates.push_back(BoxBig::make(100 + i * 90, 480));
    frame(5);
    for (BoxBig* c : crates) {
        // The bullet is handed over directly and then taken away, so that none flies on.
        BasicBullet* b = shoot(c->x - 40, c->y - 300, 1);
        c->bulletCollision(b, VorPoint(c->x - 19, c->y));
        b->kill();
    }
    frame(2);
    for (BoxBig* c : crates)
        EXPECT_FALSE(c->exists);
    EXPECT_EQ(world->bodies->count(), 30);
    int pieces = alive(world->objectsGroup, int32_t(Kind::BOX_BIG_PART));
    EXPECT_EQ(pieces, 30); // the five oldest were killed, not only forgotten
    EXPECT_EQ(stats.count(Tracker::OBJECTS), 7);
    // The joints of the killed pieces went with their bodies: no record reads a dead joint.
    frame(3);
    for (const JointRecord& r : world->joints->members)
        if (r.joint) {
            EXPECT_TRUE(r.joint->hasJoint());
        }
}

TEST_F(CrateTest, BrokenCratesReuseTheirPoolsAndPiecesFadeOut) {
    BoxBig* crate = BoxBig::make(400, 480);
    frame(3);
    BasicBullet* b = shoot(300, 180, 1);
    crate->bulletCollision(b, VorPoint(381, 480));
    b->kill();
    frame(1);
    ASSERT_FALSE(crate->exists);
    std::vector<BasicObject*> first(world->bodies->members.begin(), world->bodies->members.end());
    ASSERT_EQ(first.size(), 5u);
    // A piece lives 6 to 7.25 real seconds, then fades in 20 updates.
    auto* piece = dynamic_cast<BoxBigPart*>(first[0]);
    ASSERT_NE(piece, nullptr);
    EXPECT_GE(piece->lifeTime(), BasicPart::LIFE_TIME);
    EXPECT_LE(piece->lifeTime(), BasicPart::LIFE_TIME + 100);
    int frames = 0;
    while (piece->exists && frames < 400) {
        frame();
        ++frames;
    }
    double seconds = frames / 35.0;
    EXPECT_GE(seconds, 6.0 + 20 / 35.0 - 0.1);
    EXPECT_LE(seconds, 7.25 + 20 / 35.0 + 0.1);
    frame(60); // every piece gone
    EXPECT_EQ(world->bodies->count(), 0);
    EXPECT_EQ(world->joints->size(), 0);

    // The same crate and the same pieces come back from their pools, whole again.
    BoxBig* again = BoxBig::make(300, 480, 30);
    EXPECT_EQ(again, crate);
    EXPECT_TRUE(again->exists);
    EXPECT_FALSE(again->dead);
    EXPECT_DOUBLE_EQ(again->health, BoxBig::HEALTH);
    EXPECT_EQ(int(again->currentFrame), 1);
    frame(2);
    b = shoot(200, 180, 1);
    again->bulletCollision(b, VorPoint(281, 480));
    b->kill();
    frame(1);
    for (BasicObject* p : world->bodies->members) {
        EXPECT_NE(std::find(first.begin(), first.end(), p), first.end()) << "a piece was made anew";
        EXPECT_DOUBLE_EQ(p->alpha(), 1);
        EXPECT_DOUBLE_EQ(p->health, 1);
        EXPECT_FALSE(p->dead);
    }
}

// A debris recipe takes its free pieces out of their slots and adds them back once built, so
// that the pieces of one break are drawn in the order they were made, after what was there.
TEST_F(CrateTest, DebrisPiecesLeaveTheirSlotsUntilTheyAreBuilt) {
    cache._cachedAnimations.setValue(Art::BARREL_PARTS, standIn(3, Art::BARREL_PARTS));
    models.add(ModelCollection::BARREL_RAGDOLL, ModelCollection::BARREL_RAGDOLL);
    struct Case {
        const char* name;
        std::function<std::vector<BasicObject*>()> make;
        std::function<BasicObject*()> getPart;
    };
    auto all = [](auto pieces) { return std::vector<BasicObject*>(pieces.begin(), pieces.end()); };
    const Case cases[] = {
        {"barrel", [&] { return all(BarrelPart::make("basic", 400, 400)); }, [] { return BarrelPart::getPart(1); }},
        {"fuel barrel", [&] { return all(BarrelPart::make("fuel", 400, 400)); },
         [] { return BarrelPart::getPart(3); }},
        {"plank", [&] { return all(WoodPart::make(400, 400, 0)); }, [] { return WoodPart::getPart(1); }},
        {"big crate", [&] { return all(BoxBigPart::make(400, 400)); }, [] { return BoxBigPart::getPart(1); }},
        {"small crate", [&] { return all(BoxSmallPart::make(400, 400)); },
         [] { return BoxSmallPart::getPart(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BasicObject*> first = c.make();
        ASSERT_FALSE(first.empty());
        for (BasicObject* p : first) {
            EXPECT_TRUE(world->objectsGroup.contains(p));
            p->kill();
        }
        // Something else takes a slot after the dead pieces.
        BasicObject* later = BoxSmall::make(900, 480);
        BasicObject* free = c.getPart();
        EXPECT_NE(std::find(first.begin(), first.end(), free), first.end()) << "the dead piece is taken";
        EXPECT_FALSE(world->objectsGroup.contains(free));
        free->kill();
        world->objectsGroup.add(free); // as it was

        const std::vector<BasicObject*> again = c.make();
        std::vector<int> slots;
        for (BasicObject* p : again) {
            auto at = std::find(world->objectsGroup.members.begin(), world->objectsGroup.members.end(), p);
            ASSERT_NE(at, world->objectsGroup.members.end());
            slots.push_back(int(at - world->objectsGroup.members.begin()));
        }
        EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
        for (BasicObject* p : again)
            p->kill();
        later->kill();
    }
}

TEST_F(CrateTest, HealthFramesFollowTheDamage) {
    BoxBig* crate = BoxBig::make(400, 480); // a clip of 4 frames
    struct Row {
        double health;
        int frame;
    };
    for (Row r : {Row{1, 1}, Row{0.9, 1}, Row{0.5, 3}, Row{0.1, 4}, Row{0.01, 4}}) {
        crate->health = r.health;
        crate->updateHealthFrame();
        EXPECT_EQ(int(crate->currentFrame), r.frame) << r.health;
    }
}

// Bullets, blows and blasts by the factors of each class, with the edge cases of the damage:
// a blast from the very centre, and a blow or blast that deals nothing.
TEST_F(CrateTest, DamageRulesOfCratesAndPlanks) {
    BoxSmall* small = BoxSmall::make(200, 480);
    BoxBig* big = BoxBig::make(400, 480);
    frame(2);
    // A blow of power 0.2 takes 0.5: the small crate breaks, the big one is left at half.
    EXPECT_FALSE(small->blow(VorPoint(1, 0), VorPoint(200, 480), 0.2));
    EXPECT_TRUE(small->dead);
    EXPECT_FALSE(big->blow(VorPoint(1, 0), VorPoint(400, 480), 0.2));
    EXPECT_FALSE(big->dead);
    EXPECT_DOUBLE_EQ(big->health, 0.5);
    // A blow of power 0 is no blow.
    big->blow(VorPoint(1, 0), VorPoint(400, 480), 0);
    EXPECT_DOUBLE_EQ(big->health, 0.5);

    // Blasts: damage 3 at 120 pixels (4 m) takes 0.75 from a whole crate and pushes it.
    BoxBig* far = BoxBig::make(700, 480);
    frame(1);
    BoxBig source; // any object with a damage and a place
    source.damage = 3;
    source.setPosition(820, 480);
    EXPECT_FALSE(far->explode(&source, VorPoint(1, 0), VorPoint(700, 480)));
    EXPECT_NEAR(far->health, 0.25, 1e-5);
    // At 60 pixels (2 m) it takes 1.5: broken, the blast handled.
    source.setPosition(760, 480);
    EXPECT_TRUE(far->explode(&source, VorPoint(1, 0), VorPoint(700, 480)));
    EXPECT_TRUE(far->dead);

    // A blast from the crate's very centre is finite and still breaks it; one of damage 0
    // leaves it whole, and no health is ever NaN or infinite.
    BoxBig* centre = BoxBig::make(550, 480);
    frame(1);
    source.setPosition(centre->x, centre->y);
    source.damage = 0;
    EXPECT_FALSE(centre->explode(&source, VorPoint(0, 0), VorPoint(centre->x, centre->y)));
    EXPECT_DOUBLE_EQ(centre->health, 1);
    source.damage = 1;
    EXPECT_TRUE(centre->explode(&source, VorPoint(0, 0), VorPoint(centre->x, centre->y)));
    EXPECT_TRUE(std::isfinite(centre->health));
    EXPECT_TRUE(centre->dead);

    // A sound plank survives a blast leaving it above 0.05 and pushes itself; at 0.05 or
    // below it breaks at once, inside the blast.
    Wood* plank = Wood::make(Wood::WOOD1, 300, 400);
    frame(1);
    const int countedBefore = stats.count(Tracker::OBJECTS);
    EXPECT_EQ(countedBefore, 3); // the three crates broke in their own updates
    source.damage = 0.3;
    source.setPosition(300 + 30, 400); // 1 m: takes 0.3 of 1.5
    EXPECT_TRUE(plank->explode(&source, VorPoint(2, 0), VorPoint(300, 400)));
    EXPECT_TRUE(plank->exists);
    EXPECT_NEAR(plank->health, 1.2, 1e-5);
    source.damage = 1.2;
    EXPECT_TRUE(plank->explode(&source, VorPoint(2, 0), VorPoint(300, 400)));
    EXPECT_FALSE(plank->exists); // destroyed in the blast
    EXPECT_EQ(alive(world->objectsGroup, int32_t(Kind::WOOD_PART)), 2);
    frame(1);
    EXPECT_EQ(stats.count(Tracker::OBJECTS), countedBefore); // planks are not counted
}

TEST_F(CrateTest, ASmallCrateBreaksIntoThreePiecesWithTwoJoints) {
    BoxSmall* crate = BoxSmall::make(400, 480);
    frame(3);
    BasicBullet* b = shoot(300, 180, 0.5);
    crate->bulletCollision(b, VorPoint(387, 480));
    b->kill();
    EXPECT_TRUE(crate->dead);
    frame(1);
    EXPECT_FALSE(crate->exists);
    EXPECT_EQ(world->bodies->count(), 3);
    ASSERT_EQ(world->joints->size(), 2);
    for (const JointRecord& r : world->joints->members)
        EXPECT_DOUBLE_EQ(r.maxStrength, 25);
    EXPECT_EQ(alive(world->objectsGroup, int32_t(Kind::BOX_SMALL_PART)), 3);
}

TEST_F(CrateTest, OnlyWeakPlanksAreCrushedByCarsAndKnocksPlayOneSound) {
    Wood* sound = Wood::make(Wood::WOOD2, 200, 400);
    Wood* weak = Wood::make(Wood::WOOD2, 400, 400, 0, true);
    EXPECT_DOUBLE_EQ(weak->health, Wood::HEALTH_WEAK);
    EXPECT_EQ(int(weak->currentFrame), 11);
    BoxBig car; // any object bearing the car tag
    car.tag = int32_t(Kind::CAR);
    for (Wood* w : {sound, weak}) {
        VorContact c;
        c.collider = &car;
        c.collidee = w;
        c.velocity.setPoint(900, 0);
        w->addContact(c);
    }
    EXPECT_FALSE(sound->dead);
    EXPECT_TRUE(weak->dead);
    // Two crates knocking together fast play one collision sound, not two.
    BoxBig* a = BoxBig::make(600, 300);
    BoxBig* b = BoxBig::make(640, 300);
    a->velocity.setPoint(150, 0);
    b->velocity.setPoint(-150, 0);
    VorContact knock;
    knock.collider = a;
    knock.collidee = b;
    a->addContact(knock);
    b->addContact(knock);
    EXPECT_EQ(plays("collision_box"), 1);
}

TEST_F(CrateTest, APieceThatMustStayNeverFadesButStillBurstsWhenShot) {
    BoxBig* crate = BoxBig::make(400, 480);
    frame(2);
    BasicBullet* b = shoot(300, 180, 1);
    crate->bulletCollision(b, VorPoint(381, 480));
    frame(1);
    auto* stay = dynamic_cast<BasicPart*>(world->bodies->members.at(0));
    ASSERT_NE(stay, nullptr);
    stay->autoKill = false;
    frame(300); // far beyond a piece's life
    EXPECT_TRUE(stay->exists);
    EXPECT_DOUBLE_EQ(stay->alpha(), 1);
    stay->bulletCollision(b, VorPoint(stay->x, stay->y));
    EXPECT_TRUE(stay->dead);
    frame(1);
    EXPECT_FALSE(stay->exists);
    EXPECT_FALSE(world->bodies->contains(stay));
    b->kill();
}

} // namespace
