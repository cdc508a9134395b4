// The level builder over small layouts: the recognition order and name parsing, filing into
// cells with the section offset, ground made at once, joints and actions pending until a
// creator area, streaming windows, the load sequence's progress and loaded events, and the
// sound forms for children outside the grid and stale joint rectangles.
#include "LevelBuilderFixture.h"

#include "game/controllers/JointController.h"
#include "game/controllers/RespawnController.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/core/Kind.h"
#include "game/invisible/Script.h"
#include "game/levels/Level13.h"
#include "game/objects/Ground.h"
#include "game/objects/Wood.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {

// The attribute text is pasted into the tag as it stands, so callers supply complete pairs with
// their quotes. std::to_string writes a double with six decimals and no exponent: 2014.9 becomes
// 2014.900000, and 1e30 becomes a long run of digits.
std::string rect(const std::string& attrs, double x, double y, double w, double h) {
    return "<rect " + attrs + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
}
// A named child centred on (cx, cy).
std::string named(const std::string& name, double cx, double cy, double w = 40, double h = 20) {
    // SVG places a rectangle by its top-left corner, so half the size is taken off the centre: the
    // default 40 by 20 at (100, 700) is written at x 80, y 690. The tests can then work out cells
    // and overlaps from centres alone.
    return rect("data-name=\"" + name + "\"", cx - w / 2, cy - h / 2, w, h);
}
// Like named(), but the child carries a data-kind, and its parameters come as ready-made data-p-
// attributes. The box matters for components that have an extent, such as a script's area, as well
// as for the centre.
std::string component(const std::string& kind, const std::string& params, double cx, double cy, double w = 32,
                      double h = 32) {
    return rect("data-kind=\"" + kind + "\" " + params, cx - w / 2, cy - h / 2, w, h);
}

using LevelBaseTest = LevelBuilderTest;

// Each name is loaded alone in a new level, and the record it leaves in its cell is read back. The
// centre (2000, 1500) lies in cell (15, 11), since 2000 / 128 = 15.6 and 1500 / 128 = 11.7.
TEST_F(LevelBaseTest, NamedBodiesTakeTheirKindAndVarietyFromTheName) {
    struct Case {
        const char* name;
        uint32_t kind;
        double variety;
        bool weak;
    };
    // The digits are not read alike for each prefix: "wood_weak35" gives variety 3, one digit,
    // while "rock12" gives 12. A suffix that is no number, as in "woodx", gives variety 0 and
    // still counts as wood. The two place names become ground records whose variety is the shape.
    const Case cases[] = {
        {"wood_weak3", Kind::WOOD, 3, true},
        {"wood_weak35", Kind::WOOD, 3, true},
        {"wood5", Kind::WOOD, 5, false},
        {"rock4", Kind::ROCK, 4, false},
        {"rock12", Kind::ROCK, 12, false},
        {"rock7", Kind::ROCK, 7, false},
        {"bridge2", Kind::BRIDGE, 2, false},
        {"corpse4", Kind::CORPSE, 4, false},
        {"woodx", Kind::WOOD, 0, false},
        {"connect_place", Kind::GROUND, Ground::RECT, false},
        {"circle_connect_place", Kind::GROUND, Ground::CIRCLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level for each name, so that the counts of one record and one joint rectangle
        // below are not added to by the names before it.
        FixtureLevel& l = makeLevel();
        // Far from the first streaming window, so that the record is only filed.
        l.addLayout(named(c.name, 2000, 1500));
        l.load(false);
        ASSERT_EQ(records(15, 11).size(), 1u);
        const VorData& r = records(15, 11)[0];
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.tag, 0); // with a joint rectangle
        const VorCollection* p = r.userData.shared<VorCollection>().get();
        ASSERT_NE(p, nullptr);
        // The argument is a value that no case expects, so a missing entry cannot pass for the 0
        // of "woodx". The weak flag below is asked for in the same way, with the opposite of the
        // expected answer.
        EXPECT_EQ(p->getValue("variety").number(-1), c.variety);
        if (c.kind == Kind::WOOD) {
            EXPECT_EQ(p->getValue("weak").boolean(!c.weak), c.weak);
        }
        EXPECT_EQ(l.jointRects().size(), 1u);
        // A child that has become a record is also marked hidden in the level, which keeps a body
        // from being treated as plain art as well.
        EXPECT_TRUE(l.isHidden(l.foregrounds()[0].clip->childrenOfFrame(1)[0]));
    }
}

