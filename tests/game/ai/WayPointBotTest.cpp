// Route following over a way graph, on a body without physics that is moved by hand: the
// plan, reaching (inclusive 30 px, skipping to the nearer point), the point actions, holds,
// hand-overs to the next way point, re-planning and the move words.
#include "../WorldFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/WayPointBot.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/WayController.h"
#include "game/core/Kind.h"
#include "game/interfaces/IBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/WayPoint.h"
#include "vorrel/VorCondition.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A bot body: a character of the player's side that only follows routes.
class RouteBody : public BasicEnemy, public IBot {
public:
    // The group for bot, foe and crate alike; the crate's test overwrites it afterwards.
    RouteBody() { group = Kind::GROUP_PLAYER; }
    WayPointBot way{this};
    void setWayPoint(const std::string& alias) override { way.setWayPoint(alias); }
    // The body already carries the new alias when resumeRoute runs. A route remembered for that
    // alias is planned at once from where the body stands, so place the body before naming it.
    void setAlias(const std::string& value) override {
        BasicEnemy::setAlias(value);
        way.resumeRoute(value);
    }
    // Writes the coordinates directly, so a test can move the body without passing the points in
    // between.
    void at(double px, double py) {
        x = px;
        y = py;
    }
};

// An object of the registry that counts the calls of its action.
class ActionCounter : public IActiveObject {
public:
    explicit ActionCounter(std::string a) : _a(std::move(a)) {}
    int calls = 0;
    void update() override {}
    // Counts the call and drops the callback without running it.
    void action(Callback) override { ++calls; }
    void changeState() override {}
    // Far away from the few hundred pixels that the tests use, and paired with a distance of -1,
    // so the counter is found by its alias and not by nearness.
    VorPoint getActionPoint() override { return VorPoint(-100000, -100000); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _a; }
    void setAlias(const std::string& v) override { _a = v; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _a;
};

// Drives the route rules by hand instead of through a brain: points are made, bind() links them,
// the bot is placed and given a destination, and then think(), isPointReached() and nextWayPoint()
// are called in the order that a test needs. No engine frame runs here, so nothing moves or thinks
// between those calls.
class WayPointBotTest : public WorldTest {
protected:
    // The base goes first because it makes the world that point(), bind() and counter() work on.
    // The fixture owns the wheel and the bot holds a bare pointer to it.
    void SetUp() override {
        WorldTest::SetUp();
        wheel = std::make_unique<EnemyWheel>();
        bot.wheel = wheel.get();
    }
    void TearDown() override {
        // The bot is a member and outlives this call, so its pointer is cleared before the wheel
        // is destroyed.
        bot.wheel = nullptr;
        wheel.reset();
        WorldTest::TearDown();
    }

    WayPoint* point(const std::string& alias, double px, double py = 0) { return WayPoint::make(alias, px, py); }
    // Six points 100 px apart from x = 0 along y = 0, "p0" to "p5".
    std::vector<WayPoint*> row(int n = 6) {
        std::vector<WayPoint*> out;
        for (int i = 0; i < n; ++i) {
            std::string name = "p";
            name += std::to_string(i);
            out.push_back(point(name, 100.0 * i));
        }
        return out;
    }
    // Call it once the points and their link radii are set, and before a destination is given,
    // since plans run over the links.
    void bind() { world->wayController->init(); }
    ActionCounter* counter(const std::string& alias) {
        counters.push_back(std::make_unique<ActionCounter>(alias));
        // The registry gets a raw pointer while the vector keeps ownership. The counter therefore
        // lives until the fixture is destroyed, after TearDown has dropped the world.
        world->objects->add(counters.back().get());
        return counters.back().get();
    }
    // One think of the route rules with ground under the wheel (or not).
    VorCondition think(bool ground = true, bool alerted = false, const BasicObject* target = nullptr) {
        VorCondition c;
        wheel->numContacts = ground ? 1 : 0;
        bot.way.replan(alerted, target);
        // The hold is lowered before the walk conditions are gathered, so the think that uses up
        // the last of it can already walk.
        bot.way.holdDown();
        bot.way.walkConditions(c);
        return c;
    }

