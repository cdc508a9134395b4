// Fires, electric discharges, insect swarms and particle sources.
#include "LevelLogicFixture.h"

#include "game/core/Art.h"
#include "game/effects/DynamicElectroEffect.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/effects/EffectMagicFly.h"
#include "game/effects/Insects.h"
#include "game/effects/StaticEffect.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class EmittersTest : public LevelLogicTest {
protected:
    // Registers a tenth of a second of silence under each shock id, so a discharge finds the
    // sounds it plays.
    void SetUp() override {
        LevelLogicTest::SetUp();
        for (const char* id : {"electro_shock1", "electro_shock2", "electro_shock3", "electro_shock4"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) / 10, 0), 1,
                                          rt::Mixer::RATE));
    }
    // Searches three draw groups, since particles of different kinds may sit in different ones.
    // Particles that have ended can remain in a group, so those that no longer exist are passed
    // over.
    std::vector<EffectAnimParticle*> particles(const std::string& kind) const {
        std::vector<EffectAnimParticle*> out;
        for (VorGroup* g : {&world->sortedGroup, &world->fgObjectsGroup, &world->bgEffects})
            for (VorObject* o : g->members)
                if (auto* p = dynamic_cast<EffectAnimParticle*>(o); p && p->exists && p->currentAnimationName() == kind)
                    out.push_back(p);
        return out;
    }
    // Runs the nearest whole number of 1/35 s steps, 210 for 6 seconds, and returns the world time
    // that really passed.
    double seconds(double s) {
        const double from = world->elapsedTime;
        frame(int(s * 35 + 0.5));
        return world->elapsedTime - from;
    }
};

TEST_F(EmittersTest, ABigFireWithALifeBurnsItsIntervalsThenStopsAndAnAliasCallLightsItForGood) {
    auto* fire = make<DynamicFireEffect>(300, 300, 16, 16);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the default alias.
    EXPECT_EQ(fire->alias().rfind("staticFire", 0), 0u) << fire->alias();
    EXPECT_TRUE(registered(fire));
    fire->kind = DynamicFireEffect::BIG_FIRE;
    fire->setAlias("fire1");
    fire->action();
    // The life is given to a fire already lit. When it runs out the field goes back to -1, so
    // lighting the fire again does not bring the old limit back.
    fire->timeLife = 5;
    seconds(6);
    EXPECT_FALSE(fire->enabled());
    EXPECT_EQ(fire->timeLife, -1);
    // A flame at the first update and then every 0.28 s (a step is 1/35 s) for 5 s.
    EXPECT_NEAR(fire->flames(), 5 / 0.28 + 1, 1.5);
    EXPECT_NEAR(fire->smokes(), 5 / 0.37 + 1, 1.5);
    const int flames = fire->flames();
    seconds(2);
    EXPECT_EQ(fire->flames(), flames);
    EXPECT_TRUE(registered(fire)) << "it stays registered";

    world->objects->callAction("fire1");
    seconds(8);
    EXPECT_TRUE(fire->enabled()) << "lit again without an end";
    // Eight seconds at one flame per 0.28 s give about 28 more, well past what the old life of 5
    // seconds would allow.
    EXPECT_GT(fire->flames(), flames + 25);
}

