/*
 * Checks how way points link up by distance and how routes are found across those links. The
 * fixture registers points by address, init() binds them so that they fill their links from the
 * registry, and findWay() then searches those links. The search starts at the goal and follows
 * links towards the start, yet the route is listed from start to goal. Tests that need links from
 * distances must call init() after adding their points.
 */
#include "game/controllers/WayController.h"

#include "game/objects/WayPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A way point that binds as placed points do: once, from the registry's neighbourhood.
class TestWayPoint : public WayPoint {
public:
    WayController* registry = nullptr;
    bool bound = false;
    int destroys = 0;
    void bind() override {
        // The neighbourhood call appends to the list it is given, so a second bind without this
        // guard would enter the same links twice.
        if (bound) return;
        bound = true;
        registry->getWayNeighborhood(this, links);
    }
    void destroy() override {
        links.clear();
        ++destroys;
    }
};

class WayControllerTest : public ::testing::Test {
protected:
    WayController ways{nullptr};
    std::vector<std::unique_ptr<TestWayPoint>> points;

    // The fixture owns the points, while the registry gets a raw address. Holding them by
    // unique_ptr keeps those addresses valid when the vector grows.
    TestWayPoint* add(double x, double y, double radius = 120, const std::string& alias = "") {
        auto p = std::make_unique<TestWayPoint>();
        p->x = x;
        p->y = y;
        p->linkRadius = radius;
        p->alias = alias;
        // bind() reads this pointer, so it has to be set before init() runs.
        p->registry = &ways;
        ways.addWayPoint(p.get());
        points.push_back(std::move(p));
        return points.back().get();
    }
};

TEST_F(WayControllerTest, ThreePointsInARowMakeOneRouteThroughTheMiddle) {
    TestWayPoint* a = add(0, 0);
    TestWayPoint* b = add(100, 0);
    TestWayPoint* c = add(200, 0);
    ways.init();
    EXPECT_EQ(a->links, std::vector<WayPoint*>{b});
    EXPECT_EQ(b->links, (std::vector<WayPoint*>{a, c}));
    std::vector<WayPoint*> route;
    EXPECT_TRUE(ways.findWay(a, c, route));
    EXPECT_EQ(route, (std::vector<WayPoint*>{a, b, c}));
    route.clear();
    EXPECT_TRUE(ways.findWay(c, a, route));
    EXPECT_EQ(route, (std::vector<WayPoint*>{c, b, a}));
}

TEST_F(WayControllerTest, LinksAreDirectedAndTheSearchFollowsThemFromTheGoal) {
    // The points are 200 apart: within the 300 of a, beyond the 120 of b. The radius of the point
    // that asks decides, so a links to b but not the reverse.
    TestWayPoint* a = add(0, 0, 300);
    TestWayPoint* b = add(200, 0, 120);
    ways.init();
    EXPECT_EQ(a->links, std::vector<WayPoint*>{b});
    EXPECT_TRUE(b->links.empty());
    std::vector<WayPoint*> route;
    // The goal a lists b, so the search reaches the start in one step. With b as the goal there is
    // no link to follow.
    EXPECT_TRUE(ways.findWay(b, a, route));
    EXPECT_EQ(route, (std::vector<WayPoint*>{b, a}));
    std::vector<WayPoint*> none;
    EXPECT_FALSE(ways.findWay(a, b, none));
    EXPECT_TRUE(none.empty());
}

TEST_F(WayControllerTest, NoRouteLeavesTheListAsItWas) {
    TestWayPoint* a = add(0, 0);
    TestWayPoint* b = add(100, 0);
    TestWayPoint* far1 = add(1000, 0);
    TestWayPoint* far2 = add(1100, 0);
    ways.init();
    std::vector<WayPoint*> route{b}; // the caller's own entry stays
    EXPECT_FALSE(ways.findWay(a, far2, route));
    EXPECT_EQ(route, std::vector<WayPoint*>{b});
    // A found route is appended behind what the list already holds, so callers that reuse a list
    // must clear it first.
    EXPECT_TRUE(ways.findWay(far1, far2, route));
    EXPECT_EQ(route, (std::vector<WayPoint*>{b, far1, far2}));
}

TEST_F(WayControllerTest, APointIsNoRouteToItselfEvenInsideALoop) {
    TestWayPoint* a = add(0, 0);
    add(100, 0);
    // About 94 pixels from both others, so all three points link to each other and a loop back to
    // the first exists.
    add(50, 80);
    ways.init();
    std::vector<WayPoint*> route;
    EXPECT_FALSE(ways.findWay(a, a, route));
    EXPECT_TRUE(route.empty());
}