    RouteBody bot;
    std::unique_ptr<EnemyWheel> wheel;
    std::vector<std::unique_ptr<ActionCounter>> counters;
};

TEST_F(WayPointBotTest, plans_the_fewest_steps_over_six_points_and_heads_for_the_second) {
    std::vector<WayPoint*> p = row();
    // It lies 94 px from both p2 and p3, but going over it takes two steps where the direct link
    // takes one.
    WayPoint* side = point("side", 250, -80); // linked to p2 and p3, never a shortcut
    bind();
    // Nearest to p0, so the route starts there, and facing left, so the turn to the right checked
    // below comes from the plan.
    bot.at(-10, 0);
    bot.setDir(BasicEnemy::DIR_LEFT);
    bot.way.setWayPoint("p5");
    EXPECT_EQ(bot.way.route(), p);
    EXPECT_EQ(bot.way.wayIndex(), 1);
    EXPECT_EQ(bot.way.wayPoint(), p[1]);
    EXPECT_DOUBLE_EQ(bot.way.updateWayInterval(), WayPointBot::REPLAN);
    EXPECT_EQ(bot.dir(), BasicEnemy::DIR_RIGHT);
    (void)side;
}

TEST_F(WayPointBotTest, walks_the_route_to_its_end_one_reach_at_a_time) {
    std::vector<WayPoint*> p = row();
    bind();
    bot.at(0, 0);
    bot.way.setWayPoint("p5");
    std::vector<WayPoint*> goals;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(bot.way.wayPoint(), p[size_t(i)]);
        // 60 px short of the goal is also 40 px past the previous point, outside the 30 px reach
        // of both.
        bot.at(100.0 * i - 60, 0);
        EXPECT_FALSE(bot.way.isPointReached()) << "60 px short of p" << i;
        bot.at(100.0 * i - 25, 0);
        EXPECT_TRUE(bot.way.isPointReached());
        // Reaching clears the goal but keeps the index; nextWayPoint() then takes the point at the
        // index plus one.
        EXPECT_EQ(bot.way.wayPoint(), nullptr);
        bot.way.nextWayPoint();
    }
    EXPECT_EQ(bot.way.wayPoint(), nullptr) << "past the end of the route there is no goal";
    EXPECT_TRUE(bot.way.isPointReached()) << "no goal counts as reached";
}

TEST_F(WayPointBotTest, reach_is_inclusive_at_30_pixels) {
    row(3);
    bind();
    // Offsets of 18 and 24 give a distance of exactly 30 and count. 22 and 22 give 31.1 and do
    // not, though each is below 30, so the reach is a circle and not a square.
    struct Case {
        double dx, dy;
        bool reached;
    } cases[] = {{30, 0, true}, {0, -30, true}, {18, 24, true}, {30.01, 0, false}, {22, 22, false}};
    for (const Case& k : cases) {
        bot.at(0, 0);
        // The destination is p2, but the goal is p1 at x = 100, from which the offsets are taken.
        // Planning anew in each round restores the goal that a reached case clears.
        bot.way.setWayPoint("p2");
        bot.at(100 + k.dx, k.dy);
        EXPECT_EQ(bot.way.isPointReached(), k.reached) << k.dx << "," << k.dy;
    }
}