TEST_F(EmittersTest, AFireScattersOverWholePixelsWithinHalfItsSizeAndLayersDustBehindSmokeBehindFlames) {
    // Half of the width 4 is 2, so flames may start at 298 to 302. The height of 0 keeps them on
    // one row.
    auto* fire = make<DynamicFireEffect>(300, 200, 4, 0);
    fire->kind = DynamicFireEffect::SMALL_FIRE;
    fire->action();
    std::set<double> columns;
    // 400 steps are about 11 seconds, or some 40 flames, enough to hit all five columns. Positions
    // are gathered at each step of a flame's life, so sideways drift would also show up as an
    // extra column.
    for (int i = 0; i < 400; ++i) {
        frame();
        for (EffectAnimParticle* p : particles(EffectAnimParticle::SMALL_FIRE))
            columns.insert(p->x);
    }
    EXPECT_EQ(columns, (std::set<double>{298, 299, 300, 301, 302}));
    // The sorted layer, at every step: each fire particle's draw order is no lower than the
    // next one's, with dust (3) first and flames (1) last.
    int most = 0;
    for (int i = 0; i < 100; ++i) {
        frame();
        // Starting one above the dust's 3 lets the first particle pass whatever its kind.
        int last = 4, seen = 0;
        for (VorObject* o : world->sortedGroup.members) {
            auto* p = dynamic_cast<EffectAnimParticle*>(o);
            if (!p || !p->exists) continue;
            const std::string k = p->currentAnimationName();
            const int expected =
                k == EffectAnimParticle::SMALL_FIRE ? 1 : k == EffectAnimParticle::SMALL_SMOKE ? 2 : 3;
            EXPECT_EQ(p->sortIndex, expected) << k;
            EXPECT_LE(p->sortIndex, last) << i;
            last = p->sortIndex;
            ++seen;
        }
        // Without this count the order check could pass on steps that hold a single particle or
        // none.
        most = std::max(most, seen);
    }
    EXPECT_EQ(most, 3) << "a flame, a puff of smoke and one of dust at once";
}

TEST_F(EmittersTest, TheFireKindsOfTheLayoutWords) {
    struct Case {
        const char* word;
        uint32_t kind;
        const char* flame;
        double interval;
    } cases[] = {{"smallFire", DynamicFireEffect::SMALL_FIRE, "smallFire", 0.28},
                 {"bigFire", DynamicFireEffect::BIG_FIRE, "bigFire", 0.28},
                 {"tinyFire", DynamicFireEffect::TINY_FIRE, "tinyFire", 0.18},
                 {"hugeFire", DynamicFireEffect::TINY_FIRE, "tinyFire", 0.18}};
    for (const Case& c : cases) {
        // The last word, hugeFire, is not a known kind and shows the fallback to the tiny fire.
        const uint32_t k = DynamicFireEffect::kindOf(c.word);
        EXPECT_EQ(k, c.kind) << c.word;
        EXPECT_STREQ(DynamicFireEffect::info(k).flame, c.flame);
        EXPECT_EQ(DynamicFireEffect::info(k).flameInterval, c.interval);
    }
}

