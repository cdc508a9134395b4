// The pooled effects: their groups and pools, facing and velocity rules, the steps of sparks
// and cartridge cases, flashes only with smoothing, and the return to the pool when the
// animation ends.
#include "../objects/WorldObjectsFixture.h"

#include "game/effects/EffectAnimParticle.h"
#include "game/effects/EffectBulletCase.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectHit.h"
#include "game/effects/EffectParticle.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"

namespace {

using EffectsTest = WorldObjectsTest;

TEST_F(EffectsTest, ExplosionsLiveInTheGroupOfTheirKindAndReturnToItsPool) {
    world->start();
    for (const EffectExplosion::KindInfo& k : EffectExplosion::KINDS) {
        EffectExplosion* e = EffectExplosion::make(k.kind, 10, 20);
        VorGroup& g = k.front ? world->frontEffectsGroup : world->effectsGroup;
        EXPECT_TRUE(g.contains(e)) << k.kind;
        EXPECT_DOUBLE_EQ(e->animSpeed, k.speed) << k.kind;
        e->kill();
    }
    // A 6-frame clip at speed 0.5 ends after 10 updates; the member is then free again.
    EffectExplosion* basic = EffectExplosion::make(EffectExplosion::BASIC, 0, 0);
    int updates = 0;
    while (basic->exists && updates < 50) {
        frame();
        ++updates;
    }
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(EffectExplosion::make(EffectExplosion::BLOW, 0, 0), basic);
    // A front-effects member is never handed out for an effects-layer kind.
    EffectExplosion* big = EffectExplosion::make(EffectExplosion::BIG, 0, 0);
    big->kill();
    EffectExplosion* blow = EffectExplosion::make(EffectExplosion::JOINT, 0, 0);
    EXPECT_NE(blow, big);
    EXPECT_TRUE(world->effectsGroup.contains(blow));
}

TEST_F(EffectsTest, ExplosionMirrorAndVelocity) {
    for (int32_t mirror : {0, 1, -1}) {
        EffectExplosion* e = EffectExplosion::make(EffectExplosion::BLOW, 0, 0, 15, mirror);
        EXPECT_DOUBLE_EQ(e->scale.x, mirror == 0 ? -1 : 1) << mirror;
        EXPECT_DOUBLE_EQ(e->angle, 15);
        e->kill();
    }
    VorPoint v(10, -6);
    EffectExplosion* smoke = EffectExplosion::make(EffectExplosion::TRUCK_SMOKE, 0, 0, 0, 1, &v);
    EXPECT_DOUBLE_EQ(v.x, 5); // halved in place
    EXPECT_DOUBLE_EQ(v.y, -3);
    EXPECT_DOUBLE_EQ(smoke->velocity.x, 5);
    EXPECT_FALSE(smoke->moves);
    smoke->moves = true; // the truck lets its smoke drift
    smoke->kill();
    // Reused for a blow, it stands still.
    EffectExplosion* blow = EffectExplosion::make(EffectExplosion::BLOW, 50, 50);
    EXPECT_EQ(blow, smoke);
    EXPECT_FALSE(blow->moves);
    EXPECT_DOUBLE_EQ(blow->velocity.x, 0);
}

TEST_F(EffectsTest, AnimParticlesForgetTheirPreviousUse) {
    EffectAnimParticle* leaf = EffectAnimParticle::make(EffectAnimParticle::LEAF, 0, 0);
    leaf->setAlpha(0.3);
    leaf->blend = "overlay";
    leaf->scale.setPoint(0.4, 0.4);
    leaf->angularVelocity = 40;
    leaf->drag.setPoint(5, 5);
    leaf->kill();
    EffectAnimParticle* puff = EffectAnimParticle::make(EffectAnimParticle::SMALL_SMOKE, 5, 5, -1);
    EXPECT_EQ(puff, leaf);
    EXPECT_DOUBLE_EQ(puff->alpha(), 1);
    EXPECT_FALSE(puff->blend.has_value());
    EXPECT_DOUBLE_EQ(puff->scale.x, -1);
    EXPECT_DOUBLE_EQ(puff->scale.y, 1);
    EXPECT_DOUBLE_EQ(puff->angularVelocity, 0);
    EXPECT_DOUBLE_EQ(puff->drag.x, 0);
    EXPECT_TRUE(puff->culling);
    EXPECT_TRUE(world->sortedGroup.contains(puff));
    EffectAnimParticle* back = EffectAnimParticle::make(EffectAnimParticle::BACK_SMOKE, 0, 0);
    EXPECT_FALSE(back->culling);
    EXPECT_TRUE(world->bgEffects.contains(back));
    EXPECT_TRUE(world->fgObjectsGroup.contains(EffectAnimParticle::make(EffectAnimParticle::SMOKE_GRAY, 0, 0)));
}

TEST_F(EffectsTest, SparksStepByThemselves) {
    VorPoint v(10, -5);
    EffectSpark* s = EffectSpark::make(EffectSpark::ORANGE, 100, 100, 0, 1, &v);
    EXPECT_TRUE(world->frontEffectsGroup.contains(s));
    s->update();
    EXPECT_DOUBLE_EQ(s->x, 110);
    EXPECT_DOUBLE_EQ(s->y, 95);
    EXPECT_DOUBLE_EQ(s->step().x, 9.5);
    EXPECT_NEAR(s->step().y, -5 + 29 * VorG::elapsed, 1e-12);
    EXPECT_DOUBLE_EQ(s->animSpeed, 0.5);
    s->kill();
    // Without gravity it slows on both axes and never falls; without turning it keeps its angle.
    EffectSpark* g = EffectSpark::make(EffectSpark::GOLD, 0, 0, 33, 1, &v);
    g->disableGravity();
    g->disableRotation();
    for (int i = 0; i < 5; ++i)
        g->update();
    EXPECT_NEAR(g->step().y, -5 * std::pow(0.95, 5), 1e-12);
    EXPECT_DOUBLE_EQ(g->angle, 33);
    g->kill();
    EXPECT_DOUBLE_EQ(EffectSpark::make(EffectSpark::BLOOD, 0, 0, 0, 1, &v)->animSpeed, 1);
}

TEST_F(EffectsTest, FlashesOnlyWithSmoothingAndStartAfresh) {
    G::smoothing = false;
    EXPECT_EQ(EffectFlash::make(EffectFlash::RED, 0, 0), nullptr);
    G::smoothing = true;
    EffectFlash* f = EffectFlash::make(EffectFlash::RED, 0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->blend, std::optional<std::string>("overlay"));
    f->setSize(400, 400);
    EXPECT_DOUBLE_EQ(f->scale.x, 400.0 / 16);
    f->animSpeed = 0.25;
    f->kill();
    EffectFlash* again = EffectFlash::make(EffectFlash::BLUE, 0, 0);
    EXPECT_EQ(again, f);
    EXPECT_DOUBLE_EQ(again->scale.x, 1);
    EXPECT_DOUBLE_EQ(again->animSpeed, 1);
}

TEST_F(EffectsTest, MuzzleFireHitsAndCases) {
    VorPoint v(8, 4);
    EffectShot* shot = EffectShot::make(EffectShot::SHOT_AK47, 0, 0, 10, -1, &v);
    EXPECT_DOUBLE_EQ(v.x, 4);
    EXPECT_FALSE(shot->moves);
    shot->update();
    EXPECT_DOUBLE_EQ(shot->x, 0);
    // The splash is flipped vertically about half of the time, whatever the facing.
    int flipped = 0;
    for (int i = 0; i < 200; ++i) {
        EffectHit* h = EffectHit::make(EffectHit::WOOD, 0, 0, 0, 1);
        flipped += h->scale.y < 0;
        EXPECT_DOUBLE_EQ(h->scale.x, 1);
        h->kill();
    }
    EXPECT_GT(flipped, 60);
    EXPECT_LT(flipped, 140);
    // A case flies backwards: left from a gun facing right, right from one facing left.
    for (double facing : {1.0, -1.0}) {
        EffectBulletCase* c = EffectBulletCase::make(1, 0, 0, facing);
        EXPECT_LT(c->step().x * facing, 0);
        EXPECT_LE(c->step().y, -4);
        EXPECT_GE(c->step().y, -8);
        double y0 = c->y;
        c->update();
        EXPECT_LT(c->y, y0);
        c->kill();
    }
}

TEST_F(EffectsTest, HeadPiecesFadeHalfASecondAfterTheyWereMade) {
    world->start();
    EffectParticle* p = EffectParticle::make(EffectParticle::ZOMBIE_PARTS, 2, 100, 100);
    EXPECT_TRUE(world->frontEffectsGroup.contains(p));
    EXPECT_EQ(int(p->currentFrame), 2);
    int updates = 0;
    while (p->exists && updates < 100) {
        frame();
        ++updates;
    }
    // 0.5 s of world time (about 18 updates at 35 per second), then 7 updates of fading.
    EXPECT_GE(updates, 18 + 7 - 1);
    EXPECT_LE(updates, 18 + 7 + 1);
    EXPECT_DOUBLE_EQ(p->y, 100); // made without a velocity, it neither fell nor moved
}

} // namespace
