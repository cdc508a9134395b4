// Transport wheels: their looks and layers, the pool, where a wheel is placed, the exact
// error for a missing body, and the car wheel's landing smoke.
#include "VehiclesFixture.h"

#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/objects/TransportWheel.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fixture for the wheels. Contacts are built by hand and passed to the wheel, so the tests choose
// the speed and the moment of a landing exactly.
class TransportWheelTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        // The smoke's kind, scale and rise are drawn at random; a fixed seed makes every run draw
        // the same ones.
        VorMathTestHook::seed(5);
        models.add(ModelCollection::HELEVATOR_BODY, ModelCollection::HELEVATOR_BODY);
        world->start();
    }
    VorModel* car() { return models.get(ModelCollection::CAR_BODY); }
    // Whatever the look, the wheel is taken from the back wheel of the car's model, so tests that
    // compare looks differ in nothing but the look.
    TransportWheel* wheel(const std::string& look, double px = 400, double py = 300, double a = 0, int32_t sx = 1) {
        return TransportWheel::makeFromModel(look, "wheelBack", car(), px, py, a, sx);
    }
    // A contact of the wheel with a ground body below it at the speed (the ground lies far
    // off, so that nothing but these contacts reaches the wheel).
    VorContact groundContact(TransportWheel* w, Ground* g, double speed) {
        // The wheel is the collider and the ground the collidee. The point lies 17 below the
        // centre, the radius of the wheel's circle, which is where it would touch the ground. The
        // speed is purely vertical.
        VorContact c;
        c.collider = w;
        c.collidee = g;
        c.position.setPoint(w->x, w->y + 17);
        c.velocity.setPoint(0, speed);
        return c;
    }
    // Puffs of a kind that exist now.
    int puffs(const std::string& kind) const {
        int n = 0;
        for (EffectAnimParticle* p : live())
            n += p->currentAnimationName() == kind;
        return n;
    }
    // The existing particles of every layer.
    std::vector<EffectAnimParticle*> live() const {
        // Goes through all the layers, because a particle may be put in any of them, and skips the
        // pooled ones that no longer exist.
        std::vector<EffectAnimParticle*> out;
        for (const VorGroup* grp : {&world->bgEffects, &world->bgObjectsGroup, &world->objectsGroup, &world->sortedGroup,
                                    &world->fgObjectsGroup, &world->effectsGroup, &world->frontEffectsGroup})
            for (VorObject* o : grp->members)
                if (auto* p = dynamic_cast<EffectAnimParticle*>(o); p && p->exists) out.push_back(p);
        return out;
    }
    // Landing smoke comes in two kinds picked at random, so a test that only counts puffs has to
    // add both.
    int allPuffs() const {
        return puffs(EffectAnimParticle::SMOKE_WHITE) + puffs(EffectAnimParticle::SMOKE_BIG_WHITE);
    }
};

// Each case names the layer a wheel belongs to and the one it must stay out of. The lift's wheel
// is the only one behind the objects; the other three are in front.
TEST_F(TransportWheelTest, EachLookHasItsAnimationLayerAndDust) {
    struct Case {
        const char* look;
        VorGroup* layer;
        VorGroup* other;
    } cases[] = {{TransportWheel::CAR, &world->fgObjectsGroup, &world->bgObjectsGroup},
                 {TransportWheel::CART, &world->fgObjectsGroup, &world->bgObjectsGroup},
                 {TransportWheel::TRAILER, &world->fgObjectsGroup, &world->bgObjectsGroup},
                 {TransportWheel::HELEVATOR, &world->bgObjectsGroup, &world->fgObjectsGroup}};
    for (const Case& c : cases) {
        TransportWheel* w = wheel(c.look);
        EXPECT_EQ(w->currentAnimationName(), c.look);
        EXPECT_TRUE(c.layer->contains(w)) << c.look;
        EXPECT_FALSE(c.other->contains(w)) << c.look << " belongs to one layer only";
        EXPECT_FALSE(world->objectsGroup.contains(w)) << c.look;
        // getLayer() answers with the tag of the same group the wheel was put in, so the two have
        // to be kept in step.
        EXPECT_EQ(TransportWheel::getLayer(c.look), uint32_t(c.layer->tag));
        EXPECT_EQ(w->tag, int32_t(Kind::TRANSPORT_WHEEL));
        ASSERT_NE(w->collisionType(), nullptr);
        EXPECT_EQ(*w->collisionType(), VorType(Flag::WHEEL));
        EXPECT_FALSE(w->canSleep());
        EXPECT_TRUE(w->advancedSmoke);
        EXPECT_TRUE(w->hasBody());
        w->kill();
    }
}

