// Bullets: the impact by the kind of the target, a straight flight that ends after 0.6 s,
// one target per bullet, and a pooled bullet that keeps nothing of its last flight.
#include "WorldObjectsFixture.h"

#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectHit.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/Ground.h"
#include "vorrel/physics/VorContact.h"

#include <string>

namespace {

// The world starts without any ground or target of the fixture's own, so a bullet meets what the
// test itself puts in its way.
class BulletTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        world->start();
    }
};

// One row per row of the impact table (and both blood colours where they differ).
TEST_F(BulletTest, TheImpactFollowsTheKindOfTheTarget) {
    // Expected impact of one target. A null hit or flash means that no such effect is expected,
    // and an empty sound means silence; half is compared only when there is a flash.
    struct Row {
        uint32_t kind;
        uint32_t variety;
        bool green;
        const char* hit;
        std::string sound;
        const char* flash;
        bool half, spark, counted, mirrored;
    };
    const std::string none;
    // The variety and the blood flag matter for some kinds: a mutant part of variety 7 rings as
    // metal with a yellow flash, one of variety 2 gives meat and no flash, while the spider wheel
    // gives the green look although its flag is false.
    const Row rows[] = {
        {Kind::ENEMY_BARNACLE_TONGUE, 0, false, "enemy", Media::HIT_TO_ZOMBIE, "red", true, false, true, false},
        {Kind::ENEMY_ZOMBIE, 0, true, "tenemy", Media::HIT_TO_ZOMBIE, "green", true, false, true, false},
        {Kind::SPIDER_WHEEL, 0, false, "tenemy", Media::HIT_TO_ZOMBIE, "green", true, false, true, false},
        {Kind::ENEMY_MUTANT_PART, 7, false, "metal", Media::HIT_TO_METAL, "yellow", false, false, true, false},
        {Kind::ENEMY_MUTANT_PART, 2, false, "meat", Media::HIT_TO_MEAT, nullptr, false, false, true, false},
        {Kind::ENEMY_FINA_TRIGGER, 0, true, "toxic", Media::HIT_TO_MEAT, nullptr, false, false, true, false},
        {Kind::ENEMY_SPIDER_BOSS, 0, false, "toxic", Media::HIT_TO_MEAT, nullptr, false, false, false, false},
        {Kind::ENEMY_ROBOT, 0, false, "metal", Media::HIT_TO_ROBOT, "yellow", false, true, true, false},
        {Kind::ENEMY_ROBOT_PART, 0, false, "metal", Media::HIT_TO_ROBOT, "yellow", false, true, false, false},
        {Kind::TRANSPORT_WHEEL, 0, false, "metal", Media::HIT_TO_METAL, "yellow", false, true, false, false},
        {Kind::BRIDGE, 0, false, "metal", Media::HIT_TO_METAL, "yellow", false, true, false, false},
        {Kind::GROUND, 0, false, "basic", Media::HIT_TO_GROUND, "yellow", false, false, false, false},
        {Kind::ROPE, 0, false, "wood", none, nullptr, false, false, true, true},
        {Kind::BAG, 0, false, "wood", none, nullptr, false, false, false, false},
        {Kind::BOX_BIG_PART, 0, false, "wood", Media::HIT_TO_WOOD, nullptr, false, false, false, false},
        {Kind::ENEMY_SKELETON_SHEILD, 0, false, "wood", Media::HIT_TO_WOOD, nullptr, false, false, false, false},
        {Kind::ENEMY_SKELETON, 0, false, "wood", Media::HIT_TO_SKELETON, nullptr, false, false, false, false},
        {Kind::WALL, 0, false, nullptr, none, nullptr, false, false, false, false},
        {Kind::NONE, 0, false, "basic", Media::HIT_TO_GROUND, nullptr, false, false, false, false},
        {Kind::COIN, 0, false, "basic", Media::HIT_TO_GROUND, nullptr, false, false, false, false},
    };
    for (const Row& r : rows) {
        BasicBullet::Impact i = BasicBullet::impactFor(r.kind, r.variety, r.green);
        SCOPED_TRACE(std::to_string(r.kind) + " variety " + std::to_string(r.variety));
        // A std::string must not be built from a null pointer, so a missing name becomes the empty
        // string on both sides before the compare.
        EXPECT_EQ(i.hit ? std::string(i.hit) : none, r.hit ? std::string(r.hit) : none);
        EXPECT_EQ(i.sound, r.sound);
        EXPECT_EQ(i.flash ? std::string(i.flash) : none, r.flash ? std::string(r.flash) : none);
        if (r.flash) {
            EXPECT_EQ(i.halfFlash, r.half);
        }
        EXPECT_EQ(i.spark, r.spark);
        EXPECT_EQ(i.counted, r.counted);
        EXPECT_EQ(i.mirrored, r.mirrored);
        EXPECT_EQ(i.flashFirst, r.half); // the flesh rows flash first
    }
}

