// The world-object and container components of a layout: each makes its object at its centre
// with the fields its parameters give, and a component mirrored in the editor reads as mirrored
// (scaleX -1), not as turned upside down.
#include "LevelBuilderFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/levels/ComponentKinds.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Chest.h"
#include "game/objects/Tutorial.h"
#include "runtime/ClipData.h"

#include <string>

namespace {

class WorldComponentsTest : public LevelBuilderTest {};

const rt::ClipChild& onlyChild(const std::shared_ptr<rt::ClipData>& clip) {
    return clip->childrenOfFrame(1).front();
}

} // namespace

TEST_F(WorldComponentsTest, a_mirrored_or_turned_child_keeps_its_mirror_and_its_turn) {
    struct Case {
        const char* transform;
        double rotation, scaleX;
    };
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
        double rotation = 99, scaleX = 99;
        ComponentKinds::placement(onlyChild(clip), rotation, scaleX);
        EXPECT_NEAR(rotation, c.rotation, 1e-9) << c.transform;
        EXPECT_NEAR(scaleX, c.scaleX, 1e-9) << c.transform;
    }
}

TEST_F(WorldComponentsTest, containers_doors_and_hints_take_their_parameters) {
    FixtureLevel& l = makeLevel(8, 4);
    l.addLayout(
        "<rect data-kind=\"Chest_com\" data-p-variety=\"gold\" data-p-alias=\"chestA\" data-p-itemKind1=\"coin\" "
        "data-p-itemQuantity1=\"40\" data-p-itemKind3=\"aidkit\" data-p-itemQuantity3=\"2\" "
        "x=\"84\" y=\"100\" width=\"32\" height=\"28\"/>"
        "<rect data-kind=\"BackDoor1_com\" data-p-alias=\"door\" data-p-isOpen=\"true\" data-p-canEnter=\"true\" "
        "data-p-exitRespawn=\"respawn9\" data-p-enemyKind1=\"zombie\" data-p-enemyQuantity1=\"2\" "
        "data-p-enemyKind2=\"none\" data-p-enemyQuantity2=\"5\" x=\"252\" y=\"30\" width=\"96\" height=\"140\"/>"
        "<rect data-kind=\"GameTutorial_com\" data-p-alias=\"tip\" data-p-kind=\"actionKey\" "
        "data-p-isVisible=\"false\" x=\"468\" y=\"76\" width=\"64\" height=\"48\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);

    auto chests = alive<Chest>(world->bgObjectsGroup);
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_DOUBLE_EQ(chests[0]->x, 100);
    EXPECT_EQ(chests[0]->alias(), "chestA");
    // all four slots are passed on, also those that name no goods
    ASSERT_EQ(chests[0]->items().size(), 4u);
    EXPECT_DOUBLE_EQ(chests[0]->items()[0].quantity, 40);
    EXPECT_DOUBLE_EQ(chests[0]->items()[1].quantity, 0);
    EXPECT_DOUBLE_EQ(chests[0]->items()[2].quantity, 2);
    auto doors = alive<BackDoor>(world->bgObjectsGroup);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_TRUE(doors[0]->isOpen());
    EXPECT_EQ(doors[0]->exitRespawn, "respawn9");
    ASSERT_TRUE(doors[0]->marker());
    EXPECT_TRUE(doors[0]->marker()->visible); // enterable when it opened: the marker shows
    EXPECT_EQ(doors[0]->enemies(), (std::vector<std::string>{"zombie", "zombie"}));
    auto* tip = dynamic_cast<Tutorial*>(world->objects->getObject("tip"));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->currentAnimationName(), "actionKey");
}