// FAIL() leaves the test by returning and throws nothing, so the catch below can't swallow it.
TEST_F(TransportWheelTest, AMissingBodyGivesTheExactError) {
    try {
        TransportWheel::makeFromModel(TransportWheel::CART, "wheelMiddle", car(), 0, 0);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TransportWheel::makeFromModel() - Model part \"wheelMiddle\" not found.");
    }
    // A null model gives the same type of exception as a missing part and must not be
    // dereferenced.
    EXPECT_THROW(TransportWheel::makeFromModel(TransportWheel::CAR, "wheelBack", nullptr, 0, 0), std::runtime_error);
}

// Pools go by layer and not by look: a dead car wheel comes back as a cart wheel with its
// animation changed, while a lift wheel needs an object of the other layer.
TEST_F(TransportWheelTest, AKilledWheelIsReusedForAnyLookOfItsLayerOnly) {
    TransportWheel* carWheel = wheel(TransportWheel::CAR);
    carWheel->kill();
    TransportWheel* cartWheel = wheel(TransportWheel::CART);
    EXPECT_EQ(cartWheel, carWheel) << "a foreground wheel serves any foreground look";
    EXPECT_EQ(cartWheel->currentAnimationName(), TransportWheel::CART);
    cartWheel->kill();
    TransportWheel* liftWheel = wheel(TransportWheel::HELEVATOR);
    EXPECT_NE(liftWheel, carWheel) << "the lift's wheel comes from the background objects";
    // A killed wheel stays in its group. Reusing it must not add it a second time, or it would be
    // updated and drawn twice.
    int members = 0;
    for (VorObject* o : world->fgObjectsGroup.members)
        members += o == carWheel;
    EXPECT_EQ(members, 1) << "taken out and put back, never in two slots";
}

// Turning (-56, 20) by 90 degrees gives (-20, -56), and mirroring then flips x to 20. Mirroring
// first would give (-20, 56) instead, so the cases at 90 fix the order of the two steps.
TEST_F(TransportWheelTest, TheBodysOffsetIsTurnedByTheAngleThenMirrored) {
    // The model's back wheel sits 56 px behind and 20 px below the centre.
    struct Case {
        double angle;
        int32_t scaleX;
        double x, y;
    } cases[] = {{0, 1, -56, 20}, {0, -1, 56, 20}, {90, 1, -20, -56}, {90, -1, 20, -56}, {180, 1, 56, -20}};
    for (const Case& c : cases) {
        TransportWheel* w = wheel(TransportWheel::CAR, 400, 300, c.angle, c.scaleX);
        EXPECT_NEAR(w->x, 400 + c.x, 1e-9) << c.angle << " " << c.scaleX;
        EXPECT_NEAR(w->y, 300 + c.y, 1e-9) << c.angle << " " << c.scaleX;
        // The mirror changes the position only; the wheel's own angle stays as given.
        EXPECT_DOUBLE_EQ(w->angle, c.angle);
        ASSERT_EQ(w->shapes().size(), 1u);
        EXPECT_EQ(w->shapes().front()->kind(), VorShape::CIRCLE);
        EXPECT_DOUBLE_EQ(w->shapes().front()->radius(), 17);
        w->kill();
    }
}