TEST_F(WayPointBotTest, skips_to_the_nearer_of_two_points_in_reach_and_runs_only_the_goals_action) {
    // With links of 110 px the route from a to d runs a, b, c, d; b and c lie 25 px apart.
    WayPoint* a = point("a", 0);
    WayPoint* b = point("b", 100);
    WayPoint* c = point("c", 125);
    WayPoint* d = point("d", 220);
    // a to c is 125 px and b to d 120 px, both beyond 110, so neither b nor c can be left out. The
    // links used measure 100, 25 and 95 px.
    for (WayPoint* w : {a, b, c, d})
        w->linkRadius = 110;
    b->actionAlias = "onB";
    c->actionAlias = "onC";
    bind();
    // Registered after bind(), so linking the points cannot have looked the objects up; the alias
    // is resolved later.
    ActionCounter* onB = counter("onB");
    ActionCounter* onC = counter("onC");
    bot.at(-5, 0);
    bot.way.setWayPoint("d");
    ASSERT_EQ(bot.way.route(), (std::vector<WayPoint*>{a, b, c, d}));
    ASSERT_EQ(bot.way.wayPoint(), b);
    bot.at(115, 0); // b 15 px away, c 10 px
    EXPECT_TRUE(bot.way.isPointReached());
    EXPECT_EQ(bot.way.wayIndex(), 2) << "the nearer of the two reached points gives the index";
    EXPECT_EQ(onB->calls, 1) << "the goal's action runs";
    EXPECT_EQ(onC->calls, 0) << "the skipped point's never does";
    bot.way.nextWayPoint();
    EXPECT_EQ(bot.way.wayPoint(), d);
}

TEST_F(WayPointBotTest, a_hold_stops_walk_conditions_for_about_twice_its_time) {
    std::vector<WayPoint*> p = row(3);
    p[1]->holdTime = 1.5;
    bind();
    bot.at(0, 0);
    bot.way.setWayPoint("p2");
    EXPECT_TRUE(think().contains(Condition::WALK));
    bot.at(100, 0);
    ASSERT_TRUE(bot.way.isPointReached());
    // Reaching the point copies its hold to the bot. Walking toward it, as in the think above, was
    // not held up.
    EXPECT_DOUBLE_EQ(bot.way.holdTime, 1.5);
    bot.way.nextWayPoint();
    ASSERT_EQ(bot.way.wayPoint(), p[2]);
    int thinks = 0;
    // Each think takes 2/70 off the hold, so 1.5 is used up in the 53rd and the loop counts 52
    // without a walk: 52 x 2/35 is 2.97 s. The cap of 1000 ends the loop if the hold does not run
    // out.
    while (!think().contains(Condition::WALK) && thinks < 1000)
        ++thinks;
    // One think per 0.05 s or more of world time (every second frame at 35 frames a second):
    // 1.5 of countdown falls by 2 x 1/70 per think.
    const double seconds = thinks * 2.0 / 35;
    EXPECT_NEAR(seconds, 3.0, 0.06);
}

TEST_F(WayPointBotTest, the_next_way_point_of_a_reached_goal_hands_the_bot_a_new_route) {
    // p0..p3 in a row; p1 sends the bot on to "far", a second row beyond p3.
    std::vector<WayPoint*> p = row(4);
    WayPoint* q1 = point("q1", 400);
    WayPoint* q2 = point("far", 500);
    p[1]->nextWayPoint = "far";
    bind();
    // Named before the goal is reached, because the new destination is stored in the registry
    // under this alias.
    bot.setAlias("fina");
    bot.at(0, 0);
    bot.way.setWayPoint("p1");
    ASSERT_EQ(bot.way.route().size(), 2u);
    // Within reach of p1 and also nearest to it, so the new route starts at p1 and not at p0.
    bot.at(95, 0);
    ASSERT_TRUE(bot.way.isPointReached());
    EXPECT_EQ(bot.way.targetAlias(), "far");
    EXPECT_EQ(bot.way.route(), (std::vector<WayPoint*>{p[1], p[2], p[3], q1, q2}));
    EXPECT_EQ(world->objects->getWayPointForNPC("fina"), "far");
    EXPECT_EQ(bot.way.wayIndex(), 1) << "the index of the scanned route";
    // p1 had index 1 in the old route, and that index is kept. One more is index 2 of the new
    // route, which is p3, so p2 is passed over.
    bot.way.nextWayPoint();
    EXPECT_EQ(bot.way.wayPoint(), p[3]) << "the new route's point at the old index plus one";
}

