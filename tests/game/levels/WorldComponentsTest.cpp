// The world-object and container components of a layout: each makes its object at its centre
// with the fields its parameters give, and a component mirrored in the editor reads as mirrored
// (scaleX -1), not as turned upside down.
#include "LevelBuilderFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/levels/ComponentKinds.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Bag.h"
#include "game/objects/ButtonKey.h"
#include "game/objects/Flasher.h"
#include "game/objects/Helevator.h"
#include "game/objects/Locker.h"
#include "game/objects/StaticFog.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingWeapon.h"
#include "game/objects/WorkMarker.h"
#include "game/helpers/ShopData.h"
#include "game/objects/Chest.h"
#include "game/objects/Transporter.h"
#include "game/objects/Tutorial.h"
#include "game/objects/WayPoint.h"
#include "game/controllers/WayController.h"
#include "runtime/ClipData.h"
#include "game/support/ThingLooks.h"

#include <algorithm>
#include <string>

namespace {

// Each layout test writes SVG rects into a fixture level, loads it and reads the built objects
// back from the world. Objects with an alias are looked up in the registry, loose ones are
// gathered by type from a layer group, and way points come from the way controller. The expected
// positions are the centres of the rects, so a rect at x 84 and 32 wide must give an object at x
// 100. The first test needs no level: it parses a tiny clip and calls the placement helper on its
// one child. Looks have to be installed before the load, because the load builds the objects.
class WorldComponentsTest : public LevelBuilderTest {
protected:
    // The looks and bodies of the mechanisms and loose things, for the tests that place them.
    void installMechanismLooks() {
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::FLASHER, 12},        {Art::HELEVATOR_BODY, 1},    {Art::HELEVATOR_BACKGROUND, 1},
            {Art::HELEVATOR_CONTROL, 2}, {Art::HELEVATOR_WHEEL, 1}, {Art::BUTTON_KEY_YELLOW, 12},
            {Art::BUTTON_KEY_BLUE, 12}, {Art::BUTTON_KEY_GREEN, 12}, {Art::BUTTON_KEY_OFF, 3},
            {Art::LIGHT_FOG1, 1},      {Art::LIGHT_FOG2, 1}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        doubles::installThingLooks();
        // The model is registered under its own id, so the name and the model asked for are the
        // same constant.
        models.add(ModelCollection::HELEVATOR_BODY, ModelCollection::HELEVATOR_BODY);
    }
};

// Hands back a reference into the clip's own data, so the clip must outlive its use. Calling
// front() on an empty list is undefined, so the parsed clip must have a child on frame 1.
const rt::ClipChild& onlyChild(const std::shared_ptr<rt::ClipData>& clip) {
    return clip->childrenOfFrame(1).front();
}

} // namespace

// The rect covers x 80 to 120 and y 0 to 20, so its centre is (100, 10). The mirror maps x to 200
// - x and the turn pivots on that centre, so neither moves the rect and the cases differ just in
// turn and mirror.
TEST_F(WorldComponentsTest, a_mirrored_or_turned_child_keeps_its_mirror_and_its_turn) {
    struct Case {
        const char* transform;
        double rotation, scaleX;
    };
    // An SVG transform list applies its rightmost entry first, so the last case mirrors and then
    // turns. Its matrix starts with -cos 30 and -sin 30, whose plain angle is -150 degrees; the
    // expected reading is a turn of 30 with scaleX -1.
    const Case cases[] = {
        {"", 0, 1},
        {" transform=\"matrix(-1 0 0 1 200 0)\"", 0, -1},         // mirrored about its centre
        {" transform=\"rotate(30 100 10)\"", 30, 1},              // turned
        {" transform=\"rotate(30 100 10) matrix(-1 0 0 1 200 0)\"", 30, -1}, // both
    };
    for (const Case& c : cases) {
        auto clip = rt::ClipData::parse(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect data-kind=\"LightLamp1_com\" "
                                                    "x=\"80\" y=\"0\" width=\"40\" height=\"20\"") +
                                            c.transform + "/></svg>",
                                        "t.svg", "T_mc");
        // No case expects 99, so an output that placement leaves unwritten fails the test.
        double rotation = 99, scaleX = 99;
        ComponentKinds::placement(onlyChild(clip), rotation, scaleX);
        // The angle comes back through floating-point sines and cosines, hence a tolerance and not
        // equality.
        EXPECT_NEAR(rotation, c.rotation, 1e-9) << c.transform;
        EXPECT_NEAR(scaleX, c.scaleX, 1e-9) << c.transform;
    }
}

