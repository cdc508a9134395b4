// The wagon and time-machine components of a layout: each makes its object at its centre with
// the fields and the mirror its parameters give.
#include "LevelBuilderFixture.h"

#include "game/core/Kind.h"
#include "game/controllers/ObjectController.h"
#include "game/objects/Cart.h"
#include "game/objects/SpaceShip.h"
#include "game/objects/TimeMachine.h"
#include "game/objects/TimeMachineCargo.h"
#include "game/objects/Trailer.h"
#include "vorrel/VorSprite.h"

#include <string>

namespace {

class VehicleComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {Art::CART, Art::CART_WHEEL, Art::TRAILER_FRONT, Art::TRAILER_WHEEL,
                                Art::HELEVATOR_WHEEL})
            cache._cachedAnimations.setValue(key, standIn(1, key));
        for (const char* key : {Art::TIME_MACHINE, Art::TIME_MACHINE_WORKS})
            cache._cachedAnimations.setValue(key, standIn(24, key));
        for (const char* key : {Art::TIME_MACHINE_CARGO, Art::SPACE_SHIP, Art::SPACE_SHIP_DOOR})
            cache._cachedAnimations.setValue(key, standIn(4, key));
        for (const char* key : {ModelCollection::CART_BODY, ModelCollection::TRAILER_BODY})
            models.add(key, key);
    }
};

} // namespace

TEST_F(VehicleComponentsTest, a_mirrored_cart_stays_mirrored_and_a_mirrored_trailer_does_not) {
    FixtureLevel& l = makeLevel(8, 4);
    // Each matrix mirrors about the rectangle's own centre, so only the facing can change. The
    // first cart's centre is 51 + 49 = 100 and maps to 200 - 100 = 100; the trailer's is 400 + 70
    // = 470 and maps to 940 - 470 = 470.
    l.addLayout("<rect data-kind=\"Cart_com\" x=\"51\" y=\"73\" width=\"98\" height=\"54\" "
                "transform=\"matrix(-1 0 0 1 200 0)\"/>"
                "<rect data-kind=\"Cart_com\" x=\"251\" y=\"73\" width=\"98\" height=\"54\"/>"
                "<rect data-kind=\"Trailer_com\" data-p-alias=\"t1\" x=\"400\" y=\"70\" width=\"140\" height=\"60\" "
                "transform=\"matrix(-1 0 0 1 940 0)\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);

    auto carts = alive<Cart>(world->objectsGroup);
    ASSERT_EQ(carts.size(), 2u);
    EXPECT_DOUBLE_EQ(carts[0]->x, 100);
    EXPECT_DOUBLE_EQ(carts[0]->y, 100);
    EXPECT_EQ(carts[0]->facing(), -1);
    EXPECT_EQ(carts[1]->facing(), 1);
    auto trailers = alive<Trailer>(world->objectsGroup);
    ASSERT_EQ(trailers.size(), 1u);
    EXPECT_DOUBLE_EQ(trailers[0]->x, 470);
    // The trailer had the same kind of mirror as the first cart but keeps a facing of 1.
    EXPECT_EQ(trailers[0]->facing(), 1);
    // Nothing may be left in lines(2) after the load; if something is, its first entry becomes the
    // failure message.
    EXPECT_TRUE(lines(2).empty()) << (lines(2).empty() ? "" : lines(2).front());
}

TEST_F(VehicleComponentsTest, the_time_machine_capsule_and_spaceship_take_their_parameters) {
    FixtureLevel& l = makeLevel(8, 4);
    // The first machine sets its parameters and the second gives none, to show the defaults. The
    // last rectangle has a data-name and no data-kind, and still has to become a ship's door.
    l.addLayout("<rect data-kind=\"TimeMachine_com\" data-p-alias=\"tm1\" data-p-activated=\"true\" "
                "data-p-canEnter=\"true\" data-p-levelAlias=\"level4\" data-p-respawnAlias=\"respawn1\" "
                "x=\"40\" y=\"40\" width=\"120\" height=\"134\"/>"
                "<rect data-kind=\"TimeMachine_com\" x=\"240\" y=\"40\" width=\"120\" height=\"134\"/>"
                "<rect data-kind=\"TimeMachineCargo_com\" data-p-alias=\"cargo\" data-p-initialDamage=\"1\" "
                "x=\"400\" y=\"100\" width=\"90\" height=\"120\"/>"
                "<rect data-kind=\"SpaceShip_com\" data-p-alias=\"ship\" x=\"550\" y=\"36\" width=\"100\" "
                "height=\"128\"/>"
                "<rect data-name=\"shipdoor1\" x=\"700\" y=\"100\" width=\"40\" height=\"56\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);

    auto machines = alive<TimeMachine>(world->bgObjectsGroup);
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[0]->alias(), "tm1");
    EXPECT_TRUE(machines[0]->canEnter());
    EXPECT_EQ(machines[0]->currentAnimationName(), TimeMachine::WORKS);
    EXPECT_TRUE(machines[0]->marker()->visible);
    EXPECT_EQ(machines[0]->levelAlias, "level4");
    EXPECT_EQ(machines[0]->respawnAlias, "respawn1");
    // The default alias is a text of its own here, while the unset level alias is "null".
    EXPECT_EQ(machines[1]->alias(), "undefinedTimeMachine");
    EXPECT_FALSE(machines[1]->canEnter());
    EXPECT_FALSE(machines[1]->playing());
    EXPECT_EQ(machines[1]->levelAlias, "null");

    // The cast gives null both for a missing alias and for an object of another type, so the
    // assertion covers the two before health is read.
    auto* cargo = dynamic_cast<TimeMachineCargo*>(world->objects->getObject("cargo"));
    ASSERT_TRUE(cargo);
    EXPECT_DOUBLE_EQ(cargo->health, 3.5) << "an initial damage of 1 is one blow of 1";
    auto ships = alive<SpaceShip>(world->objectsGroup);
    // The component gives the SHIP and the named rectangle gives the DOOR, in layout order. The
    // door's centre is 700 + 20 = 720.
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_EQ(ships[0]->variety, SpaceShip::SHIP);
    EXPECT_EQ(ships[0]->alias(), "ship");
    EXPECT_EQ(ships[1]->variety, SpaceShip::DOOR);
    EXPECT_NEAR(ships[1]->x, 720, 1e-6);
}

TEST_F(VehicleComponentsTest, a_capsule_placed_without_damage_takes_no_blow) {
    FixtureLevel& l = makeLevel(8, 4);
    l.addLayout("<rect data-kind=\"TimeMachineCargo_com\" data-p-alias=\"cargo\" data-p-initialDamage=\"0\" "
                "x=\"400\" y=\"100\" width=\"90\" height=\"120\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);
    auto* cargo = dynamic_cast<TimeMachineCargo*>(world->objects->getObject("cargo"));
    ASSERT_TRUE(cargo);
    EXPECT_DOUBLE_EQ(cargo->health, TimeMachineCargo::HEALTH);
    // Full health alone could not tell a blow of 0 from no blow at all, so the silent collision
    // sound is checked too.
    EXPECT_FALSE(sound->isPlaying("collision_box"));
}
