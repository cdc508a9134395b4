// The walkers (the companion without her rifle, her dad) on small physics scenes with a way
// graph: a route handed by alias, walked to its end; a hand-over at the last point; standing
// where the route cannot start; their brain's two rules; damage and vanishing.
#include "CompanionFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/NpcAI.h"
#include "game/ai/State.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicNpc.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets walkers on the floor among named way points and follows them through their route, their
// clip and their brain's state. Each test lays its points and calls bind() before a route is asked
// for, since a route is found over the points known by then.
class WalkerTest : public CompanionTest {
protected:
    // The alias is given before the five frames run, so a route remembered for that alias is
    // already taken up when the walker is returned. An empty alias leaves it nameless.
    BasicNpc* walker(uint32_t variety, double x, const std::string& alias) {
        BasicNpc* n = BasicNpc::make(variety, x, FLOOR - 34);
        if (!alias.empty()) n->setAlias(alias);
        frame(5);
        return n;
    }
    std::vector<BasicNpc*> walkers() const { return inWorld<BasicNpc>(); }
    static double dist(const BasicObject* o, const WayPoint* p) { return std::hypot(o->x - p->x, o->y - p->y); }
};

TEST_F(WalkerTest, a_walker_handed_a_route_by_alias_walks_it_and_stands_at_its_end) {
    for (int i = 0; i < 5; ++i) {
        std::string name = "w";
        name += std::to_string(i);
        // Five points 100 px apart, w0 at x = 100 to w4 at x = 500.
        point(name, 100 + 100.0 * i);
    }
    bind();
    BasicNpc* dad = walker(BasicNpc::DAD, 100, "dad");
    EXPECT_EQ(dad->currentAnimationName(), "stand2");
    world->objects->setWayPointForNPC("dad", "w4", "cutScene");
    // All five points: the route includes w0, where he already stands.
    EXPECT_EQ(dad->way.route().size(), 5u);
    const WayPoint* end = world->wayController->getWayPointWithAlias("w4");
    bool walked = false;
    // Gives up after 35 * 30 = 1050 frames, so a result equal to that limit means that he never
    // arrived.
    const int n = runUntil(
        [&] {
            // Remembered across frames, because by the time he arrives the walking clip may
            // already have ended.
            walked = walked || dad->currentAnimationName() == "move2";
            return dist(dad, end) <= WayPointBot::REACH;
        },
        35 * 30);
    ASSERT_LT(n, 35 * 30) << "he is at " << dad->x;
    EXPECT_TRUE(walked);
    frame(35 * 3);
    EXPECT_EQ(dad->brain->state, State::STAND) << "the route is over";
    // He may drift a little past the point where the route ended, hence 10 px more than the reach.
    EXPECT_LE(dist(dad, end), WayPointBot::REACH + 10);
    // A trigger at the end of his road takes him away.
    world->objects->callSpecialAbility("dad", "trigger");
    // Gone at once, with no frame in between, unlike a walker that was hit.
    EXPECT_FALSE(dad->exists);
    EXPECT_TRUE(walkers().empty());
    EXPECT_EQ(world->objects->getObject("dad"), nullptr);
}

TEST_F(WalkerTest, a_walker_made_under_a_remembered_alias_takes_up_its_route) {
    point("a", 100);
    point("b", 200);
    point("c", 300);
    bind();
    world->objects->setWayPointForNPC("finaNpc", "c", "cutScene"); // nobody bears it yet
    BasicNpc* f = walker(BasicNpc::FINA, 100, "finaNpc");
    EXPECT_EQ(f->way.targetAlias(), "c");
    EXPECT_EQ(f->currentAnimationName(), "stand1");
    // 270 is 30 px short of c. Getting that far from 100 means passing b, so the route was really
    // walked and not just stored.
    const int n = runUntil([&] { return f->x > 270; }, 35 * 20);
    EXPECT_LT(n, 35 * 20);
}

TEST_F(WalkerTest, two_walkers_of_one_alias_both_take_every_route) {
    point("a", 100);
    point("b", 200);
    point("c", 300);
    bind();
    BasicNpc* one = walker(BasicNpc::FINA, 100, "pair");
    BasicNpc* two = walker(BasicNpc::DAD, 110, "pair");
    world->objects->setWayPointForNPC("pair", "c", "trigger");
    EXPECT_EQ(one->way.targetAlias(), "c");
    EXPECT_EQ(two->way.targetAlias(), "c");
}

TEST_F(WalkerTest, a_walker_nearest_its_own_target_finds_no_route_and_stands) {
    point("a", 100);
    point("b", 200);
    bind();
    BasicNpc* n = walker(BasicNpc::FINA, 190, "w");
    // From x = 190 the nearest point is b, 10 px away, against 90 px to a. Start and target are
    // then the same point and there is nothing to walk.
    n->setWayPoint("b");
    EXPECT_TRUE(n->way.route().empty());
    frame(35 * 4);
    EXPECT_EQ(n->brain->state, State::STAND);
    EXPECT_NEAR(n->x, 190, 5);
}