TEST_F(WorldComponentsTest, containers_doors_and_hints_take_their_parameters) {
    FixtureLevel& l = makeLevel(8, 4);
    // The chest fills slots 1 and 3 and leaves 2 and 4 out, which shows that goods keep their slot
    // number. The door's second enemy has a quantity but the kind "none", so its 5 must add
    // nobody.
    l.addLayout(
        "<rect data-kind=\"Chest_com\" data-p-variety=\"gold\" data-p-alias=\"chestA\" data-p-itemKind1=\"coin\" "
        "data-p-itemQuantity1=\"40\" data-p-itemKind3=\"aidkit\" data-p-itemQuantity3=\"2\" "
        "x=\"84\" y=\"100\" width=\"32\" height=\"28\"/>"
        "<rect data-kind=\"BackDoor1_com\" data-p-alias=\"door\" data-p-isOpen=\"true\" data-p-canEnter=\"true\" "
        "data-p-exitRespawn=\"respawn9\" data-p-enemyKind1=\"zombie\" data-p-enemyQuantity1=\"2\" "
        "data-p-enemyKind2=\"none\" data-p-enemyQuantity2=\"5\" x=\"252\" y=\"30\" width=\"96\" height=\"140\"/>"
        "<rect data-kind=\"GameTutorial_com\" data-p-alias=\"tip\" data-p-kind=\"actionKey\" "
        "data-p-isVisible=\"false\" x=\"468\" y=\"76\" width=\"64\" height=\"48\"/>");
    // The scroll is static state, so it is set before the load and not taken as found.
    VorG::scroll.setPoint(0, 0);
    l.load(false);

    // The size is asserted before the first element is read, since indexing an empty vector is
    // undefined.
    auto chests = alive<Chest>(world->bgObjectsGroup);
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_DOUBLE_EQ(chests[0]->x, 100);
    EXPECT_EQ(chests[0]->alias(), "chestA");
    // all four slots are passed on, also those that name no goods
    ASSERT_EQ(chests[0]->items().size(), 4u);
    // The layout counts slots from 1 and the vector from 0: itemQuantity1 lands at index 0 and
    // itemQuantity3 at index 2.
    EXPECT_DOUBLE_EQ(chests[0]->items()[0].quantity, 40);
    EXPECT_DOUBLE_EQ(chests[0]->items()[1].quantity, 0);
    EXPECT_DOUBLE_EQ(chests[0]->items()[2].quantity, 2);
    auto doors = alive<BackDoor>(world->bgObjectsGroup);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_TRUE(doors[0]->isOpen());
    EXPECT_EQ(doors[0]->exitRespawn, "respawn9");
    ASSERT_TRUE(doors[0]->marker());
    EXPECT_TRUE(doors[0]->marker()->visible); // enterable when it opened: the marker shows
    // A quantity is unrolled into that many entries: "zombie" times 2 gives two strings.
    EXPECT_EQ(doors[0]->enemies(), (std::vector<std::string>{"zombie", "zombie"}));
    // The cast yields null both for a missing alias and for an object of another type, so the
    // assert below covers both.
    auto* tip = dynamic_cast<Tutorial*>(world->objects->getObject("tip"));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->isVisible());
    // The kind parameter picks the animation, and it is set even though the hint starts hidden.
    EXPECT_EQ(tip->currentAnimationName(), "actionKey");
}