TEST_F(WayPointBotTest, a_bot_without_an_alias_is_not_handed_on) {
    std::vector<WayPoint*> p = row(4);
    p[1]->nextWayPoint = "p3";
    bind();
    bot.at(0, 0);
    // setAlias() is not called in this test, so there is no name to store a new destination under,
    // and reaching p1 leaves the old one standing.
    bot.way.setWayPoint("p1");
    bot.at(100, 0);
    ASSERT_TRUE(bot.way.isPointReached());
    EXPECT_EQ(bot.way.targetAlias(), "p1");
}

TEST_F(WayPointBotTest, sent_to_its_nearest_point_it_finds_no_route_and_never_replans) {
    row(3);
    bind();
    bot.at(95, 0); // nearest to p1
    // Start and destination are the same point here, which yields an empty route and not a route
    // of one point.
    bot.way.setWayPoint("p1");
    EXPECT_TRUE(bot.way.route().empty());
    EXPECT_EQ(bot.way.wayPoint(), nullptr);
    // Now nearest to p0, from where p1 could be planned, so a re-plan during the 40 thinks would
    // show up as a goal.
    bot.at(-10, 0);
    for (int i = 0; i < 40; ++i)
        think();
    EXPECT_EQ(bot.way.wayPoint(), nullptr) << "no route was ever found, so no re-plan runs";
}

TEST_F(WayPointBotTest, a_failed_replan_keeps_the_goal_and_retries_every_think) {
    std::vector<WayPoint*> p = row(3);
    bind();
    bot.at(0, 0);
    bot.way.setWayPoint("p2");
    ASSERT_EQ(bot.way.wayPoint(), p[1]);
    bot.at(190, 0); // nearest to p2 now: the re-plan finds nothing
    for (int i = 0; i < 12; ++i)
        think();
    EXPECT_TRUE(bot.way.route().empty());
    EXPECT_EQ(bot.way.wayPoint(), p[1]) << "the goal stays";
    // A failed plan does not renew the interval. It stays used up, which is why a single think is
    // enough once the bot is back at p0.
    EXPECT_LE(bot.way.updateWayInterval(), 0);
    bot.at(0, 0);
    think();
    EXPECT_EQ(bot.way.route().size(), 3u) << "the next think plans again";
}

TEST_F(WayPointBotTest, a_null_destination_stops_replanning_but_keeps_the_route) {
    std::vector<WayPoint*> p = row(4);
    bind();
    bot.at(0, 0);
    bot.way.setWayPoint("p3");
    bot.way.setWayPoint("null");
    // Standing at p3, a re-plan toward p3 would find nothing and empty the route. The four points
    // still there show that none ran.
    bot.at(300, 0);
    for (int i = 0; i < 20; ++i)
        think();
    EXPECT_EQ(bot.way.route().size(), 4u);
    EXPECT_EQ(bot.way.wayPoint(), p[1]);
}

TEST_F(WayPointBotTest, while_alerted_it_replans_toward_the_point_nearest_its_target) {
    std::vector<WayPoint*> p = row(6);
    bind();
    // Nearest to p2, so the first route runs from p2 to p5, away from the foe that stands near p0.
    bot.at(210, 0);
    bot.way.setWayPoint("p5");
    RouteBody foe;
    foe.at(10, 0);
    // The old route stays until its interval has run out, so the loop thinks until the end point
    // changes, at most 20 times.
    for (int i = 0; i < 20 && bot.way.route().back() != p[0]; ++i)
        think(true, true, &foe);
    EXPECT_EQ(bot.way.route(), (std::vector<WayPoint*>{p[2], p[1], p[0]}));
    EXPECT_EQ(bot.dir(), BasicEnemy::DIR_LEFT);
    // No accepted target: the plan falls back to the destination.
    for (int i = 0; i < 20 && bot.way.route().back() != p[5]; ++i)
        think(true, true, nullptr);
    EXPECT_EQ(bot.way.route().back(), p[5]);
}

