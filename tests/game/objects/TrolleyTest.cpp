// The trolley and the drilling rig: switching by the lever (speeds, torques, lever frame,
// engine sound, the drill), the direction they roll, the rig's band, the exhaust's rhythm,
// damage and the upside-down death, the trolley's debris and the rig's vanishing.
#include "VehiclesFixture.h"

#include "game/controllers/BodyController.h"
#include "game/core/Kind.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/DrillingRig.h"
#include "game/objects/Gear.h"
#include "game/objects/TransportWheel.h"
#include "game/objects/Trolley.h"
#include "game/objects/TrolleyPart.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <numbers>

namespace {

// Exercises the two lever vehicles through their public calls. A test makes them in the air or
// over a floorAt() ground, calls action(), addContact(), blow(), explode() or bulletCollision(),
// and reads back motors, lever frame, sound and health. Time passes by frame(), or by a lone
// update() where one object's step is enough. SetUp starts the world first; live() and
// registered() then count what a death leaves in the groups and in the body registry.
constexpr double PI = std::numbers::pi;

class TrolleyTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        world->start();
    }
    // The member lists may hold null slots and objects already killed, so both are skipped; the
    // bool adds 0 or 1.
    int live(int32_t kind) const {
        int n = 0;
        for (const VorGroup* g : {&world->objectsGroup, &world->fgObjectsGroup})
            for (VorObject* o : g->members)
                n += o && o->exists && o->tag == kind;
        return n;
    }
    // Counts filled slots rather than the list's size, so an emptied slot does not count.
    int registered() const {
        int n = 0;
        for (BasicObject* b : world->bodies->members)
            n += b != nullptr;
        return n;
    }
    // A made-up contact 30 px below the centre of a: at (400, 300) it lies at (400, 330).
    // Collision rules can thus be tested without a real landing.
    static VorContact touching(BasicObject* a, BasicObject* b) {
        VorContact c;
        c.collider = a;
        c.collidee = b;
        c.position.setPoint(a->x, a->y + 30);
        return c;
    }
    // Counted in frames, so 3 * SECOND is 105 steps.
    static constexpr int SECOND = 35;
};

TEST_F(TrolleyTest, TheLeverSwitchesTheMotorsTheLeverFrameAndTheEngine) {
    // The trolley's speed takes the sign of scaleX, while the rig keeps -8 * PI for both facings
    // and has the stronger torque, 11 against 5.
    struct Case {
        bool rig;
        double scaleX;
        double speed, torque;
    } cases[] = {{false, 1, 8 * PI, 5}, {false, -1, -8 * PI, 5}, {true, 1, -8 * PI, 11}, {true, -1, -8 * PI, 11}};
    for (const Case& k : cases) {
        LeverVehicle* v = k.rig ? static_cast<LeverVehicle*>(DrillingRig::make(400, 300, k.scaleX))
                                : static_cast<LeverVehicle*>(Trolley::make(400, 300, k.scaleX));
        EXPECT_FALSE(v->isOn());
        EXPECT_EQ(v->lever()->currentFrame, 1);
        v->action();
        EXPECT_TRUE(v->isOn());
        for (VorJoint* m : {v->motorBack(), v->motorFront()}) {
            EXPECT_DOUBLE_EQ(m->motorSpeed(), k.speed) << k.rig << " " << k.scaleX;
            EXPECT_DOUBLE_EQ(m->maxMotorTorque(), k.torque);
        }
        EXPECT_EQ(v->lever()->currentFrame, 2);
        EXPECT_TRUE(sound->isPlayingOn("trolley_engine", v));
        // The cast gives null for the trolley, so the drill is checked for the rig alone.
        if (auto* rig = dynamic_cast<DrillingRig*>(v)) {
            EXPECT_DOUBLE_EQ(rig->drillJoint()->motorSpeed(), -6);
            EXPECT_TRUE(rig->drill()->dangerous);
        }
        v->action();
        EXPECT_FALSE(v->isOn());
        for (VorJoint* m : {v->motorBack(), v->motorFront()}) {
            EXPECT_DOUBLE_EQ(m->motorSpeed(), 0);
            EXPECT_DOUBLE_EQ(m->maxMotorTorque(), 1) << "it resists rolling";
        }
        EXPECT_EQ(v->lever()->currentFrame, 1);
        EXPECT_FALSE(sound->isPlayingOn("trolley_engine", v));
        if (auto* rig = dynamic_cast<DrillingRig*>(v)) {
            EXPECT_DOUBLE_EQ(rig->drillJoint()->motorSpeed(), 0);
            EXPECT_FALSE(rig->drill()->dangerous);
        }
        // The next case is made at the same point, so this vehicle has to go first.
        v->kill();
    }
}

