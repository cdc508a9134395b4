// Creator and destructor areas, and the level logic a layout builds from its components.
#include "../levels/LevelBuilderFixture.h"

#include "game/controllers/RespawnController.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/Insects.h"
#include "game/effects/StaticEffect.h"
#include "game/invisible/ActionArea.h"
#include "game/invisible/ActionTrigger.h"
#include "game/invisible/EnemyRespawnPoint.h"
#include "game/invisible/ExitTrigger.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/SensorTrigger.h"
#include "game/invisible/StaticTask.h"
#include "game/invisible/TeleportTrigger.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Rock.h"
#include "game/objects/Wood.h"

#include <string>
#include <vector>

namespace {

// The attributes go in verbatim, so the caller supplies their quotes, and x and y are the top left
// corner. std::to_string writes six decimals: 1540 becomes 1540.000000.
std::string rect(const std::string& attrs, double x, double y, double w, double h) {
    return "<rect " + attrs + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
}
// Takes the centre and turns it into the corner that rect needs: (1560, 300) with 80 by 20 is
// written at x = 1520, y = 290.
std::string named(const std::string& name, double cx, double cy, double w = 40, double h = 20) {
    return rect("data-name=\"" + name + "\"", cx - w / 2, cy - h / 2, w, h);
}
// Placed by its centre like a named shape. The params are ready-made attributes and may be empty,
// which leaves the component to its defaults.
std::string component(const std::string& kind, const std::string& params, double cx, double cy, double w = 32,
                      double h = 32) {
    return rect("data-kind=\"" + kind + "\" " + params, cx - w / 2, cy - h / 2, w, h);
}

// The empty update replaces the enemy's own stepping, so the position a test gives it holds.
class StandingCharacter : public BasicEnemy {
public:
    void update() override {}
};

class AreasTest : public LevelBuilderTest {
protected:
    // The base fixture goes first because starting the world needs the world it prepares.
    void SetUp() override {
        LevelBuilderTest::SetUp();
        world->start();
    }
    // The order matters: what still exists is killed while the world is there to let go of it,
    // then freed, then the level pointer is dropped before the base tears down. An area that has
    // acted no longer exists and is skipped.
    void TearDown() override {
        for (auto& o : owned)
            if (o->exists) o->kill();
        owned.clear();
        world->level = nullptr;
        LevelBuilderTest::TearDown();
    }
    // The fixture keeps ownership and hands back a typed plain pointer. That pointer stays valid
    // when the vector grows, because only the unique_ptr moves and not the object. T must derive
    // from InvisibleObject.
    template <class T, class... A> T* own(A&&... args) {
        owned.push_back(std::make_unique<T>(std::forward<A>(args)...));
        return static_cast<T*>(owned.back().get());
    }
    // Null means either that nobody bears the alias or that its bearer is of another class, so one
    // null check in a test covers both.
    template <class T> T* registeredAs(const std::string& alias) const {
        return dynamic_cast<T*>(world->objects->getObject(alias));
    }
    std::vector<std::unique_ptr<InvisibleObject>> owned;
};

// Cells are 128 pixels wide and high. In the first case 1216 - 64 = 1152 gives column 9 and 1216 +
// 64 = 1280 gives column 10, so an edge exactly on a border takes in the next cell. An area of no
// size still covers the one cell its point lies in.
TEST(ActionAreaCellsTest, TheCellRangeIsEachCornerOverTheCellSizeCutTowardZeroWithBothEnds) {
    struct Case {
        double cx, cy, w, h;
        int32_t c1, r1, c2, r2;
    } cases[] = {{1216, 64, 128, 128, 9, 0, 10, 1},   // right edge at 1280: column 10
                 {1215, 63, 126, 126, 9, 0, 9, 0},    // (1152, 0) to (1278, 126)
                 {40, 40, 100, 100, 0, 0, 0, 0},      // left edge at -10 cuts to column 0
                 {640, 300, 0, 0, 5, 2, 5, 2}};
    for (const Case& c : cases) {
        ActionArea a(c.cx, c.cy, c.w, c.h);
        EXPECT_EQ(a.firstColumn(), c.c1) << c.cx;
        EXPECT_EQ(a.firstRow(), c.r1) << c.cx;
        EXPECT_EQ(a.lastColumn(), c.c2) << c.cx;
        EXPECT_EQ(a.lastRow(), c.r2) << c.cx;
    }
}

// The creator spans x 1550 to 1650 and y 300 to 340. Divided by 128, both ends fall in column 12
// and row 2, so its range is that single cell. The joint at 1580 lies where the planks overlap,
// from 1560 to 1600.
TEST_F(AreasTest, ALockingCreatorKeepsItsCellsFromTheCameraAndItsCallBuildsThemWithTheirJointsAndActions) {
    FixtureLevel& l = makeLevel(40, 30);
    // Two planks in cell (12, 2) joined, an action on the first, and a creator over the cell.
    l.addLayout(named("wood1", 1560, 300, 80, 20) + named("wood2", 1600, 300, 80, 20) +
                named("joint_basic", 1580, 300, 6, 6) +
                component("Action_com", "data-p-action=\"destroyBody\" data-p-alias=\"drop\"", 1540, 300, 8, 8) +
                component("Creator_com", "data-p-alias=\"creator1\" data-p-lockCells=\"true\"", 1600, 320, 100, 40));
    l.load(false);
    ActionArea* creator = registeredAs<ActionArea>("creator1");
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->variety, ActionArea::CREATOR);
    EXPECT_TRUE(l.cell(12, 2)->locked) << "locked while the layout is read";
    // The cell's left edge is at 12 * 128 = 1536, which this scroll brings to 256 on the screen.
    // The camera has thus reached the cell, and the lock is what keeps it unbuilt.
    VorG::scroll.setPoint(-1280, 0);
    l.update();
    EXPECT_FALSE(l.cell(12, 2)->created);
    EXPECT_TRUE(made.empty());