// The first shock comes at the first update and the next 0.28 s later. A life of 0.25 s ends
// before the second, and one of 0.3 s just takes it in.
TEST_F(EmittersTest, ADischargeShocksEvery028SecondsWhileItLivesAndOffItLeavesTheRegistry) {
    struct Case {
        double life;
        int shocks;
    } cases[] = {{0.25, 1}, {0.3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        DynamicElectroEffect* e = DynamicElectroEffect::make(300, 300, 16, 16);
        EXPECT_FALSE(registered(e)) << "off: out of the registry";
        e->action();
        e->timeLife = c.life;
        EXPECT_TRUE(registered(e));
        // Counting the difference keeps earlier shocks out of the case.
        const int before = e->shocks();
        seconds(1);
        EXPECT_EQ(e->shocks() - before, c.shocks);
        EXPECT_FALSE(e->enabled());
        EXPECT_FALSE(registered(e));
    }
    DynamicElectroEffect* e = DynamicElectroEffect::make(300, 300, 16, 16);
    e->setAlias("spark");
    e->action();
    // The action is a switch: on a discharge that is lit it turns it off, which also takes it out
    // of the registry. The second call therefore finds no bearer and returns false.
    world->objects->callAction("spark");
    EXPECT_FALSE(e->enabled());
    EXPECT_FALSE(world->objects->callAction("spark")) << "nobody bears the alias any more";
    EXPECT_FALSE(e->enabled());
}

// Colours are compared letter for letter, so Pink with a capital is not pink and gets frame 2, the
// same as green.
TEST_F(EmittersTest, ASwarmReleasesItsFliesInsideItsRectangleByColourAndTakesThemWithIt) {
    struct Case {
        const char* color;
        uint32_t frame;
    } cases[] = {{"pink", 1}, {"green", 2}, {"Pink", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        auto* swarm = make<Insects>(400, 300, 200, 100);
        swarm->color = c.color;
        swarm->count = 5;
        swarm->create();
        EXPECT_TRUE(registered(swarm));
        ASSERT_EQ(swarm->flies().size(), 5u);
        // A copy, so that the flies can still be checked once the swarm is killed, whatever
        // becomes of its own list.
        std::vector<EffectMagicFly*> flies = swarm->flies();
        for (EffectMagicFly* f : flies) {
            EXPECT_EQ(f->currentFrame, int32_t(c.frame));
            // The rectangle runs from 300 to 500 and from 250 to 350. A fly exactly on an edge is
            // accepted too, even if isInside leaves the edges out.
            EXPECT_TRUE(swarm->isInside(f->x, f->y) || f->x == 300 || f->x == 500 || f->y == 250 || f->y == 350);
            EXPECT_GE(f->targetX, 300);
            EXPECT_LE(f->targetX, 500);
        }
        swarm->kill();
        for (EffectMagicFly* f : flies)
            EXPECT_FALSE(f->exists);
    }
}

TEST_F(EmittersTest, AParticleSourceWithoutCycleMakesOneParticleAtEachSwitchTheLaterOnesAnIntervalAfter) {
    auto* source = make<StaticEffect>(300, 300, 100, 50);
    source->setAlias("leaves");
    source->variety = EffectAnimParticle::LEAF;
    source->interval = 2;
    source->lowerVelocity.setPoint(-10, 20);
    source->upperVelocity.setPoint(10, 40);
    source->create();
    world->objects->callAction("leaves");
    frame();
    EXPECT_EQ(source->made(), 1) << "the first at the first update";
    // Without cycle the source switches itself off after its one particle.
    EXPECT_FALSE(source->isEmitting());
    seconds(3);
    EXPECT_EQ(source->made(), 1);

    // More than the interval of 2 seconds has passed since the first particle, yet the second
    // still waits the full interval, counted from this switch.
    world->objects->callAction("leaves");
    const double on = world->elapsedTime;
    framesUntil([&] { return source->made() == 2; }, 100);
    EXPECT_NEAR(world->elapsedTime - on, 2, 1.5 / 35);

    // Leaves come translucent, scaled alike on both axes and blended over the scene.
    std::vector<EffectAnimParticle*> leaves = particles(EffectAnimParticle::LEAF);
    ASSERT_FALSE(leaves.empty());
    for (EffectAnimParticle* leaf : leaves) {
        EXPECT_GE(leaf->alpha(), 0.2);
        EXPECT_LE(leaf->alpha(), 1);
        EXPECT_EQ(leaf->blend, std::optional<std::string>("overlay"));
        // The horizontal scale may be negative, which mirrors the leaf, so its size is compared
        // without the sign.
        EXPECT_NEAR(std::abs(leaf->scale.x), leaf->scale.y, 1e-9);
        EXPECT_GE(leaf->scale.y, 0.2);
        EXPECT_TRUE(leaf->moves);
        EXPECT_GE(leaf->velocity.y, 20 - 1e-9);
    }
}

TEST_F(EmittersTest, ACyclingSourceEmitsEveryIntervalAndAnUnknownParticleIsReportedOnce) {
    auto* source = make<StaticEffect>(300, 300, 100, 50);
    source->variety = EffectAnimParticle::DUST1;
    source->interval = 0.5;
    source->cycle = true;
    source->setEnabled(true);
    source->create();
    seconds(2.1);
    // Particles fall at about 0, 0.5, 1, 1.5 and 2 seconds, which makes five.
    EXPECT_NEAR(source->made(), 5, 1);

    auto* odd = make<StaticEffect>(300, 300, 100, 50);
    odd->setAlias("odd");
    odd->variety = "noSuchParticle";
    odd->interval = 0.1;
    odd->cycle = true;
    odd->setEnabled(true);
    odd->create();
    // A second at an interval of 0.1 leaves room for about ten attempts, but the log must hold one
    // line and the count must stay at 0.
    seconds(1);
    EXPECT_EQ(odd->made(), 0);
    EXPECT_EQ(lines(2), std::vector<std::string>{"StaticEffect odd: unknown particle \"noSuchParticle\"."});
}

} // namespace