TEST_F(TrolleyTest, ATrolleyRollsTheWayItsSpeedSaysAndTheRigAlwaysLeft) {
    floorAt(500);
    Trolley* t = Trolley::make(0, 440);
    DrillingRig* r1 = DrillingRig::make(1200, 440, 1);
    DrillingRig* r2 = DrillingRig::make(-1200, 440, -1);
    // Lets the three drop and settle before their starting x is taken, so that the landing does
    // not count as driving.
    frame(20);
    const double t0 = t->x, a0 = r1->x, b0 = r2->x;
    for (LeverVehicle* v : {static_cast<LeverVehicle*>(t), static_cast<LeverVehicle*>(r1), static_cast<LeverVehicle*>(r2)})
        v->action();
    frame(3 * SECOND);
    EXPECT_GT(t->x - t0, 40);
    EXPECT_LT(r1->x - a0, -40);
    EXPECT_LT(r2->x - b0, -40) << "the rig's facing does not turn its drive";
    EXPECT_TRUE(t->wheelBack()->exists);
    EXPECT_FALSE(t->wheelBack()->advancedSmoke);
    EXPECT_EQ(t->wheelBack()->currentAnimationName(), TransportWheel::CAR);
}

TEST_F(TrolleyTest, ARigOutsideItsBandIsSwitchedOffAtTheNextUpdate) {
    DrillingRig* r = DrillingRig::make(400, 300);
    // The rig stands at x 400, left of the band from 500 to 900. The band is enforced in the
    // update, not in action(), so isOn() is still true between the two.
    r->enableLimit = true;
    r->lowerLimit = 500;
    r->upperLimit = 900;
    // Repeating it shows that the forced stop leaves the toggle in step: the next action()
    // switches on again, not off.
    for (int attempt = 0; attempt < 3; ++attempt) {
        r->action();
        ASSERT_TRUE(r->isOn());
        frame();
        EXPECT_FALSE(r->isOn()) << "attempt " << attempt;
        EXPECT_DOUBLE_EQ(r->motorBack()->motorSpeed(), 0);
        EXPECT_FALSE(r->drill()->dangerous);
    }
    // Now 100 < 400 < 900, so the same rig is inside.
    r->lowerLimit = 100;
    r->action();
    frame(5);
    EXPECT_TRUE(r->isOn()) << "inside the band it runs";
    r->enableLimit = false;
    r->lowerLimit = 500;
    frame(5);
    EXPECT_TRUE(r->isOn()) << "without the band it runs until switched off";
}

TEST_F(TrolleyTest, TheExhaustComesEveryThirtyOverTheSpeedAndAtLeastEveryTenthOfASecond) {
    // In the air at a held horizontal speed: count the restarts of the countdown.
    struct Case {
        // At speed 100 the interval is 30 / 100 = 0.3 s, which gives 6 or 7 puffs in 2 s, and the
        // sign does not matter. At 30 the quotient would be a whole second, but the interval is
        // 0.1 s, which takes 4 frames of 1/35 s: 70 / 4 gives 17 or 18. At rest there are none.
        double vx;
        int fromPuffs, toPuffs;
    } cases[] = {{100, 6, 7}, {-100, 6, 7}, {30, 17, 18}, {0, 0, 0}};
    for (const Case& k : cases) {
        Trolley* t = Trolley::make(400, 100);
        t->action();
        int puffs = 0;
        double last = t->exhaustDelay();
        for (int f = 0; f < 2 * SECOND; ++f) {
            t->setVelocity(VorPoint(k.vx, 0));
            frame();
            // The countdown falls between puffs, so a value above the last frame's means that it
            // was restarted.
            if (t->exhaustDelay() > last) ++puffs;
            last = t->exhaustDelay();
        }
        EXPECT_GE(puffs, k.fromPuffs) << k.vx;
        EXPECT_LE(puffs, k.toPuffs) << k.vx;
        t->kill();
    }
}

TEST_F(TrolleyTest, PastAHundredDegreesAContactDestroysTheTrolleyIntoFivePieces) {
    Ground* g = floorAt(2000);
    Trolley* t = Trolley::make(400, 300);
    // The negative angle shows that the limit counts for either way of turning.
    t->angle = -100;
    t->addContact(touching(t, g));
    EXPECT_FALSE(t->dead) << "exactly 100 degrees is not upside down";
    t->angle = 100.5;
    t->addContact(touching(t, g));
    ASSERT_TRUE(t->dead);
    // The contact only marks the trolley dead; the pieces come in update(), so the count is taken
    // between the two.
    const int before = registered();
    t->update();
    EXPECT_FALSE(t->exists);
    EXPECT_EQ(live(int32_t(Kind::TROLLEY_PART)), 5);
    EXPECT_EQ(registered() - before, 5);
    EXPECT_EQ(plays("explosion_barrel"), 1);
    EXPECT_FALSE(world->objects->contains(t));
    // The greatest speed is compared, so a piece that the blast barely moves does not fail the
    // test.
    double fastest = 0;
    for (VorObject* o : world->objectsGroup.members)
        if (auto* p = dynamic_cast<TrolleyPart*>(o); p && p->exists) fastest = std::max(fastest, p->getVelocity().length());
    EXPECT_GT(fastest, 10) << "the trolley's own blast pushes its debris";
}