    // No frame runs between this call and the checks, so the cell, its joint and its action are
    // all built inside the call.
    world->objects->callAction("creator1");
    EXPECT_TRUE(l.cell(12, 2)->created);
    EXPECT_TRUE(l.pendingJoints()[0].created);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].alias, "drop");
    EXPECT_FALSE(world->objects->contains(creator)) << "an area acts once";
    // The creator has left the registry, so this repeated call passes simply by returning without
    // harm.
    world->objects->callAction("creator1");
}

TEST_F(AreasTest, TheLevelMakesActionTriggersThatDestroyTheirAttachedBody) {
    // Emptying the hook first shows that the maker used below is the one installMaker puts there,
    // whatever the fixture had set.
    LevelBase::actionTriggerMaker = nullptr;
    ActionTrigger::installMaker();
    FixtureLevel& l = makeLevel(40, 30);
    l.addLayout(named("wood1", 1560, 300, 80, 20) +
                component("Action_com", "data-p-action=\"destroyBody\" data-p-alias=\"drop\" data-p-delay=\"1\"",
                          1540, 300, 8, 8) +
                component("Creator_com", "data-p-alias=\"creator1\"", 1600, 320, 100, 40));
    l.load(false);
    world->objects->callAction("creator1");
    auto* trigger = registeredAs<ActionTrigger>("drop");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->width, 8);
    EXPECT_EQ(trigger->kind, ActionTrigger::DESTROY_BODY);
    // The action is drawn at (1540, 300), inside the plank's box of 1520 to 1600 by 290 to 310,
    // and that is how it finds its body.
    Wood* plank = dynamic_cast<Wood*>(trigger->targetBody);
    ASSERT_NE(plank, nullptr);
    world->objects->callAction("drop");
    // The delay of 1 second is 35 steps of 1/35 s, so 40 frames leave a few to spare.
    frame(40);
    EXPECT_FALSE(plank->exists);
    EXPECT_FALSE(world->objects->contains(trigger));
    frame(); // it ended inside its own queued step; the level frees it when it is cleared
    EXPECT_EQ(world->objects->getObject("drop"), nullptr);
}