// A name that matches no known prefix falls through to ground, even the near miss "connnect_place"
// with its three n's. Unlike the correctly spelt "connect_place", which is filed as a record, this
// ground exists as soon as the load is done.
TEST_F(LevelBaseTest, OtherNamesAreGroundMadeAtOnceAndCircleTakesHalfTheLargerSide) {
    FixtureLevel& l = makeLevel();
    l.addLayout(named("connnect_place", 2000, 1500, 60, 30) + named("circle", 2200, 1500, 50, 80) +
                named("e_tile", 2000, 1536, 128, 128) + "<rect x=\"0\" y=\"0\" width=\"9\" height=\"9\"/>");
    l.load(false);
    // Both cells the children could have been filed in are checked: x 2000 falls in column 15 and
    // x 2200 in column 17, both in row 11.
    EXPECT_TRUE(records(15, 11).empty());
    EXPECT_TRUE(records(17, 11).empty());
    std::vector<Ground*> grounds = alive<Ground>(world->staticGroup);
    ASSERT_EQ(grounds.size(), 2u); // the tile window and the art are not ground
    EXPECT_EQ(grounds[0]->variety, Ground::RECT);
    EXPECT_NEAR(grounds[0]->x, 2000, 1e-6);
    EXPECT_EQ(grounds[1]->variety, Ground::CIRCLE);
    // The circle's box is 50 by 80, so the radius is 80 / 2 = 40, not 25.
    EXPECT_NEAR(grounds[1]->shapes().front()->radius(), 40, 1e-6);
}

// Covers two rules of the reading order: a joint marker is recognised before its name could make
// it a body or ground, and a child inside a group with display "none" is passed over whatever its
// name.
TEST_F(LevelBaseTest, JointMarkersComeFirstAndHiddenChildrenAreNotRead) {
    FixtureLevel& l = makeLevel();
    // A hidden body or ground is nothing.
    l.addLayout(named("joint_strong", 2000, 1500, 6, 6) + "<g display=\"none\">" +
                named("wood3", 2000, 1500) + named("ground", 2000, 1500) + "</g>" +
                component("Joint_com", "data-p-variety=\"super_weak\"", 2100, 1500) +
                component("Joint_com", "data-p-variety=\"SuperWeak\"", 2100, 1500) +
                component("Joint_com", "data-p-variety=\"superWeak\"", 2100, 1500));
    l.load(false);
    // One entry comes from the strong marker and one from the three Joint_com children. Their
    // varieties differ only in spelling, so exactly one spelling is accepted; the test does not
    // say which of them it is.
    ASSERT_EQ(l.pendingJoints().size(), 2u);
    EXPECT_EQ(l.pendingJoints()[0].variety, LevelBase::JOINT_STRONG);
    EXPECT_EQ(l.pendingJoints()[0].effect, "fallingDust");
    EXPECT_EQ(l.pendingJoints()[0].sound, "jointDead");
    EXPECT_EQ(l.pendingJoints()[1].variety, LevelBase::JOINT_SUPER_WEAK);
    // The super weak joint has no effect, where the strong one above throws dust when it goes.
    EXPECT_EQ(l.pendingJoints()[1].effect, "none");
    EXPECT_TRUE(records(15, 11).empty());
    EXPECT_TRUE(alive<Ground>(world->staticGroup).empty());
    // The Joint_com children that recorded nothing are consumed all the same: no ground.
    for (const rt::ClipChild& c : l.foregrounds()[0].clip->childrenOfFrame(1)) {
        if (c.kind == "Joint_com") {
            EXPECT_TRUE(l.isHidden(c));
        }
    }
}

// The grid of 72 columns holds three sections of 24, and 24 * 128 = 3072 is the offset from one
// section to the next. Row 5 comes from 700 / 128 = 5.4.
TEST_F(LevelBaseTest, ThingsAreFiledInTheCellOfTheirCentrePlusTheSectionOffset) {
    FixtureLevel& l = makeLevel(72, 7);
    l.addLayout(named("wood1", -10, 700));
    l.addLayout(named("wood2", 100, 700), 3072);
    l.addLayout(named("wood3", 127, 700) + named("rock5", 128, 700), 6144);
    l.load(false);
    ASSERT_EQ(records(0, 5).size(), 1u); // -10 is truncated toward zero
    EXPECT_DOUBLE_EQ(records(0, 5)[0].x, -10);
    ASSERT_EQ(records(24, 5).size(), 1u);
    // The stored position already includes the offset: 100 + 3072 = 3172, and 3172 / 128 = 24.8
    // gives column 24. Whoever builds from the record must not add the offset again.
    EXPECT_DOUBLE_EQ(records(24, 5)[0].x, 3172);
    EXPECT_DOUBLE_EQ(records(24, 5)[0].y, 700); // never a vertical offset
    // The two neighbours in the third section straddle a cell border: 127 + 6144 = 6271 is the
    // last pixel of column 48, and 6272 = 49 * 128 is the first of column 49.
    EXPECT_EQ(records(48, 5).size(), 1u);
    EXPECT_EQ(records(49, 5).size(), 1u);
}