TEST_F(TrolleyTest, TheRigVanishesWithItsDrillAndNoDebris) {
    DrillingRig* r = DrillingRig::make(400, 300);
    // Fetched while the rig is alive, to be asked after its death.
    Gear* drill = r->drill();
    ASSERT_TRUE(drill->exists);
    r->blow(VorPoint(0, 0), VorPoint(400, 300), 6);
    EXPECT_TRUE(r->dead) << "a hit that leaves exactly 0 is lethal";
    frame();
    EXPECT_FALSE(r->exists);
    EXPECT_FALSE(drill->exists);
    EXPECT_EQ(live(int32_t(Kind::TROLLEY_PART)), 0);
    EXPECT_EQ(plays("explosion_barrel"), 1);
}

TEST_F(TrolleyTest, ABlastOfNoDamageOnlyPushesAndNoDistanceGivesNaN) {
    Trolley* t = Trolley::make(400, 300);
    struct Source : BasicObject {};
    Source s;
    // With dx 0 the source lies on the trolley, a distance of zero. At 60 px half of the damage
    // arrives: 6 - 3 / 2 = 4.5. A NaN damage must leave the health at 6, and a NaN health would
    // fail EXPECT_NEAR, as comparisons with NaN are false.
    struct Case {
        double damage, dx, health;
    } cases[] = {{0, 0, 6}, {0, 60, 6}, {3, 60, 4.5}, {std::nan(""), 30, 6}};
    for (const Case& k : cases) {
        // Refilled for each case, or the losses would add up.
        t->health = 6;
        s.damage = k.damage;
        s.setPosition(t->x + k.dx, t->y);
        EXPECT_FALSE(t->explode(&s, VorPoint(1, 0), VorPoint(t->x, t->y)));
        EXPECT_FALSE(t->dead);
        EXPECT_NEAR(t->health, k.health, 1e-9) << k.damage << " at " << k.dx;
    }
}

TEST_F(TrolleyTest, BulletsWearItDownAndTheLethalOneIsKeptForTheDebris) {
    Trolley* t = Trolley::make(400, 300);
    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, 100, 300, 0, 1, 55, true);
    // Read before the first hit, so that nothing the collisions do to the bullet can shift the
    // expected force.
    const VorPoint v = b->getVelocity();
    b->setDamage(2);
    t->bulletCollision(b, VorPoint(400, 300));
    EXPECT_DOUBLE_EQ(t->health, 4);
    EXPECT_FALSE(t->dead);
    b->setDamage(4);
    t->bulletCollision(b, VorPoint(400, 300));
    EXPECT_TRUE(t->dead);
    EXPECT_NEAR(t->hitForce().x, v.x / 10, 1e-6);
}

TEST_F(TrolleyTest, TheMarkerAndActionPointTurnWithTheBody) {
    // Unturned, the point lies at (25, -40) from the centre. A turn of 90 degrees makes (x, y)
    // into (-y, x), so it becomes (40, 25), that is (440, 325). The unturned trolley below shows
    // the plain offset: 1000 + 25 and 300 - 40.
    DrillingRig* r = DrillingRig::make(400, 300, 1, 90);
    const VorPoint p = r->getActionPoint();
    EXPECT_NEAR(p.x, 440, 1e-9);
    EXPECT_NEAR(p.y, 325, 1e-9);
    EXPECT_EQ(r->getActionDistance(), 30);
    world->objects->callDistanceAction(440, 325);
    EXPECT_TRUE(r->isOn()) << "the use key at its marker switches it";
    Trolley* t = Trolley::make(1000, 300);
    t->update();
    EXPECT_NEAR(t->marker()->x, 1025, 1e-3);
    EXPECT_NEAR(t->marker()->y, 260, 1e-3);
    r->update();
    EXPECT_NEAR(r->marker()->y, r->getActionPoint().y - 10, 1e-3) << "the rig's marker is 10 px higher";
}

TEST_F(TrolleyTest, ARigModelWithoutADrillGivesTheExactError) {
    ModelCollection drillless;
    // Files the trolley's model under the rig's key, so the rig finds a body but no drill.
    drillless.add(ModelCollection::DRILLING_RIG_BODY, ModelCollection::TROLLEY_BODY);
    G::models = &drillless;
    try {
        DrillingRig::make(400, 300);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "DrillingRig::create() - Model part \"drill\" not found.");
    }
    // The local collection dies with the test, so the global pointer must go back to the fixture's
    // before that.
    G::models = &models;
}

} // namespace