TEST_F(AreasTest, ADestructorKillsWhatTouchesOrLiesInsideAndNothingElse) {
    Rock* touching = Rock::make(7, 300, 300); // 22 by 24: its box reaches x = 311
    Rock* away = Rock::make(7, 200, 300);
    StandingCharacter* inside = world->addToLayer(std::make_unique<StandingCharacter>(), Universe::LAYER_OBJECTS);
    inside->x = 360, inside->y = 300, inside->exists = true;
    auto* trigger = own<SensorTrigger>(380, 310, 10, 10);
    trigger->create();
    auto* otherArea = own<ActionArea>(370, 300, 10, 10);
    otherArea->variety = ActionArea::CREATOR;
    otherArea->create();
    // It reaches from 305 to 405 across and 250 to 350 down. The first rock has its centre outside
    // but overlaps by 6 pixels, while the second ends at x = 211.
    auto* destructor = own<ActionArea>(355, 300, 100, 100); // from x = 305
    destructor->variety = ActionArea::DESTRUCTOR;
    destructor->setAlias("destroyer");
    destructor->create();
    // The checks follow without a frame between, so the killing must be finished when the call
    // returns.
    world->objects->callAction("destroyer");
    EXPECT_FALSE(touching->exists) << "its shape touches the area";
    EXPECT_TRUE(away->exists);
    EXPECT_FALSE(inside->exists);
    EXPECT_FALSE(world->objects->contains(trigger));
    EXPECT_TRUE(world->objects->contains(otherArea)) << "the world's query never returns areas";
    EXPECT_FALSE(world->objects->contains(destructor));
}