TEST_F(WayControllerTest, TheFewestStepsWinAndTiesGoToTheFirstLinkOfTheGoalSide) {
    // Two routes of two steps: s - u - g and s - v - g.
    TestWayPoint* s = add(0, 0, 150);
    TestWayPoint* u = add(100, -50, 150);
    add(100, 50, 150);
    TestWayPoint* g = add(200, 0, 150);
    ways.init();
    std::vector<WayPoint*> route;
    ASSERT_TRUE(ways.findWay(s, g, route));
    // The goal lists u before v (registration order), so u is reached first.
    EXPECT_EQ(route, (std::vector<WayPoint*>{s, u, g}));
    // Distances do not matter: a direct link, however long, is one step.
    g->links.push_back(s);
    s->links.push_back(g);
    route.clear();
    ASSERT_TRUE(ways.findWay(s, g, route));
    EXPECT_EQ(route, (std::vector<WayPoint*>{s, g}));
}

TEST_F(WayControllerTest, UnregisteredPointsFindNothing) {
    TestWayPoint* a = add(0, 0);
    TestWayPoint stranger;
    stranger.links.push_back(a);
    a->links.push_back(&stranger); // a link to a point outside the registry is skipped
    std::vector<WayPoint*> route;
    // Here the goal is registered and does list the start, but the start is unknown to the
    // registry. The next call swaps the roles, and the one after passes a null start.
    EXPECT_FALSE(ways.findWay(&stranger, a, route));
    EXPECT_FALSE(ways.findWay(a, &stranger, route));
    EXPECT_FALSE(ways.findWay(nullptr, a, route));
    EXPECT_TRUE(route.empty());
}

TEST_F(WayControllerTest, NeighbourhoodLeavesOutThePointItselfAndOneExactlyAtTheRadius) {
    TestWayPoint* a = add(0, 0);
    add(120, 0);                      // at the radius: out
    TestWayPoint* in = add(0, 119.5); // inside
    add(0, 0);                        // a second point on the same spot: in
    std::vector<WayPoint*> list = ways.getWayNeighborhood(a);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], in);
    // Points are told apart by identity, not position, so a twin at distance 0 still counts as a
    // neighbour.
    EXPECT_EQ(list[1], points[3].get());
    std::vector<WayPoint*> given{a};
    // The overload returns the caller's own list with the two neighbours added to the one entry
    // already there.
    EXPECT_EQ(&ways.getWayNeighborhood(a, given), &given);
    EXPECT_EQ(given.size(), 3u);
}

TEST_F(WayControllerTest, BindingTwiceKeepsTheFirstLinks) {
    TestWayPoint* a = add(0, 0);
    add(100, 0);
    ways.init();
    ways.init();
    // The registry calls bind() again on a second init(); the guard in the test's point keeps the
    // count at one.
    EXPECT_EQ(a->links.size(), 1u);
}

TEST_F(WayControllerTest, NearestPointAndAliases) {
    EXPECT_EQ(ways.findCurrentPoint(0, 0), nullptr);
    TestWayPoint* a = add(0, 0, 120, "w1");
    TestWayPoint* b = add(300, 0, 120, "w2");
    add(600, 0, 120, "w2");
    // No radius limits this search: both points are over 500 pixels away, and 140 against 160
    // across decides for a.
    EXPECT_EQ(ways.findCurrentPoint(140, 500), a);
    EXPECT_EQ(ways.findCurrentPoint(160, -500), b);
    // Two points share this alias, and the one registered first is returned.
    EXPECT_EQ(ways.getWayPointWithAlias("w2"), b);
    EXPECT_EQ(ways.getWayPointWithAlias("w3"), nullptr);
}

TEST_F(WayControllerTest, ClearEmptiesLinksAndForgetsEveryPoint) {
    TestWayPoint* a = add(0, 0, 120, "w1");
    add(100, 0, 120, "w2");
    ways.init();
    ways.clear();
    EXPECT_TRUE(a->links.empty());
    // The registry calls destroy() on its points but does not free them, so the point can still be
    // read here.
    EXPECT_EQ(a->destroys, 1);
    EXPECT_EQ(ways.findCurrentPoint(0, 0), nullptr);
    EXPECT_EQ(ways.getWayPointWithAlias("w1"), nullptr);
    EXPECT_EQ(ways.getWayPointWithAlias("w2"), nullptr);
    EXPECT_TRUE(ways.wayPoints().empty());
}

} // namespace