// Converting a double to int32_t is undefined in C++ when the value does not fit, so infinities,
// NaN and huge values have to be caught before the cast. They give -1, which lies outside every
// grid and is therefore refused by the bounds checks.
TEST_F(LevelBaseTest, CellsOfPositionsTruncateTowardZeroAndNeverOverflow) {
    struct Case {
        double x;
        int32_t cell;
    };
    // Truncation makes cell 0 reach to both sides of zero: -127.9 still gives 0, and -128 is the
    // first value to give -1.
    const Case cases[] = {{-10, 0},     {-127.9, 0},        {-128, -1},    {0, 0},
                          {127.9, 0},   {128, 1},           {3172, 24},    {1e300, -1},
                          {-1e300, -1}, {std::nan(""), -1}, {HUGE_VAL, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelBase::cellOf(c.x), c.cell) << c.x;
}

// A broken transform can place ground beyond anything the physics engine holds (it would abort):
// such a piece is logged and left out, the others are built.
TEST_F(LevelBaseTest, GroundFarBeyondAnyLevelIsLoggedAndLeftOut) {
    FixtureLevel& l = makeLevel();
    // The first piece is too far out by its position, the second by its width alone, with its
    // centre at an ordinary 100. Position and size must both be checked; 1e39 is even above the
    // largest float, about 3.4e38.
    l.addLayout(named("ground", 1e30, 100, 60, 30) + named("ground", 100, 100, 1e39, 30) +
                named("ground", 300, 100, 60, 30));
    l.load(false);
    const auto errors = lines(rt::LogKind::ERROR);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "LevelBase::makeLevelBody() - ground \"ground\" lies outside any level."),
              2);
    std::vector<Ground*> grounds = alive<Ground>(world->staticGroup);
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_NEAR(grounds[0]->x, 300, 1e-6);
}

// The same for components: a respawn start or a stored kind placed far beyond any level (by
// a transform gone wild) is logged and skipped before its position is ever made whole pixels.
TEST_F(LevelBaseTest, ComponentsFarBeyondAnyLevelAreLoggedAndSkipped) {
    FixtureLevel& l = makeLevel();
    // The value 1.6e19 is beyond a signed 64-bit integer, which ends near 9.2e18, so converting it
    // to a whole number first would already be undefined. One component is out of range vertically
    // and another horizontally, so both axes are covered.
    l.addLayout(component("Respawn_com", "data-p-alias=\"far\"", 100, 1.6e19) +
                component("Respawn_com", "data-p-alias=\"near\"", 100, 200) +
                component("Joint_com", "data-p-variety=\"weak\"", -3e25, 200));
    l.load(false);
    const auto errors = lines(rt::LogKind::ERROR);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "LevelBase::makeObjectFromComponent() - Respawn_com lies outside any level: skipped."),
              1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "LevelBase::makeObjectFromComponent() - Joint_com lies outside any level: skipped."),
              1);
    ASSERT_NE(world->respawnController, nullptr);
    // The refusal concerns the single component: the start named "near" from the same layout is
    // still registered, and its y of 200 tells it apart.
    ASSERT_EQ(world->respawnController->respawns().size(), 1u);
    EXPECT_NEAR(world->respawnController->respawns()[0]->y, 200, 1e-6);
    size_t filed = 0;
    for (const LevelBase::StorageCell& c : l.cells())
        filed += c.list.size();
    EXPECT_EQ(filed, 0u);
}

// A component with no box of its own (an empty group) keeps a small size whatever its
// transform's scale: a scale far beyond any level is caught by the scale itself.
TEST_F(LevelBaseTest, ComponentsScaledFarBeyondAnyLevelAreLoggedAndSkipped) {
    FixtureLevel& l = makeLevel();
    // The limit looks at the size of the scale, not its sign: -2e6 is refused as 1e300 is, while
    // the plain mirror of -1 is accepted. Only the mirrored group sits at y 300, which identifies
    // the survivor below.
    l.addLayout("<g data-kind=\"Respawn_com\" data-p-alias=\"huge\" transform=\"matrix(1e300 0 0 1 100 200)\"/>"
                "<g data-kind=\"Respawn_com\" data-p-alias=\"wide\" transform=\"matrix(-2e6 0 0 1 100 200)\"/>"
                "<g data-kind=\"Respawn_com\" data-p-alias=\"mirrored\" transform=\"matrix(-1 0 0 1 100 300)\"/>");
    l.load(false);
    const auto errors = lines(rt::LogKind::ERROR);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "LevelBase::makeObjectFromComponent() - Respawn_com lies outside any level: skipped."),
              2);
    ASSERT_NE(world->respawnController, nullptr);
    ASSERT_EQ(world->respawnController->respawns().size(), 1u);
    EXPECT_NEAR(world->respawnController->respawns()[0]->y, 300, 1e-6);
}