TEST_F(WayPointBotTest, move_words_of_the_goal_follow_the_direction_and_jumps_are_limited_in_the_air) {
    std::vector<WayPoint*> p = row(3);
    p[1]->applyRightProp("jump,walk,break");
    p[1]->applyLeftProp("walk");
    bind();
    bot.at(0, 0);
    bot.way.setWayPoint("p2");
    VorCondition c = think();
    EXPECT_TRUE(c.contains(Condition::JUMP));
    EXPECT_TRUE(c.contains(Condition::SPECIAL_WALK));
    EXPECT_FALSE(c.contains(Condition::CAN_BREAK)) << "break only comes with a breakable object";
    EXPECT_TRUE(bot.way.walkMode);
    // Set by hand because no jump is carried out here; it stands for the jumps made since the
    // ground was last touched.
    bot.way.jumpCount = 1;
    c = think(false);
    EXPECT_TRUE(c.contains(Condition::JUMP)) << "a second jump in the air";
    EXPECT_FALSE(c.contains(Condition::WALK));
    bot.way.jumpCount = 2;
    c = think(false);
    EXPECT_FALSE(c.contains(Condition::JUMP)) << "no third";
    c = think(true);
    EXPECT_EQ(bot.way.jumpCount, 0) << "ground under the wheel with a goal";
    // Facing left toward p1 (the bot past it): the left words.
    bot.at(150, 0);
    // walkConditions() is called alone, since think() would re-plan first and could change the
    // direction or the goal. The condition is a fresh one, so codes from the earlier thinks cannot
    // show up in it.
    bot.setDir(BasicEnemy::DIR_LEFT);
    VorCondition left;
    bot.way.walkConditions(left);
    EXPECT_FALSE(left.contains(Condition::JUMP));
    EXPECT_TRUE(left.contains(Condition::SPECIAL_WALK));
}

TEST_F(WayPointBotTest, a_breakable_object_in_reach_adds_every_word_and_becomes_the_target) {
    std::vector<WayPoint*> p = row(3);
    p[1]->applyRightProp("break,jump");
    bind();
    bot.at(0, 0);
    bot.way.setWayPoint("p2");
    RouteBody crate;
    crate.group = Kind::GROUP_BREAKABLE;
    crate.at(40, 0);
    VorCondition c;
    // The crate is 40 px away, inside its attack distance of 65, and the bot faces right, so p1's
    // right words are the ones added.
    EXPECT_TRUE(bot.way.breakable(&crate, c));
    EXPECT_TRUE(c.contains(Condition::CAN_BREAK));
    EXPECT_TRUE(c.contains(Condition::JUMP));
    EXPECT_EQ(bot.targetToAttack, &crate);
    crate.at(70, 0); // beyond its attack distance of 65
    VorCondition far;
    EXPECT_FALSE(bot.way.breakable(&crate, far));
    // Back in reach, so that the group alone decides the refusal.
    crate.at(40, 0);
    crate.group = Kind::GROUP_ZOMBIE;
    EXPECT_FALSE(bot.way.breakable(&crate, far));
}

TEST_F(WayPointBotTest, a_body_given_a_known_alias_resumes_the_route_remembered_for_it) {
    std::vector<WayPoint*> p = row(4);
    bind();
    world->objects->setWayPointForNPC("fina", "p3", "cutScene");
    // Placed before it is named: the plan starts at the nearest point, p0, and so has all four
    // points up to p3.
    bot.at(0, 0);
    bot.setAlias("fina");
    EXPECT_EQ(bot.way.targetAlias(), "p3");
    EXPECT_EQ(bot.way.route().size(), 4u);
}

} // namespace