TEST_F(WalkerTest, its_brain_walks_on_walk_and_stops_on_stand_only) {
    BasicNpc* n = walker(BasicNpc::FINA, 100, "");
    // The using declarations take over the constructors and make selectNewSchedule callable from
    // the test.
    struct Open : NpcAI {
        using NpcAI::NpcAI;
        using NpcAI::selectNewSchedule;
    };
    // A second brain on the same walker, driven by hand, so the walker's own brain and its
    // conditions are left alone.
    Open ai(n);
    struct Case {
        const char* from;
        std::vector<uint32_t> conditions;
        const char* chosen; // "" = the ended schedule again
    } cases[] = {{"stand", {Condition::WALK}, "walk"},
                 {"stand", {Condition::STAND, Condition::OBSTACLE}, ""},
                 {"walk", {Condition::STAND}, "stand"},
                 {"walk", {Condition::WALK, Condition::OBSTACLE}, ""}};
    for (const Case& k : cases) {
        ai.setSchedule(k.from);
        const BasicSchedule* before = ai.schedule();
        // Conditions add up, so those of the previous case must go before this one's are set.
        ai.conditions.clear();
        for (uint32_t c : k.conditions)
            ai.conditions.add(c);
        ai.selectNewSchedule();
        // For "" the first character is 0, and the schedule must still be the one set above;
        // otherwise it must be the one stored under the chosen name. Pointers are compared, so a
        // new schedule of the same kind would not pass.
        EXPECT_EQ(ai.schedule(), *k.chosen ? ai.schedules.at(k.chosen).get() : before) << k.from;
    }
}

TEST_F(WalkerTest, hits_kill_it_and_it_vanishes_at_its_next_update_leaving_nothing) {
    struct Case {
        const char* how;
    } cases[] = {{"bullet"}, {"blow"}, {"truck"}, {"special"}};
    for (const Case& k : cases) {
        BasicNpc* n = walker(BasicNpc::DAD, 100, "dad");
        // With a health of 1, the bullet's damage of 1 and the blow's power of 1 are both just
        // enough.
        ASSERT_DOUBLE_EQ(n->health, 1) << "no difficulty scaling";
        const std::string how = k.how;
        if (how == "bullet") {
            BasicBullet* b = BasicBullet::make(BasicBullet::AK47, 0, 0, 0, 1, 40, true);
            b->setDamage(1);
            n->bulletCollision(b, VorPoint(n->x, n->y));
        } else if (how == "blow") {
            n->blow(VorPoint(1, 0), VorPoint(n->x, n->y), 1);
        } else if (how == "truck") {
            // The contact is filled in by hand, so only its velocity decides: 150 px/s leaves the
            // walker alive and 250 kills it. The limit lies somewhere between.
            Target* truck = target(Kind::TRUCK, Kind::GROUP_BREAKABLE, 140, FLOOR - 20);
            VorContact c;
            c.collider = truck;
            c.collidee = n;
            c.velocity = VorVector(-150, 0);
            n->addContact(c);
            EXPECT_FALSE(n->dead) << "150 px/s is harmless";
            c.velocity = VorVector(-250, 0);
            n->addContact(c);
            truck->kill();
        } else {
            world->objects->callSpecialAbility("dad");
        }
        // The special ability is judged only by its result after the frame; the state in between
        // is not laid down here.
        if (how != "special") {
            EXPECT_TRUE(n->dead) << how;
            EXPECT_TRUE(n->exists) << how << ": removed only by its next update";
        }
        frame();
        EXPECT_FALSE(n->exists) << how;
        EXPECT_TRUE(walkers().empty()) << how;
        // The alias must be free again, as the next case makes a new walker under the same name.
        EXPECT_EQ(world->objects->getObject("dad"), nullptr) << how;
    }
}

TEST_F(WalkerTest, with_health_999_contacts_do_no_harm_but_bullets_still_do) {
    BasicNpc* n = walker(BasicNpc::FINA, 100, "");
    n->health = 999;
    Target* truck = target(Kind::TRUCK, Kind::GROUP_BREAKABLE, 140, FLOOR - 20);
    VorContact c;
    c.collider = truck;
    c.collidee = n;
    // Twenty times the speed that kills a walker of ordinary health in the test above.
    c.velocity = VorVector(-5000, 0);
    n->addContact(c);
    EXPECT_FALSE(n->dead);
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, 0, 0, 0, 1, 40, true);
    b->setDamage(0.5);
    n->bulletCollision(b, VorPoint(n->x, n->y));
    // The bullet's 0.5 is taken off as usual, 999 - 0.5, so the value guards against contacts and
    // not against every harm.
    EXPECT_DOUBLE_EQ(n->health, 998.5);
}

} // namespace