// The containers, keys, markers and mechanisms of a layout are built with their fields, each
// found by its alias (or, for the loose things, in the objects layer).
TEST_F(WorldComponentsTest, lockers_keys_markers_and_mechanisms_take_their_parameters) {
    // Must come before the load, which builds the mechanisms these looks belong to.
    installMechanismLooks();
    FixtureLevel& l = makeLevel(8, 4);
    // Some parameters are left out on purpose: the work marker has no targetAlias and the button
    // key no failureAlias, so the checks below can read their defaults.
    l.addLayout(
        "<rect data-kind=\"Locker_com\" data-p-alias=\"lockerA\" data-p-targetAlias=\"afterLocker\" "
        "data-p-itemKind2=\"coin\" data-p-itemQuantity2=\"7\" x=\"20\" y=\"20\" width=\"40\" height=\"60\"/>"
        "<rect data-kind=\"Flasher_com\" data-p-alias=\"flash\" data-p-delay=\"1.5\" data-p-activated=\"true\" "
        "x=\"120\" y=\"20\" width=\"20\" height=\"20\"/>"
        "<rect data-kind=\"WorkMarker_com\" data-p-alias=\"work\" data-p-targetTrigger=\"trig\" "
        "data-p-totalProgress=\"4\" data-p-targetNPC=\"dad\" data-p-targetWayPoint=\"wp3\" "
        "x=\"220\" y=\"20\" width=\"20\" height=\"20\"/>"
        "<rect data-kind=\"Helevator_com\" data-p-alias=\"hlift\" data-p-targetAlias=\"panel\" "
        "data-p-currentState=\"left\" data-p-lowerLimit=\"100\" data-p-upperLimit=\"600\" "
        "x=\"300\" y=\"200\" width=\"128\" height=\"20\"/>"
        "<rect data-kind=\"ButtonKey_com\" data-p-variety=\"blue\" data-p-alias=\"lock\" "
        "data-p-successAlias=\"open\" x=\"420\" y=\"20\" width=\"20\" height=\"40\"/>"
        "<rect data-kind=\"LightFog2_com\" data-p-alias=\"mist\" data-p-light=\"on\" "
        "x=\"500\" y=\"0\" width=\"200\" height=\"100\"/>"
        "<rect data-kind=\"Bag_com\" x=\"600\" y=\"300\" width=\"30\" height=\"30\"/>"
        "<rect data-kind=\"ColorKey_com\" data-p-variety=\"purple\" x=\"700\" y=\"300\" width=\"20\" height=\"10\"/>"
        "<rect data-kind=\"SomeWeapon_com\" data-p-alias=\"gun\" data-p-variety=\"weaponAK47\" "
        "x=\"800\" y=\"300\" width=\"60\" height=\"20\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);
    auto* objects = world->objects.get();

    auto* locker = dynamic_cast<Locker*>(objects->getObject("lockerA"));
    ASSERT_TRUE(locker);
    EXPECT_EQ(locker->targetAlias, "afterLocker");
    // Centre of the rect: 20 + 40 / 2 = 40.
    EXPECT_DOUBLE_EQ(locker->x, 40);

    auto* flash = dynamic_cast<Flasher*>(objects->getObject("flash"));
    ASSERT_TRUE(flash);
    EXPECT_DOUBLE_EQ(flash->delay, 1.5);
    EXPECT_NE(flash->currentFrame, double(Flasher::OFF_FRAME)); // activated: it flashes

    auto* work = dynamic_cast<WorkMarker*>(objects->getObject("work"));
    ASSERT_TRUE(work);
    EXPECT_EQ(work->targetTrigger, "trig");
    // A missing alias parameter reads as the word "null", not as an empty string.
    EXPECT_EQ(work->targetAlias, "null");
    EXPECT_DOUBLE_EQ(work->totalProgress, 4);
    EXPECT_EQ(work->targetNPC, "dad");
    EXPECT_EQ(work->targetWayPoint, "wp3");
    EXPECT_DOUBLE_EQ(work->alpha(), 0); // hidden until its work is asked for

    auto* lift = dynamic_cast<Helevator*>(objects->getObject("hlift"));
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->targetAlias, "panel");
    EXPECT_DOUBLE_EQ(lift->lowerLimit, 100); // lift limits are taken as they stand

    auto* lock = dynamic_cast<ButtonKey*>(objects->getObject("lock"));
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->successAlias, "open");
    EXPECT_EQ(lock->failureAlias, "null");

    // The number in the kind name is a variety of fog; the object built is still a StaticFog.
    EXPECT_TRUE(dynamic_cast<StaticFog*>(objects->getObject("mist")));
    EXPECT_EQ(alive<Bag>(world->objectsGroup).size(), 1u);
    auto keys = alive<ThingColorKey>(world->objectsGroup);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]->variety, ThingColorKey::getKind("yellow")); // an unknown colour is a yellow key
    auto* gun = dynamic_cast<ThingWeapon*>(objects->getObject("gun"));
    ASSERT_TRUE(gun);
    // The expected kind goes through the same name lookup the shop uses, so the test does not
    // depend on its numeric value.
    EXPECT_EQ(gun->kind, ShopData::stringToKind("weaponAK47"));
}