// An 8 by 6 grid covers 1024 by 768 pixels. The refused planks fall off three different sides:
// -130 gives column -1, 800 gives row 6 and 1100 gives column 8.
TEST_F(LevelBaseTest, AChildOutsideTheGridIsRefusedAndLogged) {
    FixtureLevel& l = makeLevel(8, 6);
    l.addLayout(named("wood1", -130, 100) + named("wood2", 100, 800) + named("wood3", 1100, 100) +
                named("wood4", 100, 100));
    l.load(false);
    const auto errors = lines(rt::LogKind::ERROR);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "LevelBase::addToStorage() - Out of bounds."), 3);
    size_t filed = 0;
    for (const LevelBase::StorageCell& c : l.cells())
        filed += c.list.size();
    // The record of the fourth plank is still in its cell although the load has already built the
    // plank, so a cell's list is not emptied by building.
    EXPECT_EQ(filed, 1u);
    // Refused is not ground either.
    EXPECT_TRUE(alive<Ground>(world->staticGroup).empty());
    // The plank is counted over three groups, so the test does not depend on which of them the
    // builder puts wood into.
    EXPECT_EQ(alive<Wood>(world->objectsGroup).size() + alive<Wood>(world->sortedGroup).size() +
                  alive<Wood>(world->bgObjectsGroup).size(),
              1u);
}

// The scroll is negative when the view moves right or down, so the first cell is the negated
// scroll divided by 128: (-1000, -700) starts at column 7 and row 5. The last cell is one past the
// view's far edge, cut off at the grid's end, as in the 10 by 8 case.
TEST_F(LevelBaseTest, StreamingBuildsTheCellsInViewPlusOneColumnAndRow) {
    struct Case {
        double scrollX, scrollY, cols, rows;
        int32_t col1, col2, row1, row2;
    };
    const Case cases[] = {
        {0, 0, 40, 30, 0, 7, 0, 5},
        {-130, -10, 40, 30, 1, 8, 0, 5},
        {-1000, -700, 40, 30, 7, 15, 5, 11},
        {-640, -300, 10, 8, 5, 9, 2, 7}, // clamped to the grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scrollX) + ", " + std::to_string(c.scrollY));
        makeLevel(c.cols, c.rows);
        // Set before the load, because the load itself streams the first window from the current
        // scroll.
        VorG::scroll.setPoint(c.scrollX, c.scrollY);
        level->load(false);
        // Filled row by row in the order builtCells() walks the grid, since the two vectors are
        // compared element by element.
        std::vector<std::pair<int32_t, int32_t>> expected;
        for (int32_t row = c.row1; row <= c.row2; ++row)
            for (int32_t col = c.col1; col <= c.col2; ++col)
                expected.emplace_back(col, row);
        EXPECT_EQ(builtCells(), expected);
    }
}

// Streaming is triggered by the top-left cell and not by the far edge; the extra column and row
// built ahead cover what scrolls into view before that cell changes.
TEST_F(LevelBaseTest, StreamingWorksOnlyWhenTheTopLeftCellChanges) {
    FixtureLevel& l = makeLevel(40, 30);
    l.load(false);
    const size_t first = builtCells().size();
    VorG::scroll.setPoint(-127, 0); // the right edge moves into column 8, the top-left cell stays
    l.update();
    EXPECT_EQ(builtCells().size(), first);
    VorG::scroll.setPoint(-128, 0);
    l.update();
    EXPECT_TRUE(l.cell(8, 0)->created);
    EXPECT_FALSE(l.cell(9, 0)->created);
    // The window is six rows high at this scroll, so moving on by one column adds six cells. The
    // cells that were left behind stay built and remain in the count.
    EXPECT_EQ(builtCells().size(), first + 6);
}

// Follows one locked cell through its life: streaming passes it by, then the call for its area
// unlocks it, builds it and attaches the joints whose bodies now exist.
TEST_F(LevelBaseTest, ALockedCellWaitsForItsAreaWhichBuildsItAndAttachesTheJoints) {
    FixtureLevel& l = makeLevel(40, 30);
    // Two planks in cell (12, 2) crossing at the joint point, and a place in (13, 2).
    l.addLayout(named("wood1", 1560, 300, 80, 20) + named("wood2", 1600, 300, 80, 20) +
                named("connect_place", 1700, 300, 60, 60) + named("joint_basic", 1580, 300, 6, 6) +
                named("joint_strong", 1700, 300, 6, 6));
    l.load(false);
    EXPECT_EQ(l.pendingJoints().size(), 2u);
    // Locked after the load, whose first window ends at column 7, and before the scroll brings
    // column 12 into view. A lock set after the cell was streamed would come too late to hold it
    // back.
    l.lockCellsFromArea(12, 2, 12, 2, true);
    VorG::scroll.setPoint(-1280, 0);
    l.update();
    EXPECT_FALSE(l.cell(12, 2)->created);
    EXPECT_TRUE(l.cell(13, 2)->created);        // not locked: streamed
    EXPECT_FALSE(l.pendingJoints()[0].created); // streaming attaches nothing
    // The planks span x 1520 to 1600 and 1560 to 1640, so the joint at 1580 lies in both. This
    // call is what attaches it, because streaming only builds bodies.
    l.makeFromArea(12, 2, 12, 2);
    EXPECT_TRUE(l.cell(12, 2)->created);
    EXPECT_FALSE(l.cell(12, 2)->locked);
    ASSERT_TRUE(l.pendingJoints()[0].created);
    ASSERT_NE(l.pendingJoints()[0].joint, nullptr);
    EXPECT_TRUE(l.pendingJoints()[0].joint->hasJoint());
    // The strong joint's point lies in the place only: it stays pending.
    EXPECT_FALSE(l.pendingJoints()[1].created);
}