// Each component is read back through its alias and compared with the attributes it was given.
// Attributes left out show the defaults.
TEST_F(AreasTest, ALayoutBuildsItsLevelLogicWithTheParametersOfEachComponent) {
    FixtureLevel& l = makeLevel(40, 30);
    l.addLayout(
        component("Respawn_com", "data-p-alias=\"start2\" data-p-impulseX=\"200\" data-p-targetAlias=\"door\"", 500,
                  400, 64, 64) +
        component("RespawnPoint_com", "", 700, 400) + component("RespawnPoint_com", "", 950, 400) +
        component("Trigger_com",
                  "data-p-alias=\"t1\" data-p-delay=\"2.7\" data-p-once=\"false\" data-p-reactionFor=\"everyone\" "
                  "data-p-targetAlias=\"door\"",
                  800, 400, 200, 100) +
        component("Trigger_com", "data-p-alias=\"t2\"", 800, 600, 50, 50) +
        component("EnemyRespawn_com", "data-p-alias=\"spawn\" data-p-kind=\"mutant\" data-p-quantity=\"3\"", 900,
                  700) +
        component("TaskManager_com",
                  "data-p-alias=\"timer\" data-p-targetAlias1=\"a\" data-p-delay1=\"5\" data-p-enable=\"true\"", 100,
                  100) +
        component("Exit_com", "data-p-alias=\"exit\" data-p-levelAlias=\"level2\"", 1200, 400, 100, 200));
    // A teleport in the second section: its place moves with the section, its target does not.
    l.addLayout(component("Teleport_com", "data-p-alias=\"tp\" data-p-targetPoint=\"100:200\" data-p-activeDir=\"left\"",
                          300, 600, 50, 50),
                3072);
    l.load(false); // no "respawn1": nobody is placed
    auto* respawn = registeredAs<PlayerRespawn>("start2");
    ASSERT_NE(respawn, nullptr);
    EXPECT_EQ(respawn->width, 32) << "whatever the size it is drawn";
    EXPECT_EQ(respawn->impulse.x, 200);
    EXPECT_EQ(respawn->targetAlias, "door");
    EXPECT_EQ(world->respawnController->points().size(), 2u);
    // From the respawn at x = 500 the two spots are 200 and 450 pixels away.
    EXPECT_EQ(respawn->candidates().size(), 2u) << "bound at the end of the load: the spot at 450 is too far";

    auto* t1 = registeredAs<SensorTrigger>("t1");
    ASSERT_NE(t1, nullptr);
    // The layout says 2.7: the fraction is dropped, not rounded to 3.
    EXPECT_EQ(t1->delay, 2);
    EXPECT_FALSE(t1->once);
    EXPECT_EQ(t1->reaction(), SensorTrigger::EVERYONE);
    EXPECT_EQ(t1->targetAlias, "door");
    EXPECT_EQ(t1->width, 200);
    auto* t2 = registeredAs<SensorTrigger>("t2");
    ASSERT_NE(t2, nullptr);
    EXPECT_TRUE(t2->once && t2->active) << "the defaults of a bare trigger";
    // An unset target is the word null, not an empty string, so code testing for a missing alias
    // must compare with that word.
    EXPECT_EQ(t2->targetArea, "null");
    EXPECT_EQ(t2->reaction(), SensorTrigger::HERO_ONLY);

    auto* tp = registeredAs<TeleportTrigger>("tp");
    ASSERT_NE(tp, nullptr);
    EXPECT_EQ(tp->targetPoint().x, 100) << "level pixels, not shifted";
    // The component is drawn at 300 and its section starts at 3072, which makes 3372.
    EXPECT_EQ(tp->x, 3372);
    EXPECT_EQ(tp->activeDir, "left");
    auto* spawn = registeredAs<EnemyRespawnPoint>("spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->quantity, 3);
    EXPECT_EQ(spawn->dir, 1);
    auto* timer = registeredAs<StaticTask>("timer");
    ASSERT_NE(timer, nullptr);
    // The list has four steps even though the layout fills in just the first. The others carry the
    // alias null.
    EXPECT_EQ(timer->steps().size(), 4u);
    EXPECT_EQ(timer->steps()[1].targetAlias, "null");
    EXPECT_TRUE(timer->enable());
    auto* exit = registeredAs<ExitTrigger>("exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->levelAlias, "level2");
    EXPECT_FALSE(exit->useKeyObject);

    // The level keeps them; a new load clears them away before it makes its own.
    l.load(false);
    int holders = 0;
    // The registry's list may hold empty slots, hence the test of o first. The comparison adds 1
    // for each bearer of the alias, and a leftover from the first load would make it 2.
    for (IActiveObject* o : world->objects->members)
        holders += o && o->alias() == "t1";
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(world->respawnController->points().size(), 2u);
}

// The first fire sets every parameter and the second leaves out the switch and the life, so the
// pair shows both the reading and the defaults.
TEST_F(AreasTest, EmittersOfTheLayoutAreBuiltWithTheirCells) {
    FixtureLevel& l = makeLevel(40, 30);
    l.addLayout(
        component("FireEffect_com",
                  "data-p-alias=\"fire\" data-p-variety=\"bigFire\" data-p-enabled=\"true\" data-p-lifeTime=\"3\"", 200,
                  200, 40, 40) +
        component("FireEffect_com", "data-p-alias=\"fire2\" data-p-variety=\"candle\"", 260, 200, 10, 10) +
        component("Insects_com", "data-p-alias=\"flies\" data-p-color=\"green\" data-p-count=\"4\"", 300, 300, 100,
                  100) +
        component("StaticEffect_com",
                  "data-p-alias=\"leaves\" data-p-enabled=\"true\" data-p-variety=\"particleLeaf\" "
                  "data-p-interval=\"1.5\" data-p-cycle=\"true\" data-p-lowerVelocityY=\"20\" "
                  "data-p-upperVelocityY=\"40\"",
                  400, 100, 200, 20));
    l.load(false); // the cells around the scroll position are built at the end of the load
    auto* fire = registeredAs<DynamicFireEffect>("fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->kind, DynamicFireEffect::BIG_FIRE);
    EXPECT_TRUE(fire->enabled());
    EXPECT_EQ(fire->timeLife, 3);
    auto* fire2 = registeredAs<DynamicFireEffect>("fire2");
    ASSERT_NE(fire2, nullptr);
    // The word candle names no kind and falls back to the tiny fire.
    EXPECT_EQ(fire2->kind, DynamicFireEffect::TINY_FIRE);
    EXPECT_FALSE(fire2->enabled());
    // A life of -1 means that the fire has no end.
    EXPECT_EQ(fire2->timeLife, -1);
    auto* flies = registeredAs<Insects>("flies");
    ASSERT_NE(flies, nullptr);
    EXPECT_EQ(flies->flies().size(), 4u);
    EXPECT_EQ(flies->variety(), 2u);
    auto* leaves = registeredAs<StaticEffect>("leaves");
    ASSERT_NE(leaves, nullptr);
    EXPECT_TRUE(leaves->isEmitting());
    // The interval keeps its fraction, unlike the delay of a trigger, which is cut to a whole
    // number.
    EXPECT_EQ(leaves->interval, 1.5);
    EXPECT_EQ(leaves->upperVelocity.y, 40);
}

} // namespace