TEST_F(BulletTest, ABulletInTheSkyVanishesAfterSixTenthsOfASecondAndFliesStraight) {
    // Angle 0, facing right, with force 40: 45 * 40 = 1800 along x and nothing along y.
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, 0, 0, 0, 1, 40);
    EXPECT_NEAR(b->speed.x, 1800, 20); // 45 pixels per second for each unit of force
    EXPECT_NEAR(b->speed.y, 0, 1e-6);
    int frames = 0;
    while (b->exists && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 21, 1); // 0.6 s at 35 frames per second, counted by ten times the frame time
    EXPECT_NEAR(b->y, 0, 0.5);
    // Each slot has to be null, which is stricter than asking exists: an effect that was made and
    // had already ended would fail too.
    for (VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup})
        for (VorObject* o : g->members)
            EXPECT_EQ(o, nullptr) << "an effect without a target";
    EXPECT_EQ(plays(Media::HIT_TO_GROUND), 0);
    // A left-facing bullet flies against its angle.
    BasicBullet* left = BasicBullet::make(BasicBullet::PISTOL, 0, 0, 0, -1, 40);
    EXPECT_EQ(left, b); // from the pool
    EXPECT_LT(left->speed.x, 0);
    EXPECT_DOUBLE_EQ(left->scale.x, -1);
}

TEST_F(BulletTest, OnlyTheFirstContactCountsAndAReusedBulletIsNoLongerTheHeros) {
    BoxBig* a = BoxBig::make(300, 300);
    BoxBig* b = BoxBig::make(340, 300);
    BasicBullet* bullet = BasicBullet::make(BasicBullet::PISTOL, 100, 300, 0, 1, 40)->setDamage(0.5);
    bullet->byPlayer = true;
    VorContact first, second;
    first.collider = bullet;
    first.collidee = a;
    first.position.setPoint(281, 300);
    second.collider = b;
    second.collidee = bullet;
    second.position.setPoint(321, 300);
    // The contacts are handed over directly, with no physics step between them. The bullet is the
    // collider in the first and the collidee in the second, so it has to find its target on either
    // side. The first takes 0.5 from box a, 1 - 0.5 = 0.5; the second must leave box b at 1.
    bullet->addContact(first);
    bullet->addContact(second);
    EXPECT_DOUBLE_EQ(a->health, 0.5);
    EXPECT_DOUBLE_EQ(b->health, 1);
    EXPECT_EQ(bullet->targetKind(), Kind::BOX_BIG);
    frame();
    EXPECT_FALSE(bullet->exists);
    int hits = 0;
    for (VorObject* o : world->effectsGroup.members)
        if (auto* h = dynamic_cast<EffectHit*>(o)) {
            ++hits;
            EXPECT_EQ(h->currentAnimationName(), "wood");
            EXPECT_DOUBLE_EQ(h->x, 281);
        }
    EXPECT_EQ(hits, 1);
    // The last argument gives the bullet the "ebullet" category this time. The slot must come back
    // with a body, not dead, and without byPlayer, or the next shooter's bullet would count as the
    // hero's.
    BasicBullet* again = BasicBullet::make(BasicBullet::PISTOL, 0, 0, 0, 1, 40, true);
    EXPECT_EQ(again, bullet);
    EXPECT_FALSE(again->byPlayer);
    EXPECT_TRUE(again->hasBody());
    EXPECT_TRUE(again->collisionType()->andType(VorType("ebullet")));
    EXPECT_FALSE(again->dead);
}

TEST_F(BulletTest, TheHerosBulletsPassThroughHimAndEnemyBulletsDoNot) {
    // Two categories meet only when each is in the other's mask, so a refusal on one side is
    // enough to part them. The check reads the flags alone and needs no world step.
    auto meet = [](const char* a, const char* b) {
        VorType ca(a), cb(b);
        VorType ma(Flag::getCollidesWith(a)), mb(Flag::getCollidesWith(b));
        return ca.andType(mb) && cb.andType(ma);
    };
    EXPECT_FALSE(meet("bullet", "player"));
    EXPECT_FALSE(meet("bullet", "car"));
    EXPECT_TRUE(meet("ebullet", "player"));
    EXPECT_TRUE(meet("bullet", "object"));
    EXPECT_TRUE(meet("bullet", "fragment"));
    EXPECT_FALSE(meet("bullet", "ebullet"));
}

TEST_F(BulletTest, AHitOnGroundFlashesOnlyWithSmoothing) {
    Ground::make(Ground::RECT, 400, 400, 800, 40);
    for (bool smooth : {true, false}) {
        G::smoothing = smooth;
        // The ground's top is at 400 - 20 = 380, 80 px below the start. At 45 degrees the bullet
        // drops about 1800 * 0.707 = 1273 px a second, roughly 36 a frame, so it lands in about
        // the third frame, well within ten.
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, 100, 300, 45, 1, 40)->setDamage(1);
        for (int i = 0; i < 10 && b->exists; ++i)
            frame();
        ASSERT_FALSE(b->exists);
        int flashes = 0, hits = 0;
        // Ended effects can stay in the group for reuse, so only those that still exist are
        // counted; otherwise the second pass could find the flash of the first.
        for (VorObject* o : world->frontEffectsGroup.members)
            if (auto* f = dynamic_cast<EffectFlash*>(o)) {
                flashes += f->exists;
                if (f->exists) {
                    EXPECT_NEAR(f->scale.x, 60.0 / 16, 1e-9);
                }
            }
        for (VorObject* o : world->effectsGroup.members)
            if (auto* h = dynamic_cast<EffectHit*>(o)) hits += h->exists && h->currentAnimationName() == "basic";
        EXPECT_EQ(flashes, smooth ? 1 : 0);
        EXPECT_EQ(hits, 1);
        // Lets the effects of this pass run out before smoothing changes and the next pass counts
        // again.
        frame(20);
    }
}

} // namespace