// A strength of 0 in the table stands for a joint that is absent from the world's list of
// breakable joints. The static kind has the basic kind's strength and differs by its enabled
// limit; with both limits at 0 the bodies cannot turn against each other.
TEST_F(LevelBaseTest, JointsTakeTheStrengthsOfTheirKindsAndStrongOnesAreNotRegistered) {
    struct Case {
        const char* marker;
        double strength;
        bool limit;
    };
    const Case cases[] = {{"joint_basic", 350, false},
                          {"joint_static", 350, true},
                          {"joint_strong", 0, false},
                          {"joint_weak", 50, false},
                          {"joint_super_weak", 25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        FixtureLevel& l = makeLevel(40, 30);
        // The place spans x 1970 to 2030 and the plank 1990 to 2070, so the marker at 2010 finds
        // two bodies. Both centres lie in cell (15, 11), so one area call builds all that the
        // joint needs.
        l.addLayout(named("connect_place", 2000, 1500, 60, 60) + named("wood1", 2030, 1500, 80, 20) +
                    named(c.marker, 2010, 1500, 6, 6));
        l.load(false);
        l.makeFromArea(15, 11, 15, 11);
        ASSERT_TRUE(l.pendingJoints()[0].created);
        VorJoint* j = l.pendingJoints()[0].joint;
        EXPECT_EQ(j->enableLimit(), c.limit);
        EXPECT_EQ(j->lowerLimit(), 0);
        EXPECT_EQ(j->upperLimit(), 0);
        const auto& records = world->joints->members;
        // Records are looked up by the joint's address, as the list may hold joints other than the
        // one under test.
        auto it =
            std::find_if(records.begin(), records.end(), [&](const JointRecord& r) { return r.joint == j; });
        if (c.strength == 0) {
            EXPECT_EQ(it, records.end());
        } else {
            ASSERT_NE(it, records.end());
            EXPECT_EQ(it->maxStrength, c.strength);
            EXPECT_EQ(it->effect, "fallingDust");
            EXPECT_EQ(it->sound, "jointDead");
        }
    }
}

// A joint that finds a single body is left pending instead of being fixed to nothing. Each area
// call tries the pending joints again, against bodies from earlier calls too.
TEST_F(LevelBaseTest, AJointWithOnePointInOneBuiltBodyIsAttachedByALaterArea) {
    FixtureLevel& l = makeLevel(40, 30);
    l.addLayout(named("connect_place", 2000, 1500, 60, 60) + named("wood1", 2060, 1500, 100, 20) +
                named("joint_basic", 2020, 1500, 6, 6));
    l.load(false);
    // The plank lies in cell (16, 11): built alone, the joint finds one body only.
    l.makeFromArea(16, 11, 16, 11);
    EXPECT_FALSE(l.pendingJoints()[0].created);
    // The place in cell (15, 11) is the second body; the plank from the first call, spanning x
    // 2010 to 2110, still covers the joint at 2020.
    l.makeFromArea(15, 11, 15, 11);
    EXPECT_TRUE(l.pendingJoints()[0].created);
}

// The joint sits at x 2010. The action at 2014.9 is 4.9 pixels away and attaches; the one at 2015
// is exactly 5 away and does not, so the distance must be below five. A body action is made once
// for each body under its point, here the place and the plank.
TEST_F(LevelBaseTest, ActionsAttachToEveryBodyUnderThemOrTheJointsWithinFivePixels) {
    FixtureLevel& l = makeLevel(40, 30);
    l.addLayout(
        named("connect_place", 2000, 1500, 60, 60) + named("wood1", 2030, 1500, 80, 20) +
        named("joint_basic", 2010, 1500, 6, 6) +
        component("Action_com", "data-p-action=\"destroyBody\" data-p-alias=\"both\"", 2015, 1500, 4, 4) +
        component("Action_com", "data-p-action=\"destroyJoint\" data-p-alias=\"near\"", 2014.9, 1500, 4, 4) +
        component("Action_com", "data-p-action=\"destroyJoint\" data-p-alias=\"far\"", 2015, 1500, 4, 4) +
        component("Action_com", "data-p-action=\"destroy\" data-p-alias=\"unknown\"", 2015, 1500, 4, 4));
    l.load(false);
    ASSERT_EQ(l.pendingActions().size(), 4u);
    // An unknown action name is still recorded, but with a kind that attaches to nothing, so it
    // stays pending for good.
    EXPECT_EQ(l.pendingActions()[3].kind, LevelBase::ACTION_NONE);
    l.makeFromArea(15, 11, 15, 11);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].alias, "both");
    EXPECT_EQ(made[1].alias, "both");
    EXPECT_NE(made[0].body, made[1].body);
    EXPECT_EQ(made[2].alias, "near");
    EXPECT_EQ(made[2].joint, l.pendingJoints()[0].joint);
    EXPECT_FALSE(l.pendingActions()[2].created);
    EXPECT_FALSE(l.pendingActions()[3].created);
    // A later area attaches nothing twice.
    l.makeFromArea(0, 0, 0, 0);
    EXPECT_EQ(made.size(), 3u);
}

