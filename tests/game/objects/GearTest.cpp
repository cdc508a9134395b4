// Gears on their motorised axles: turning, grinding what touches them, the switch that
// makes them harmless and the weak axle that tears.
#include "WorldObjectsFixture.h"

#include "game/controllers/JointController.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Gear.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>

namespace {

class GearTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        cache._cachedAnimations.setValue(Art::GEAR, standIn(6, Art::GEAR));
        world->start();
    }
};

TEST_F(GearTest, AGearTurnsOnItsAxleWithoutFallingAndShowsItsVariety) {
    Gear* g = Gear::make(2, 400, 300, 2, false, true);
    EXPECT_EQ(g->variety, 5u);
    EXPECT_EQ(g->currentFrame, 5u);
    frame(30);
    EXPECT_NEAR(g->y, 300, 0.5);
    EXPECT_NEAR(g->getAngularVelocity(), 2, 0.2);
    ASSERT_NE(g->axle(), nullptr);
    EXPECT_TRUE(g->axle()->hasJoint());
    EXPECT_EQ(world->joints->size(), 0u) << "a strong axle is not registered";
}

TEST_F(GearTest, ADangerousGearGrindsACrateThatFallsOnItAndAHarmlessOneDoesNot) {
    for (bool dangerous : {true, false}) {
        Gear* g = Gear::make(1, 400, 300, 2, false, false);
        // Set in both rounds, since the pool may hand the second round the gear of the first.
        g->dangerous = dangerous;
        BoxSmall* box = BoxSmall::make(400, 240);
        int f = 0;
        // Ends as soon as the crate is gone; beside a harmless gear it runs all 60 frames.
        while (box->exists && f < 60)
            frame(), ++f;
        EXPECT_EQ(!box->exists, dangerous) << "dangerous " << dangerous;
        box->kill();
        g->kill();
    }
}

TEST_F(GearTest, AWeakAxleIsRegisteredToTearAtAHundred) {
    Gear* g = Gear::make(3, 400, 300, -1, true, false);
    frame(2);
    ASSERT_EQ(world->joints->size(), 1u);
    const JointRecord& r = world->joints->members.front();
    EXPECT_EQ(r.joint, g->axle());
    EXPECT_DOUBLE_EQ(r.maxStrength, 100);
    // Made again, the pooled gear drops its old axle.
    g->kill();
    Gear* again = Gear::make(3, 200, 300, -1, false, false);
    EXPECT_EQ(again, g);
    frame(2);
    EXPECT_EQ(world->joints->size(), 0u);
}

} // namespace