// The contacts come at chosen moments: the speed has to exceed 50, and 0.05 s must have passed
// since the last puff. Two frames are 2 / 35 = 0.057 s, the fewest whole frames that pass that
// limit.
TEST_F(TransportWheelTest, ACarWheelPuffsAboveFiftyAtMostEveryFiftiethOfASecond) {
    Ground* g = floorAt(2000);
    TransportWheel* w = wheel(TransportWheel::CAR);
    w->addContact(groundContact(w, g, 50));
    EXPECT_EQ(allPuffs(), 0) << "50 px/s is not enough";
    w->addContact(groundContact(w, g, 51));
    EXPECT_EQ(allPuffs(), 1);
    w->addContact(groundContact(w, g, 300));
    EXPECT_EQ(allPuffs(), 1) << "within 0.05 s of the last";
    frame(2); // 0.057 s of world time
    w->addContact(groundContact(w, g, 300));
    EXPECT_EQ(allPuffs(), 2);
    // Not off the ground: a contact with a box or the hero raises nothing.
    frame(2);
    // The interval has passed again and the speed is high, so the missing puff can only be due to
    // the collidee not being ground.
    VorContact other = groundContact(w, g, 300);
    other.collidee = w;
    w->addContact(other);
    EXPECT_EQ(allPuffs(), 2);
}

// Forty landings, each two frames after the last so that the interval never blocks one, give
// exactly forty puffs. The kinds and scales are random, so their shares are checked only within
// wide bounds.
TEST_F(TransportWheelTest, LandingPuffsKeepTheirScaleDriftAndRise) {
    Ground* g = floorAt(2000);
    TransportWheel* w = wheel(TransportWheel::CAR);
    int small = 0, big = 0, unscaled = 0;
    for (int i = 0; i < 40; ++i) {
        w->setVelocity(VorPoint(200, 0));
        w->update();
        // The particles present before the contact are noted, so that only the puff it raised is
        // examined below.
        const std::vector<EffectAnimParticle*> before = live();
        w->addContact(groundContact(w, g, 120));
        for (EffectAnimParticle* p : live()) {
            if (std::find(before.begin(), before.end(), p) != before.end()) continue;
            const bool isBig = p->currentAnimationName() == EffectAnimParticle::SMOKE_BIG_WHITE;
            (isBig ? big : small)++;
            // An exact comparison works here because a scale held at the limit is set to 1 itself.
            unscaled += p->scale.y == 1;
            EXPECT_GE(p->scale.y, 0.5);
            EXPECT_LE(p->scale.y, 1);
            // x may be mirrored, so only its size has to match y.
            EXPECT_DOUBLE_EQ(std::abs(p->scale.x), p->scale.y);
            EXPECT_TRUE(p->moves);
            // The smoke drifts with three tenths of the wheel's own speed, so a wheel at 200 gives
            // 60.
            EXPECT_NEAR(p->velocity.x, 0.3 * w->velocity.x, 1e-9);
            // y points down: a big puff sinks at 25, while a small one rises at a whole number
            // between 50 and 98.
            if (isBig)
                EXPECT_DOUBLE_EQ(p->velocity.y, 25);
            else
                EXPECT_TRUE(p->velocity.y >= -98 && p->velocity.y <= -50 && p->velocity.y == std::floor(p->velocity.y))
                    << p->velocity.y;
        }
        frame(2);
    }
    EXPECT_EQ(small + big, 40);
    EXPECT_GT(small, 5);
    EXPECT_GT(big, 5);
    EXPECT_GT(unscaled, 5) << "a drawn scale above 1 is held at 1, about half the time";
    EXPECT_LT(unscaled, 35);
}

// Landing smoke needs both the car look and advancedSmoke. The cart lacks the first and the quiet
// wheel the second; 80 is enough for a car's smoke but below the 100 the base asks for.
TEST_F(TransportWheelTest, OtherLooksAndWheelsWithoutLandingSmokeKeepTheBaseRules) {
    Ground* g = floorAt(2000);
    TransportWheel* cart = wheel(TransportWheel::CART);
    cart->addContact(groundContact(cart, g, 300));
    TransportWheel* quiet = wheel(TransportWheel::CAR, 600);
    quiet->advancedSmoke = false;
    quiet->addContact(groundContact(quiet, g, 80));
    EXPECT_EQ(allPuffs(), 0);
    // The car look still allows the base's dust, above 100 px/s (0.2 s after the last).
    frame(8);
    quiet->addContact(groundContact(quiet, g, 150));
    int dust = 0;
    // The dust comes in three variants, so they are added up; exactly one puff of whichever was
    // picked is expected.
    for (int k = 1; k <= 3; ++k)
        dust += puffs("dustSmall" + std::to_string(k));
    EXPECT_EQ(dust, 1);
    EXPECT_EQ(allPuffs(), 0);
}

} // namespace