// A joint rectangle remembers the body built from it, and that object can be reused once the body
// is dead. Attaching must therefore go through bodyOf(), which gives null when the object no
// longer belongs to the rectangle.
TEST_F(LevelBaseTest, AStaleJointRectangleAttachesNothing) {
    FixtureLevel& l = makeLevel(40, 30);
    l.addLayout(
        named("wood1", 1990, 1500, 80, 20) + named("wood2", 2030, 1500, 80, 20) +
        named("joint_basic", 2010, 1500, 6, 6) +
        component("Action_com", "data-p-action=\"destroyBody\" data-p-alias=\"gone\"", 1960, 1500, 4, 4));
    l.load(false);
    // Build the cell by streaming (no attaching), then kill the first plank and let the
    // pool hand its object out again somewhere else.
    VorG::scroll.setPoint(-1920, -1408);
    l.update();
    // Rectangles keep the layout's order, so index 0 is the plank at 1990. It alone covers the
    // action at 1960, and the joint at 2010 needs it together with the second plank.
    BasicObject* first = l.jointRects()[0].body;
    ASSERT_NE(first, nullptr);
    first->kill();
    frame();
    Wood* again = Wood::make(1, 300, 300);
    // The pointer in the rectangle is not null by itself, so a plain null check would accept the
    // plank at (300, 300) as the body of this rectangle.
    EXPECT_EQ(l.bodyOf(l.jointRects()[0]), nullptr);
    l.makeFromArea(15, 11, 15, 11);
    EXPECT_FALSE(l.pendingJoints()[0].created);
    EXPECT_TRUE(made.empty());
    (void)again;
}

TEST_F(LevelBaseTest, ProgressStaysBelowAHundredAndTheLoadedEventComesOnceOrTwiceOnRestart) {
    std::string tiles, art;
    // Twenty-five windows fill three rows of eight and the first place of a fourth. That is why
    // tile (7, 2) exists further down and tile (1, 3) does not.
    for (int i = 0; i < 25; ++i)
        tiles += rect("data-name=\"e_tile\" fill=\"none\"", (i % 8) * 128, (i / 8) * 128, 128, 128);
    for (int i = 0; i < 12; ++i)
        art += rect("data-name=\"e_tile\" fill=\"none\"", (i % 8) * 128, (i / 8) * 128, 128, 128);
    FixtureLevel& l = makeLevel(8, 4);
    l.addLayout(tiles + "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"512\" fill=\"#446\"/>");
    l.addArt(art);
    std::vector<double> progress;
    std::vector<std::string> order;
    l.eventProgress.addListener([&](const VorEvent::Args& a) {
        progress.push_back(a[0].number());
        order.push_back("progress");
    });
    l.eventLoaded.addListener([&](const VorEvent::Args&) { order.push_back("loaded"); });
    l.load(true);
    ASSERT_FALSE(progress.empty());
    // Progress must rise strictly and stop short of 100. The end of the load is told by the loaded
    // event alone, so a listener must not wait for a full hundred.
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_LT(progress[i], 100);
        if (i) {
            EXPECT_GT(progress[i], progress[i - 1]);
        }
    }
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), "loaded");
    EXPECT_EQ(std::count(order.begin(), order.end(), "loaded"), 1);
    EXPECT_EQ(world->fgTileMap.numCols(), 8);
    EXPECT_NE(world->fgTileMap.getTile(7, 2), nullptr);
    EXPECT_EQ(world->fgTileMap.getTile(1, 3), nullptr);
    EXPECT_EQ(l.respawnAlias, "respawn1");

    // A restart: a fresh level object, no tiles cut, the end of loading twice.
    FixtureLevel again(8, 4);
    int loaded = 0;
    progress.clear();
    again.eventProgress.addListener([&](const VorEvent::Args& a) { progress.push_back(a[0].number()); });
    again.eventLoaded.addListener([&](const VorEvent::Args&) { ++loaded; });
    again.load(false);
    // The loaded event comes twice when no tiles are cut, so whatever listens to it has to bear a
    // second call.
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(progress.empty());
    EXPECT_NE(world->fgTileMap.getTile(7, 2), nullptr); // the tiles of the last full load stay
}