// Way points are made at the scan with their moves, holds and hand-overs, and linked to the
// neighbours within their radius (120 px, the small kind 60 px) when the scan ends; a belt keeps
// four times its layout movement.
TEST_F(WorldComponentsTest, way_points_and_belts_take_their_parameters) {
    FixtureLevel& l = makeLevel(8, 4);
    // The centres fall at x 100, 200 and 290, all at y 300. That puts a and b 100 px apart, b and
    // c 90 px, and a and c 190 px.
    l.addLayout(
        "<rect data-kind=\"WayPoint_com\" data-p-alias=\"wpA\" data-p-toRight=\"jump,walk\" "
        "data-p-holdTime=\"2.5\" data-p-actionAlias=\"lever\" data-p-nextWayPoint=\"wpC\" "
        "x=\"90\" y=\"290\" width=\"20\" height=\"20\"/>"
        "<rect data-kind=\"WayPointSmall_com\" data-p-alias=\"wpB\" x=\"190\" y=\"290\" width=\"20\" height=\"20\"/>"
        "<rect data-kind=\"WayPointSmall_com\" data-p-alias=\"wpC\" x=\"280\" y=\"290\" width=\"20\" height=\"20\"/>"
        "<rect data-kind=\"Transporter_com\" data-p-alias=\"belt\" data-p-enabled=\"true\" data-p-movementX=\"-25\" "
        "data-p-delay=\"0.5\" x=\"400\" y=\"380\" width=\"256\" height=\"20\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);

    WayController& ways = *world->wayController;
    WayPoint* a = ways.getWayPointWithAlias("wpA");
    WayPoint* b = ways.getWayPointWithAlias("wpB");
    WayPoint* c = ways.getWayPointWithAlias("wpC");
    // One assert for the three pointers, as the checks that follow read through them.
    ASSERT_TRUE(a && b && c);
    EXPECT_DOUBLE_EQ(a->x, 100);
    EXPECT_DOUBLE_EQ(a->linkRadius, 120);
    EXPECT_DOUBLE_EQ(b->linkRadius, 60);
    EXPECT_DOUBLE_EQ(a->holdTime, 2.5);
    EXPECT_EQ(a->actionAlias, "lever");
    EXPECT_EQ(a->nextWayPoint, "wpC");
    EXPECT_EQ(b->nextWayPoint, "null");
    // The comma-separated list is split: "jump,walk" gives two moves.
    EXPECT_EQ(a->rightProp().size(), 2u);
    // No toLeft was given, so that side has no moves.
    EXPECT_TRUE(a->leftProp().empty());
    // linked at the end of the scan: b lies 100 px from a, within a's radius; c lies 180 px
    // from a and 90 px from b, beyond both radii
    auto linked = [](const WayPoint* from, const WayPoint* to) {
        // Compares pointers, so it asks for this very way point and not for one with equal fields.
        return std::find(from->links.begin(), from->links.end(), to) != from->links.end();
    };
    // The radius of the point the link starts from decides: a's 120 covers the 100 px to b, though
    // b's own 60 would not reach back.
    EXPECT_TRUE(linked(a, b));
    EXPECT_FALSE(linked(a, c));
    // The distance of 90 px is more than b's radius of 60.
    EXPECT_FALSE(linked(b, c));

    auto* belt = dynamic_cast<Transporter*>(world->objects->getObject("belt"));
    ASSERT_TRUE(belt);
    EXPECT_TRUE(belt->enabled);
    EXPECT_DOUBLE_EQ(belt->delay, 0.5);
    // -25 times 4; the sign, and with it the direction, is kept.
    EXPECT_DOUBLE_EQ(belt->movementX, -100);
}
