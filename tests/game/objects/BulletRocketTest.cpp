// Rockets, grenades and flares on real ground and against probe objects: the grenade's fuse
// and bounce sounds, the blasts of each variety and whom they spare, the flare's hold, and
// bare physics bodies (no game object behind them) as neutral ground.
#include "WorldObjectsFixture.h"

#include "game/core/Kind.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/Ground.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorType.h"

#include <string>
#include <vector>

namespace {

// A fixed box of a faction that records every blast and bullet it hears.
class Probe : public BasicObject {
public:
    // One heard blast. The damage is copied as a number when the blast arrives, because the
    // projectile goes back to a pool and may carry other values by the time a test looks.
    struct Blast {
        BasicObject* source;
        bool byPlayer;
        double damage;
    };
    std::vector<Blast> blasts;
    int bullets = 0;

    Probe(int32_t kind, uint32_t faction, double px, double py, double size = 20, bool movable = false) {
        tag = kind;
        group = faction;
        collisionFlag = Flag::OBJECT;
        auto s = std::make_shared<VorShape>();
        s->setWidth(size);
        s->setHeight(size);
        setShapes({s});
        setCanMove(movable);
        setPosition(px, py);
        create();
    }
    bool explode(BasicObject* source, const VorPoint&, const VorPoint&, bool byPlayer) override {
        blasts.push_back({source, byPlayer, source ? source->damage : 0});
        return true;
    }
    void bulletCollision(BasicBullet*, const VorPoint&) override { ++bullets; }
};

class BulletRocketTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        for (const char* key : {Art::BULLET_TOXIC, Art::BULLET_ROCKET, Art::BULLET_FLARE, Art::BULLET_GRENADE,
                                Art::BULLET_ROCKET_RPG7, Art::BULLET_FIREBALL})
            cache._cachedAnimations.setValue(key, standIn(2, key));
        for (const char* id : {"collision_grenade", "explosion_bomb", "explosion_barrel", "explosion_flare",
                               "explosion_toxic", "explosion_fireball"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        // The floor is centred on y 520 and 40 high, so its top lies at 520 - 20 = 500; it spans x
        // from 400 - 800 = -400 to 1200. The resting height of the grenade below counts from that
        // 500.
        floor = Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
    }
    void TearDown() override {
        // A test may have put a probe into objectsGroup, which holds plain pointers, so every
        // probe is taken out before its memory is freed. Probes and bare bodies go while the
        // fixture's world is still up, hence before the base TearDown.
        for (auto& p : probes)
            world->objectsGroup.remove(p.get());
        probes.clear();
        bare.clear();
        WorldObjectsTest::TearDown();
    }
    Probe* probe(int32_t kind, uint32_t faction, double px, double py, double size = 20, bool movable = false) {
        probes.push_back(std::make_unique<Probe>(kind, faction, px, py, size, movable));
        return probes.back().get();
    }
    // A fixed body with no game object behind it, of the ground's category.
    VorBody* bareBody(double px, double py, double w, double h) {
        auto b = std::make_unique<VorBody>();
        auto s = std::make_shared<VorShape>();
        s->setWidth(w);
        s->setHeight(h);
        b->setShapes({s});
        // With no game object to supply a flag, the body gets both its own category and the mask
        // of what it meets by hand; both come from GROUND, so projectiles meet it as they meet
        // real ground.
        b->setCollisionType(VorType(Flag::GROUND));
        b->setCollidesWithTypes(VorType(Flag::getCollidesWith(Flag::GROUND)));
        b->setCanMove(false);
        b->setPosition(px, py);
        b->create();
        bare.push_back(std::move(b));
        return bare.back().get();
    }
    // Frames until the projectile is connected, at most n; -1 when it never is.
    int framesUntilConnected(BulletRocket* r, int n) {
        // A projectile that vanishes ends the wait too, so a positive result alone does not show
        // that it is still there; a test that needs it alive must check exists as well. The -1 on
        // a timeout makes ASSERT_GT(..., 0) fail.
        for (int i = 1; i <= n; ++i) {
            frame();
            if (r->connected() || !r->exists) return i;
        }
        return -1;
    }
    // One that is already gone gives 1, after one more frame, so a test may ask late. Reading the
    // projectile afterwards works because a killed one stays in its pool and is not freed.
    int framesUntilGone(BulletRocket* r, int n) {
        for (int i = 1; i <= n; ++i) {
            frame();
            if (!r->exists) return i;
        }
        return -1;
    }
    // Looks through both effect groups and counts by animation name without asking exists, so an
    // explosion that has played out still counts while it is a member. Empty slots are null and
    // fail the cast.
    int explosions(const std::string& kind) const {
        int n = 0;
        for (VorObject* o : world->effectsGroup.members)
            if (auto* e = dynamic_cast<EffectExplosion*>(o)) n += e->currentAnimationName() == kind;
        for (VorObject* o : world->frontEffectsGroup.members)
            if (auto* e = dynamic_cast<EffectExplosion*>(o)) n += e->currentAnimationName() == kind;
        return n;
    }

    Ground* floor = nullptr;
    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<std::unique_ptr<VorBody>> bare;
};

TEST_F(BulletRocketTest, AGrenadeOnTheGroundBurstsSixTenthsOfASecondAfterItsFirstTouch) {
    Probe* near = probe(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 470, 490);  // within 3 m of the burst
    Probe* far = probe(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 700, 490);   // beyond it
    BulletRocket* g = BulletRocket::make(BulletRocket::GRENADE, 400, 470, 1, VorPoint(0.5, 0),
                                         BulletRocket::LAUNCHED_BY_HERO);
    g->damage = 1.4;
    EXPECT_EQ(*g->collisionFlag, Flag::BULLET);
    int touch = framesUntilConnected(g, 60);
    ASSERT_GT(touch, 0) << "the grenade never touched the ground";
    ASSERT_TRUE(g->exists);
    EXPECT_DOUBLE_EQ(g->explosionDelay(), BulletRocket::FUSE);
    EXPECT_EQ(plays("collision_grenade"), 1);
    int burst = framesUntilGone(g, 60);
    // 0.6 s is 21 updates at 35 a second; the blast comes in the update after the fuse ran out.
    EXPECT_GE(burst, 21);
    // The fuse's 21 updates plus the one that bursts make 22, and 23 leaves one frame to spare.
    EXPECT_LE(burst, 23);
    EXPECT_NEAR(g->y, 500 - 2, 4) << "it bursts where it lies";
    // Bounce sounds at most every 0.25 s: at most four in 0.6 s.
    EXPECT_LE(plays("collision_grenade"), 4);
    EXPECT_EQ(explosions(EffectExplosion::BOMB), 1);
    EXPECT_EQ(plays("explosion_bomb"), 1);
    ASSERT_EQ(near->blasts.size(), 1u);
    EXPECT_EQ(near->blasts[0].source, g);
    EXPECT_TRUE(near->blasts[0].byPlayer);
    EXPECT_DOUBLE_EQ(near->blasts[0].damage, 1.4) << "the grenade blasts with its launcher's damage";
    EXPECT_TRUE(far->blasts.empty());
    EXPECT_EQ(near->bullets, 0);
}

TEST_F(BulletRocketTest, AGrenadeThatFirstTouchesACreatureBurstsInTheNextUpdateWithoutABounceSound) {
    // The zombie box spans y 455 to 485 and the grenade falls from rest at 430, so the creature is
    // the first thing it touches, and the delay becomes 0 instead of FUSE.
    probe(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, 400, 470, 30);
    BulletRocket* g = BulletRocket::make(BulletRocket::GRENADE, 400, 430, 1, VorPoint(0, 0), 666);
    ASSERT_GT(framesUntilConnected(g, 40), 0);
    EXPECT_DOUBLE_EQ(g->explosionDelay(), 0);
    EXPECT_LE(framesUntilGone(g, 3), 2);
    EXPECT_EQ(plays("collision_grenade"), 0);
    EXPECT_EQ(probes[0]->bullets, 0) << "a grenade never calls the bullet hook";
    EXPECT_EQ(probes[0]->blasts.size(), 1u);
}

TEST_F(BulletRocketTest, GrenadesAndFlaresTreatABareBodyAsNeutralGround) {
    // The first body is a shelf whose top is at 300 - 10 = 290, below the grenade; the second is a
    // wall whose left face is at 600 - 10 = 590, in the flare's way from 540.
    bareBody(300, 300, 200, 20);
    bareBody(600, 300, 20, 200);
    BulletRocket* g = BulletRocket::make(BulletRocket::GRENADE, 300, 260, 1, VorPoint(0, 0), 666);
    BulletRocket* f = BulletRocket::make(BulletRocket::FLARE, 540, 300, 1, VorPoint(4, 0), 666);
    ASSERT_GT(framesUntilConnected(g, 40), 0);
    EXPECT_DOUBLE_EQ(g->explosionDelay(), BulletRocket::FUSE) << "a bare body is neutral: the long fuse";
    // The flare flew on during the grenade's wait and may have struck already, so contact is
    // tested before a frame is run.
    for (int i = 0; i < 40 && !f->connected(); ++i)
        frame();
    ASSERT_TRUE(f->connected()) << "the flare never stuck to the bare wall";
    ASSERT_TRUE(f->exists);
    double stuckX = f->x;
    frame(10);
    EXPECT_NEAR(f->x, stuckX, 1) << "the flare holds where it struck";
    EXPECT_GT(framesUntilGone(f, 30), 0);
    EXPECT_GT(framesUntilGone(g, 30), 0);
    EXPECT_EQ(explosions(EffectExplosion::FLARE), 1);
    EXPECT_EQ(explosions(EffectExplosion::BOMB), 1);
}

TEST_F(BulletRocketTest, ARocketBlastSparesOnlyItsLauncherKind) {
    const int32_t launcher = int32_t(Kind::ENEMY_ROBOBOT_BOSS);
    // The wall's face is at x 490. Both probes stand 60 px off the flight line y 400, one above
    // and one below, so the rocket passes between them and its blast reaches out equally far to
    // each. They share GROUP_ROBOBOT and differ in kind, which shows that the sparing goes by kind
    // and not by group.
    Ground::make(Ground::RECT, 500, 400, 20, 200);
    Probe* own = probe(launcher, Kind::GROUP_ROBOBOT, 470, 340);
    Probe* other = probe(Kind::ENEMY_ROBOBOT_BOSS_HEAD, Kind::GROUP_ROBOBOT, 470, 460);
    BulletRocket* r = BulletRocket::make(BulletRocket::ROBOT_ROCKET, 380, 400, 1, VorPoint(10, 0), uint32_t(launcher));
    r->damage = 0.7;
    ASSERT_GT(framesUntilGone(r, 60), 0);
    EXPECT_TRUE(own->blasts.empty()) << "the blast spares its launcher's kind";
    ASSERT_EQ(other->blasts.size(), 1u);
    EXPECT_FALSE(other->blasts[0].byPlayer);
    EXPECT_DOUBLE_EQ(other->blasts[0].damage, 0.7);
}

TEST_F(BulletRocketTest, TheHerosRocketFliesStraightAndBlastsEverybodyWithDamageThree) {
    Ground::make(Ground::RECT, 600, 400, 20, 300);
    Probe* a = probe(int32_t(Kind::ENEMY_ROBOT), Kind::GROUP_ROBOT, 560, 300);
    Probe* b = probe(int32_t(Kind::PLAYER), Kind::GROUP_PLAYER, 560, 480);
    BulletRocket* r = BulletRocket::make(BulletRocket::ROCKET, 300, 400, 1, VorPoint(10, 0), 666);
    EXPECT_EQ(*r->collisionFlag, Flag::EBULLET);
    frame(3);
    EXPECT_NEAR(r->y, 400, 0.5) << "the rocket does not fall";
    ASSERT_GT(framesUntilGone(r, 60), 0);
    for (Probe* p : {a, b}) {
        ASSERT_EQ(p->blasts.size(), 1u);
        EXPECT_TRUE(p->blasts[0].byPlayer);
        // The test never sets damage: the 3 is the projectile's own, unlike the 0.7 that was set
        // on the robot's rocket and carried into its blast.
        EXPECT_DOUBLE_EQ(p->blasts[0].damage, 3);
    }
    EXPECT_EQ(explosions(EffectExplosion::BIG), 1);
    EXPECT_EQ(plays("explosion_barrel"), 1);
}

TEST_F(BulletRocketTest, AFlareSticksToTheObjectItHitsAndMovesWithIt) {
    Probe* target = probe(int32_t(Kind::ENEMY_ZOMBIE), Kind::GROUP_ZOMBIE, 450, 300, 30, true);
    // This probe joins objectsGroup, which is why TearDown has to remove probes before freeing
    // them.
    world->objectsGroup.add(target);
    BulletRocket* f = BulletRocket::make(BulletRocket::FLARE, 380, 300, 1, VorPoint(4, 0), 666);
    for (int i = 0; i < 40 && !f->connected(); ++i)
        frame();
    ASSERT_TRUE(f->connected());
    EXPECT_EQ(target->bullets, 1) << "the flare calls the bullet hook once";
    frame(2); // the hold is made once the step is over
    // The offset is taken after the hold is made; both then fall together, so the difference must
    // stay within 1.5 px while the target's y grows.
    double dx = f->x - target->x, dy = f->y - target->y;
    frame(8);
    EXPECT_NEAR(f->x - target->x, dx, 1.5);
    EXPECT_NEAR(f->y - target->y, dy, 1.5);
    EXPECT_GT(target->y, 300) << "the target fell and took the flare along";
    ASSERT_GT(framesUntilGone(f, 30), 0);
    ASSERT_EQ(target->blasts.size(), 1u);
    EXPECT_DOUBLE_EQ(target->blasts[0].damage, 1);
    EXPECT_EQ(target->bullets, 1);
}

TEST_F(BulletRocketTest, KilledProjectilesAreReusedAndStartAfresh) {
    BulletRocket* g = BulletRocket::make(BulletRocket::GRENADE, 400, 470, 1, VorPoint(0, 0), 666);
    ASSERT_GT(framesUntilConnected(g, 40), 0);
    ASSERT_GT(framesUntilGone(g, 40), 0);
    // Differs from the grenade in variety, launcher, direction and collision flag, so anything
    // make() left over would show. The same address coming back means that a grenade's slot can
    // serve a rocket.
    BulletRocket* r = BulletRocket::make(BulletRocket::ROCKET, 100, 300, -1, VorPoint(-10, 0), 0);
    EXPECT_EQ(r, g);
    EXPECT_FALSE(r->connected());
    EXPECT_EQ(r->launchedBy, 0u);
    EXPECT_EQ(r->variety, BulletRocket::ROCKET);
    EXPECT_EQ(r->currentAnimationName(), "bullet5");
    EXPECT_EQ(*r->collisionFlag, Flag::EBULLET);
    EXPECT_TRUE(r->exists);
}

TEST_F(BulletRocketTest, AFireballHitsWithItsLaunchersDamageThenBlastsWithThree) {
    struct Hit : Probe {
        using Probe::Probe;
        double touchDamage = -1;
        // Copies the damage at the touch, since the same projectile carries 0.6 there and 3 in the
        // blast. It replaces the counting hook, so bullets stays 0 for this probe.
        void bulletCollision(BasicBullet* b, const VorPoint&) override { touchDamage = b->damage; }
    };
    auto hit = std::make_unique<Hit>(int32_t(Kind::CAR), Kind::GROUP_PLAYER, 460, 400, 30);
    BulletRocket* f = BulletRocket::make(BulletRocket::FIREBALL, 380, 400, 1, VorPoint(8, 0), Kind::ENEMY_WOLF_BOSS);
    f->damage = 0.6;
    ASSERT_GT(framesUntilGone(f, 60), 0);
    EXPECT_DOUBLE_EQ(hit->touchDamage, 0.6);
    ASSERT_EQ(hit->blasts.size(), 1u);
    EXPECT_DOUBLE_EQ(hit->blasts[0].damage, 3);
    EXPECT_FALSE(hit->blasts[0].byPlayer);
    EXPECT_EQ(plays("explosion_fireball"), 1);
}

} // namespace