// The null clip stays in the list of foregrounds, and both passes over that list, the one for
// dynamic things and the one for ground, report it and carry on. The loaded event still comes, so
// nobody waits for it in vain.
TEST_F(LevelBaseTest, AMissingLayoutIsLoggedAndTheLoadGoesOn) {
    FixtureLevel& l = makeLevel(8, 4);
    l.addMissing("NoSuchLayout_mc");
    int loaded = 0;
    l.eventLoaded.addListener([&](const VorEvent::Args&) { ++loaded; });
    l.load(true);
    EXPECT_EQ(loaded, 1);
    const auto errors = lines(rt::LogKind::ERROR);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "LevelBase::makeLevelDynamics() - container is null."),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "LevelBase::makeLevelBody() - container is null."),
              errors.end());
}

// Valid columns are 0 to 7 and valid rows 0 to 5. An area that sticks out is refused as a whole
// and not clipped: cell (7, 0) lies inside the grid but stays unlocked.
TEST_F(LevelBaseTest, AreasOutsideTheGridAreLoggedAndChangeNothing) {
    FixtureLevel& l = makeLevel(8, 6);
    l.load(false);
    l.lockCellsFromArea(7, 0, 8, 1, true);
    l.makeFromArea(-1, 0, 2, 2);
    l.makeFromArea(0, 0, 2, 6);
    EXPECT_FALSE(l.cell(7, 0)->locked);
    const auto errors = lines(rt::LogKind::ERROR);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "LevelBase::lockCellsFromArea() - Out of bounds."), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "LevelBase::makeFromArea() - Out of bounds."), 2);
}

// The return value tells the caller whether a scene is really coming. It is true only for the call
// that reached a bearer of the alias; a repeated call, an alias nobody bears and a level without a
// script all give false.
TEST_F(LevelBaseTest, TheOnLoadScriptIsCalledOnceAndOnlyCountsWhenSomethingBearsIt) {
    CallTarget* script = target("scriptIntro");
    FixtureLevel& l = makeLevel(8, 6);
    l._onLoadScript = "scriptIntro";
    EXPECT_TRUE(l.callOnLoadScript());
    EXPECT_EQ(script->actions, 1);
    EXPECT_FALSE(l.callOnLoadScript());
    EXPECT_EQ(script->actions, 1);
    // Nobody bears it: no letterbox waiting for a scene that never comes.
    FixtureLevel missing;
    missing._onLoadScript = "scriptNobodyBears";
    EXPECT_FALSE(missing.callOnLoadScript());
    FixtureLevel none;
    EXPECT_FALSE(none.callOnLoadScript());
}

} // namespace

namespace {

// Scripts and camera anchors are registered during the scan itself, without waiting for their cell
// to be streamed, so they can be found by alias right after the load.
TEST_F(LevelBaseTest, LevelLogicIsMadeAtTheScanAndKeptByTheLevel) {
    FixtureLevel& l = makeLevel(8, 6);
    l.addLayout(component("Script_com", "data-p-alias=\"scriptIntro\" data-p-scriptName=\"s1_intro\"", 300,
                          300, 128, 64) +
                component("CameraAnchor_com", "data-p-alias=\"cameraIntro1\"", 400, 200, 16, 16));
    l.load(false);
    auto* script = dynamic_cast<Script*>(world->objects->getObject("scriptIntro"));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->scriptName, "s1_intro");
    // The component's box becomes the script's area around its centre: 300 - 128 / 2 = 236 on the
    // left and 300 + 64 / 2 = 332 at the bottom.
    EXPECT_DOUBLE_EQ(script->leftTop().x, 236);
    EXPECT_DOUBLE_EQ(script->rightBottom().y, 332);
    EXPECT_NE(world->objects->getObject("cameraIntro1"), nullptr);
    // A fresh level's load clears the world: the old level's objects leave the registry.
    FixtureLevel next(8, 6);
    next.load(false);
    EXPECT_EQ(world->objects->getObject("scriptIntro"), nullptr);
}

} // namespace

