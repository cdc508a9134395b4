// The vehicle explosion: fire and flash at the centre, the debris laid out before the blast
// so that the blast pushes it, a push without damage, the vehicle's kill and the bang.
#include "VehiclesFixture.h"

#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/objects/BasicObject.h"
#include "game/objects/VehicleExplosion.h"
#include "vorrel/physics/VorShape.h"

#include <vector>

namespace {

// A box that notes the damage of every blast that reaches it and lets the world push it.
class BlastTarget : public BasicObject {
public:
    // One entry for each call of explode, in call order. A call without a source leaves -1, so it
    // can't be mistaken for a blast that carries 0 damage.
    std::vector<double> damages;
    // The constructor only shapes and places the box. A test must still call create() before a
    // blast can be expected to reach it.
    BlastTarget(double px, double py) {
        collisionFlag = Flag::OBJECT;
        auto s = std::make_shared<VorShape>();
        s->setWidth(20);
        s->setHeight(20);
        s->setDensity(1);
        setShapes({s});
        setPosition(px, py);
    }
    bool explode(BasicObject* source, const VorPoint&, const VorPoint&, bool) override {
        damages.push_back(source ? source->damage : -1);
        return false;
    }
};

class VehicleExplosionTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        world->start();
        vehicle = std::make_unique<BlastTarget>(400, 300);
        vehicle->create();
    }
    // The targets are owned here, not by the base fixture, so they are destroyed first, while the
    // world they were created in is still set up.
    void TearDown() override {
        near.reset();
        far.reset();
        vehicle.reset();
        VehiclesTest::TearDown();
    }
    // Counts members that are a T and still exist. Killed objects may stay in a group's list,
    // hence the exists test, and a null slot adds nothing because dynamic_cast of null gives null.
    template <class T> int live(const VorGroup& g) const {
        int n = 0;
        for (VorObject* o : g.members)
            n += dynamic_cast<T*>(o) && o->exists;
        return n;
    }
    // Counts live effects by the clip they are playing, over the six groups listed, so a test need
    // not know which layer an effect was put in.
    int liveAnywhere(const std::string& kind) const {
        int n = 0;
        for (const VorGroup* g : {&world->bgEffects, &world->objectsGroup, &world->sortedGroup, &world->fgObjectsGroup,
                                  &world->effectsGroup, &world->frontEffectsGroup})
            for (VorObject* o : g->members)
                if (auto* e = dynamic_cast<BasicEffect*>(o)) n += e->exists && e->currentAnimationName() == kind;
        return n;
    }
    std::unique_ptr<BlastTarget> vehicle, near, far;
};

TEST_F(VehicleExplosionTest, TheDebrisIsLaidOutBeforeTheBlastThatPushesItWithoutDamage) {
    far = std::make_unique<BlastTarget>(400 + 150, 300); // beyond three metres
    far->create();
    // The callback stands for the code that lays out the debris. The near box, 40 px to the right,
    // doesn't exist until it runs, so an entry in its damages proves that the blast came after the
    // callback.
    VehicleExplosion::run(*vehicle, 2, [this] {
        EXPECT_TRUE(vehicle->exists) << "the debris comes while the vehicle still stands";
        near = std::make_unique<BlastTarget>(440, 300);
        near->create();
    });
    ASSERT_EQ(near->damages.size(), 1u) << "the fresh debris is reached by the blast";
    // Exactly 0, not -1, also shows that the blast named a source.
    EXPECT_DOUBLE_EQ(near->damages[0], 0) << "the vehicle's damage, 0, is what the blast carries";
    EXPECT_GT(near->getVelocity().x, 0) << "pushed away from the vehicle";
    EXPECT_TRUE(far->damages.empty());
    EXPECT_FALSE(vehicle->exists);
    EXPECT_EQ(plays("explosion_barrel"), 1);
    for (VorSound* s : sound->members)
        if (s && s->key == "explosion_barrel") {
            EXPECT_EQ(s->target(), nullptr) << "not bound to the vehicle";
        }
    EXPECT_EQ(liveAnywhere(EffectExplosion::BIG), 1);
}

TEST_F(VehicleExplosionTest, TheFlashIsFourHundredPixelsAndOnlyWithSmoothing) {
    VehicleExplosion::flare(*vehicle);
    EffectFlash* flash = nullptr;
    for (const VorGroup* g : {&world->bgEffects, &world->sortedGroup, &world->fgObjectsGroup, &world->effectsGroup,
                              &world->frontEffectsGroup})
        for (VorObject* o : g->members)
            if (auto* f = dynamic_cast<EffectFlash*>(o); f && f->exists) flash = f;
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(flash->width * flash->scale.x, 400, 1e-6);
    EXPECT_NEAR(flash->x, 400, 1e-9);

    G::smoothing = false;
    // The first flash is killed so that the count of 0 below speaks only of the second flare.
    flash->kill();
    VehicleExplosion::flare(*vehicle);
    int flashes = 0;
    for (const VorGroup* g : {&world->bgEffects, &world->sortedGroup, &world->fgObjectsGroup, &world->effectsGroup,
                              &world->frontEffectsGroup})
        flashes += live<EffectFlash>(*g);
    EXPECT_EQ(flashes, 0);
    // Two, because the fire of the first flare is still alive beside that of the second.
    EXPECT_EQ(liveAnywhere(EffectExplosion::BIG), 2) << "the fire comes all the same";
}

} // namespace