namespace {

// The far background belongs to the world and outlives the level that first cut it. The second
// level names the same class, so its full load must leave those tiles alone and drop them from the
// total that progress is measured against.
TEST_F(LevelBaseTest, TheFarBackgroundIsCutOnceARunAndCountedOnlyThen) {
    std::string tiles;
    for (int i = 0; i < 16; ++i)
        tiles += "<rect data-name=\"e_tile\" x=\"" + std::to_string((i % 8) * 128) + "\" y=\"" +
                 std::to_string((i / 8) * 128) + "\" width=\"128\" height=\"128\" fill=\"none\"/>";
    // Only the first report is compared, since its numerator is the same in both loads and the
    // total alone can change it. The -1 for a load without reports is below any real progress.
    auto firstProgress = [&](FixtureLevel& l) {
        std::vector<double> progress;
        l.eventProgress.addListener([&](const VorEvent::Args& a) { progress.push_back(a[0].number()); });
        l.load(true);
        return progress.empty() ? -1.0 : progress.front();
    };
    FixtureLevel& first = makeLevel(8, 2);
    first.farClass = "Background_mc";
    first.addLayout(tiles);
    const double before = firstProgress(first);
    ASSERT_GT(world->background.size(), 0);
    const VorObject* farTile = world->background.members.front();

    FixtureLevel& second = makeLevel(8, 2);
    second.farClass = "Background_mc";
    second.addLayout(tiles);
    const double after = firstProgress(second);
    // The same ten tiles a step over a smaller total: the far map is neither cut nor counted.
    EXPECT_GT(after, before);
    // Just the level's own 16 tiles are counted now: ten of them done gives 62.5.
    EXPECT_DOUBLE_EQ(after, 10.0 / 16 * 100);
    // The same object at the front shows that the far map was kept, not cut again into equal
    // tiles.
    EXPECT_EQ(world->background.members.front(), farTile);
}

} // namespace

namespace {

// Patrol limits are x positions written relative to their section, so they need the same shift as
// the zombie: 100 + 6144 = 6244 and 600 + 6144 = 6744. Without it the zombie would have limits in
// the first section while standing in the third.
TEST_F(LevelBaseTest, PatrolLimitsOfASectionAreShiftedLikeItsPositionsAndNothingElseIs) {
    FixtureLevel& l = makeLevel(72, 7);
    l.addLayout("");
    l.addLayout("");
    l.addLayout(component("Zombie_com",
                          "data-p-alias=\"zombie1\" data-p-enableLimit=\"true\" data-p-lowerLimit=\"100\" "
                          "data-p-upperLimit=\"600\"",
                          100, 700, 40, 80),
                6144);
    l.load(false);
    ASSERT_EQ(records(48, 5).size(), 1u);
    const VorData& r = records(48, 5)[0];
    EXPECT_DOUBLE_EQ(r.x, 6244);
    EXPECT_DOUBLE_EQ(r.y, 700);
    const VorCollection* p = r.userData.shared<VorCollection>().get();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->getValue("lowerLimit").number(), 6244);
    // The upper limit is shifted by the offset itself and not by the zombie's position, so the
    // patrol keeps its width of 500.
    EXPECT_DOUBLE_EQ(p->getValue("upperLimit").number(), 6744);
    EXPECT_EQ(p->getValue("alias").text(), "zombie1");
    EXPECT_TRUE(p->getValue("enableLimit").boolean());
}

// Level 13's intro opens the level at its entry; a load at a later checkpoint (the yard's scene
// far behind the hero) must not play it, nor wait letterboxed for it.
TEST_F(LevelBaseTest, LevelThirteenPlaysItsIntroOnlyWhenEnteredAtItsStart) {
    struct Case {
        const char* respawn;
        bool plays;
    };
    CallTarget* script = target("scriptIntro");
    // The alias "null" counts as the start just as "respawn1" does; each later checkpoint tried
    // here suppresses the intro.
    for (const Case& c : {Case{"null", true}, Case{"respawn1", true}, Case{"respawn2", false},
                          Case{"respawn4", false}, Case{"respawn7", false}}) {
        // One target serves all the cases and its count keeps growing, so each case is measured
        // from the count it began with. The level is made anew each time because a level calls its
        // script once at most.
        const int before = script->actions;
        Level13 l;
        world->level = &l;
        l.respawnAlias = c.respawn;
        EXPECT_EQ(l.callOnLoadScript(), c.plays) << c.respawn;
        EXPECT_EQ(script->actions - before, c.plays ? 1 : 0) << c.respawn;
        EXPECT_FALSE(l.callOnLoadScript()) << c.respawn;
        EXPECT_EQ(script->actions - before, c.plays ? 1 : 0) << c.respawn;
        // The level is a local of this pass, so the world must let go of it before it is
        // destroyed.
        world->level = nullptr;
    }
}

} // namespace
