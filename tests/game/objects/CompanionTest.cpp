// The companion on small physics scenes with a way graph: walking a route with its point
// action, hand-over and hold; her fire test and bursts; the damage rules; her death into the
// ragdoll, her revival by the action key and the game over when nobody revives her.
#include "CompanionFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/FinaAI.h"
#include "game/ai/FinaFire.h"
#include "game/ai/State.h"
#include "game/gui/BigBar.h"
#include "game/gui/BossBar.h"
#include "game/gui/HelpPointer.h"
#include "game/gui/StatusBar.h"
#include "game/gui/TextGui.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/Ground.h"
#include "game/objects/PartOf.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// An object of the registry that counts the calls of its action and who made them.
class ActionCounter : public IActiveObject {
public:
    // The counter is found by its alias alone, so the name given here must equal the action alias
    // of the way point under test.
    explicit ActionCounter(std::string a) : _a(std::move(a)) {}
    int calls = 0;
    void update() override {}
    void action(Callback) override { ++calls; }
    void changeState() override {}
    // A place far outside the scene together with a reach of -1 keeps the use key from triggering
    // the counter; a call can then come by alias alone.
    VorPoint getActionPoint() override { return VorPoint(-100000, -100000); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _a; }
    void setAlias(const std::string& v) override { _a = v; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _a;
};

class FinaSceneTest : public CompanionTest {
protected:
    // Six points 100 px apart from x0, "p0" to "p5".
    void row(double x0 = 100) {
        // With the default start the points lie at x 100, 200 and so on up to 600.
        for (int i = 0; i < 6; ++i) {
            std::string name = "p";
            name += std::to_string(i);
            point(name, x0 + 100.0 * i);
        }
    }
    static double dist(const BasicObject* o, const WayPoint* p) { return std::hypot(o->x - p->x, o->y - p->y); }
};

// The route runs from x 100 to 600 and back. The limits of 20 and 30 s are there to end a walk
// that gets stuck, and the messages then tell where she stopped.
TEST_F(FinaSceneTest, walks_a_six_point_route_runs_its_action_and_is_handed_back_by_the_last_point) {
    row();
    WayController& ways = *world->wayController;
    // Actions and next points are set before bind(), which starts the way controller on the
    // finished graph.
    ways.getWayPointWithAlias("p3")->actionAlias = "lamp";
    ways.getWayPointWithAlias("p5")->nextWayPoint = "p0";
    bind();
    ActionCounter lamp("lamp");
    // The registry holds the address of a local object, so it has to be taken out again before the
    // test returns.
    world->objects->add(&lamp);
    EnemyFina* f = fina(100);
    // She is found by the alias that fina() gave her. The route counts the point she stands on,
    // hence six and not five.
    world->objects->setWayPointForNPC("fina", "p5", "cutScene");
    ASSERT_EQ(f->way.route().size(), 6u);
    EXPECT_EQ(f->dir(), BasicEnemy::DIR_RIGHT);
    const WayPoint* p5 = ways.getWayPointWithAlias("p5");
    const WayPoint* p0 = ways.getWayPointWithAlias("p0");
    bool ran = false;
    const int there = runUntil(
        [&] {
            // Remembers that the run animation was seen at any frame of the walk, since she may be
            // doing something else when she arrives.
            ran = ran || f->currentAnimationName() == BasicEnemy::ANIMATION_RUN;
            return dist(f, p5) <= WayPointBot::REACH;
        },
        35 * 20);
    ASSERT_LT(there, 35 * 20) << "she reaches the last point; she is at " << f->x;
    EXPECT_TRUE(ran) << "an ordinary stretch is run";
    EXPECT_EQ(lamp.calls, 1) << "the point's action runs once";
    // Her art looks left, so a negative scale means she faces right.
    EXPECT_LT(f->scale.x, 0) << "facing right on the way out";
    // The last point hands her back to p0.
    const int back = runUntil([&] { return dist(f, p0) <= WayPointBot::REACH; }, 35 * 30);
    EXPECT_LT(back, 35 * 30) << "she walks back; she is at " << f->x;
    EXPECT_EQ(f->way.targetAlias(), "p0");
    EXPECT_EQ(lamp.calls, 2) << "on the way back p3 is a goal again";
    world->objects->remove(&lamp);
}

// A hold of 3 at about half the world clock lasts some 6 s, which is why she must still be at c
// after 5.5 s.
TEST_F(FinaSceneTest, holds_at_a_point_for_about_twice_its_hold_time_before_the_next_route) {
    point("a", 100);
    WayPoint* b = point("b", 200);
    WayPoint* c = point("c", 300);
    c->holdTime = 3;
    c->nextWayPoint = "b"; // a route of two points: the walk ends at c
    bind();
    EnemyFina* f = fina(100);
    f->setWayPoint("c");
    const int there = runUntil([&] { return dist(f, c) <= WayPointBot::REACH; }, 35 * 15);
    ASSERT_LT(there, 35 * 15);
    frame(2);
    // Two frames after arrival nearly all of the 3 is left. The next goal, b, is already set while
    // she is still holding.
    EXPECT_GT(f->way.holdTime, 2.5) << "the hold started at c";
    EXPECT_EQ(f->way.targetAlias(), "b");
    // The hold runs down at about half the world clock: still standing at c after 5.5 s.
    frame(int(35 * 5.5));
    EXPECT_LE(dist(f, c), WayPointBot::REACH + 10) << "still held at c";
    EXPECT_EQ(f->brain->state, State::STAND);
    // Leaves once the hold is over and her stand has ended (at most 2.8 s later).
    const int gone = runUntil([&] { return dist(f, b) <= WayPointBot::REACH; }, 35 * 5);
    EXPECT_LT(gone, 35 * 5) << "she walks on to b; she is at " << f->x;
}

// The property set on b governs the stretch that leads to it from the left. Past b she has to
// change to the run by herself, from speed 6 to speed 14.
TEST_F(FinaSceneTest, a_walk_stretch_marked_walk_is_walked_slowly) {
    point("a", 100);
    WayPoint* b = point("b", 200);
    point("c", 300);
    b->applyRightProp("walk");
    bind();
    EnemyFina* f = fina(100);
    f->setWayPoint("c");
    frame(10);
    EXPECT_EQ(f->currentAnimationName(), BasicEnemy::ANIMATION_MOVE);
    EXPECT_DOUBLE_EQ(f->movementSpeed, 6);
    // The current way point can be null, so it is tested before its alias is read.
    runUntil([&] { return f->way.wayPoint() && f->way.wayPoint()->alias == "c"; }, 35 * 10);
    // The goal changes first; the brain gets a few frames to change the animation and speed after
    // it.
    frame(6);
    EXPECT_EQ(f->currentAnimationName(), BasicEnemy::ANIMATION_RUN);
    EXPECT_DOUBLE_EQ(f->movementSpeed, 14);
}

// --- Fire ---

class FinaFireTest : public CompanionTest {
protected:
    // The zombie is made at the companion's height on the floor and begins with a reset brain.
    EnemyZombie* zombie(double x) {
        EnemyZombie* z = EnemyZombie::make(x, FLOOR - 34, 1);
        z->brain->reset();
        return z;
    }
};

TEST_F(FinaFireTest, the_fire_test_aims_at_a_zombies_head_zone_and_her_bursts_kill_it) {
    EnemyZombie* z = zombie(300);
    ASSERT_NE(z->headTrigger, nullptr);
    frame(3);
    // Made directly and not through fina(), whose five frames would let her look around before the
    // test does.
    EnemyFina* f = EnemyFina::make(100, FLOOR - 34);
    VorCondition c = think(f); // her first look
    ASSERT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_EQ(f->targetToAttack, z);
    EXPECT_TRUE(c.contains(Condition::CAN_FIRE));
    // The arm points at the head zone, not the zombie's centre.
    const VorSprite* arm = f->spriteWeapon();
    // The direction is measured from the arm and not from her centre, because the arm is what
    // turns toward the target.
    const double toHead = std::atan2(z->headTrigger->y - arm->y, z->headTrigger->x - arm->x) * 180 / M_PI;
    // The remainder brings the difference into -180 to 180, so 359.5 and -0.5 count as the same
    // direction.
    EXPECT_NEAR(std::remainder(f->aimAngle() - toHead, 360.0), 0, 1.0);
    EXPECT_LT(arm->scale.x, 0) << "the arm faces right, toward the zombie";
    // Her brain fires bursts of rifle bullets of damage 0.3 at it, resting between them.
    std::vector<double> damages;
    int bursts = 0;
    bool firing = false;
    for (int i = 0; i < 35 * 4; ++i) {
        frame();
        // A bullet in flight is noted again in every frame, which does no harm as the values are
        // just compared; the list stops at 50.
        for (BasicBullet* b : inWorld<BasicBullet>())
            if (b->damage > 0 && damages.size() < 50) damages.push_back(b->damage);
        const bool now = f->brain->state == State::FIRE;
        // Counts the changes into the fire state, so a burst lasting many frames counts once.
        bursts += now && !firing;
        firing = now;
    }
    EXPECT_GE(bursts, 1);
    EXPECT_GE(plays("attack_ak47"), 1);
    EXPECT_FALSE(z->exists) << "her rifle kills the zombie";
    EXPECT_EQ(stats.count(Tracker::KILLS), 0) << "her kills are not the hero's";
    ASSERT_FALSE(damages.empty());
    for (double d : damages)
        EXPECT_DOUBLE_EQ(d, EnemyFina::BULLET_DAMAGE);
}

// The wall stands before the zombie appears, so there is no frame with a clear line between them.
// Both the state and the sound are checked, over 3 s.
TEST_F(FinaFireTest, never_fires_through_a_wall) {
    EnemyFina* f = fina(100);
    Ground::make(Ground::RECT, 200, FLOOR - 60, 20, 120); // a wall between them, taller than both
    zombie(300);
    frame(3);
    int fire = 0;
    for (int i = 0; i < 35 * 3; ++i) {
        frame();
        fire += f->brain->state == State::FIRE;
    }
    EXPECT_EQ(fire, 0);
    EXPECT_EQ(plays("attack_ak47"), 0);
}

// The box carries the zombies' group and stands 150 px away in the open, so its kind is what rules
// it out. With no target at all the answer is false too.
TEST_F(FinaFireTest, a_target_that_is_no_character_never_starts_a_burst) {
    EnemyFina* f = fina(100);
    Target* prop = target(Kind::BOX_SMALL, Kind::GROUP_ZOMBIE, 250, FLOOR - 20);
    f->targetToAttack = prop;
    EXPECT_FALSE(f->isCanFire());
    f->targetToAttack = nullptr;
    EXPECT_FALSE(f->isCanFire());
}

// --- Damage ---

TEST_F(CompanionTest, only_a_vehicle_faster_than_200_px_per_second_kills_her_while_her_health_is_at_most_100) {
    // The speed limit itself is harmless: 200 is survived, 201 kills. A health of 999 withstands
    // even 5000, and a box does not count as a vehicle at 1000.
    struct Case {
        uint32_t kind;
        double speed;
        double health;
        bool dies;
    } cases[] = {{Kind::CAR, 200, 6, false},  {Kind::CAR, 201, 6, true},      {Kind::TRUCK, 250, 6, true},
                 {Kind::TROLLEY, 300, 6, true}, {Kind::TRUCK, 5000, 999, false}, {Kind::BOX_BIG, 1000, 6, false}};
    for (const Case& k : cases) {
        EnemyFina* f = fina(100, "");
        f->health = k.health;
        Target* other = target(k.kind, Kind::GROUP_BREAKABLE, 140, FLOOR - 20);
        VorContact c;
        c.collider = other;
        // The contact is written by hand with the velocity pointing left, from the object at 140
        // toward her at 100, so the speed is exact.
        c.collidee = f;
        c.position = VorPoint(110, FLOOR - 30);
        c.velocity = VorVector(-k.speed, 0);
        f->addContact(c);
        EXPECT_EQ(f->dead, k.dies) << k.kind << " at " << k.speed;
        // Both are removed before the next case, so that neither can touch what is made next.
        other->kill();
        f->kill();
    }
}

TEST_F(CompanionTest, the_heros_bullets_pass_through_her_and_enemy_bullets_hurt_her_body_and_foot_wheel) {
    EnemyFina* f = fina(200, "");
    const double full = f->health;
    // The last argument tells the sides apart: false is the hero's round, true an enemy's. All
    // three start 80 px to her left and get 20 frames to cover the distance.
    BasicBullet::make(BasicBullet::AK47, 120, f->y, 0, 1, 40, false)->setDamage(1);
    frame(20);
    EXPECT_DOUBLE_EQ(f->health, full) << "the hero's round passes through her";
    BasicBullet::make(BasicBullet::AK47, 120, f->y, 0, 1, 40, true)->setDamage(1);
    frame(20);
    EXPECT_DOUBLE_EQ(f->health, full - 1) << "an enemy round hits her body";
    ASSERT_NE(f->wheel, nullptr);
    EXPECT_EQ(f->wheel->tag, int32_t(Kind::FINA_WHEEL));
    // Fired at the height of the wheel, a body of its own with its own tag; the loss still comes
    // off her health.
    BasicBullet::make(BasicBullet::AK47, 120, f->wheel->y, 0, 1, 40, true)->setDamage(1);
    frame(20);
    EXPECT_DOUBLE_EQ(f->health, full - 2) << "and one at her foot wheel hurts her too";
}

// The hits are delivered directly, so the sums are exact: 6 - 0.5 = 5.5, then 5, then 0. Health of
// exactly zero counts as dead.
TEST_F(CompanionTest, bullets_blows_and_blasts_take_her_health) {
    EnemyFina* f = fina(100);
    EXPECT_DOUBLE_EQ(f->health, 6);
    EXPECT_DOUBLE_EQ(f->totalHealth, 6);
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, 0, 0, 0, 1, 40, true);
    b->setDamage(0.5);
    f->bulletCollision(b, VorPoint(100, FLOOR - 34));
    EXPECT_DOUBLE_EQ(f->health, 5.5);
    EXPECT_TRUE(f->blow(VorPoint(1, 0), VorPoint(100, FLOOR - 34), 0.5));
    EXPECT_DOUBLE_EQ(f->health, 5);
    f->blow(VorPoint(1, 0), VorPoint(100, FLOOR - 34), 5);
    EXPECT_TRUE(f->dead);
}

// The list of calls is cleared before she is killed, so a second hide would show as an entry in
// it.
TEST_F(CompanionTest, the_big_bar_shows_her_title_and_hides_with_her) {
    // The bar is captioned with the title's text, never its id (it once read "TITLE_FR").
    G::getText = [](const std::string& id) { return id == "title_friend" ? std::string("FRIEND") : id; };
    EnemyFina* f = fina(100);
    ASSERT_FALSE(gui.bigBar.empty());
    EXPECT_EQ(gui.bigBar.front(), "show FRIEND");
    f->setShowHealthBar(false);
    EXPECT_EQ(gui.bigBar.back(), "hide");
    gui.bigBar.clear();
    f->kill();
    EXPECT_TRUE(gui.bigBar.empty()) << "a hidden bar is not hidden again";
    // Comes after one whose bar was turned off, to show that the setting does not carry over.
    EnemyFina* g = fina(200);
    EXPECT_TRUE(g->showHealthBar()) << "a new companion always shows the bar";
    EXPECT_EQ(gui.bigBar.front(), "show FRIEND");
    // The text function is global and would otherwise stay in force for the tests that follow.
    G::getText = nullptr;
}

// Her bar and the boss's share one display bar, so each step checks who owns its caption and its
// fill.
TEST_F(CompanionTest, a_bosss_bar_takes_the_big_bar_from_hers_while_it_lives_and_gives_it_back) {
    G::getText = [](const std::string& id) { return id == "title_friend" ? std::string("FRIEND") : id; };
    BigBar big; // the display's big bar (the recorder's list of calls hides its name)
    BigBar* bar = &big;
    // The recorder passes its calls on to the base class, which needs a real bar here for the
    // caption to change.
    gui.GameGui::bigBar = bar;
    EnemyFina* f = fina(100);
    frame(20);
    ASSERT_EQ(bar->caption()->text(), "FRIEND");
    BossBar boss;
    boss.set(40, 40);
    boss.show();
    EXPECT_EQ(bar->caption()->text(), "BOSS") << "a bar already up is captioned for the boss";
    EXPECT_EQ(gui.bossBars, 1);
    StatusBar* red = bar->front();
    // Her health falls to 3 while the boss holds the bar, so the red strip must stay at 40 of 40;
    // once the boss is gone it has to show 3 of 6.
    f->health = 3;
    frame(3);
    EXPECT_EQ(red->frame(), red->frameFor(40, 40)) << "her health does not move the boss's bar";
    EXPECT_EQ(bar->caption()->text(), "BOSS");
    f->setShowHealthBar(false);
    EXPECT_TRUE(bar->isVisible()) << "turning hers off leaves the boss's up";
    f->setShowHealthBar(true);
    EXPECT_EQ(bar->caption()->text(), "BOSS");
    gui.bigBar.clear();
    boss.hide();
    EXPECT_EQ(gui.bossBars, 0);
    // She takes the bar back during her own update, so frames must run before the call can be
    // seen.
    frame(2);
    ASSERT_FALSE(gui.bigBar.empty());
    EXPECT_EQ(gui.bigBar.back(), "show FRIEND") << "the boss gone, her bar comes back";
    EXPECT_EQ(red->frame(), red->frameFor(3, 6));
    G::getText = nullptr;
    // The bar is a local object; it is taken out of the display and the pointer cleared before it
    // goes out of scope.
    gui.remove(bar);
    gui.GameGui::bigBar = nullptr;
}

// --- Death, revival, game over ---

class FinaDeathTest : public CompanionTest {
protected:
    // The hero is given control explicitly, so that losing it at the game over is a visible
    // change. The three points give the companion a route that has to outlive her.
    void SetUp() override {
        CompanionTest::SetUp();
        herb = hero(400);
        herb->isControlled = true;
        point("a", 100);
        point("b", 200);
        point("c", 300);
        bind();
    }
    // The way point is set before the blow, since the ragdoll takes alias and route from her as
    // she dies. The blow of 100 marks her dead, and the frame after it turns her into parts.
    EnemyFina* dying() {
        EnemyFina* f = fina(100);
        f->setWayPoint("c");
        f->blow(VorPoint(0, 0), VorPoint(100, FLOOR - 34), 100);
        frame();
        return f;
    }
    // Gives the first body found, or null when no ragdoll is there; with two ragdolls it does not
    // tell them apart.
    FinaPart* bodyPart() const {
        for (FinaPart* p : parts())
            if (p->variety == FinaPart::BODY) return p;
        return nullptr;
    }
    Target* herb = nullptr;
};

// Nine joints can tie at most ten parts together, so at least one of the eleven lies loose. The
// body part stands in for her in the registry and keeps what her revival needs.
TEST_F(FinaDeathTest, death_makes_eleven_parts_held_by_nine_joints_of_1000_and_calls_for_help) {
    EnemyFina* f = dying();
    EXPECT_FALSE(f->exists);
    EXPECT_TRUE(companions().empty());
    ASSERT_EQ(parts().size(), 11u);
    EXPECT_EQ(strengthsOf<FinaPart>(), std::vector<double>(9, FinaPart::STRENGTH_OF_JOINT));
    FinaPart* body = bodyPart();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->alias(), "finaBody");
    EXPECT_EQ(world->objects->getObject("finaBody"), body);
    EXPECT_EQ(world->objects->getObject("fina"), nullptr);
    EXPECT_EQ(body->npcAlias, "fina");
    EXPECT_EQ(body->npcWayPoint, "c");
    EXPECT_EQ(gui.helpPointer()->target(), body);
    EXPECT_EQ(gui.motivators, std::vector<std::string>{"moti_friend_needs_help"});
    EXPECT_EQ(plays("kill_fina"), 1);
    // Shots push the parts and never break them.
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, 0, 0, 0, 1, 40, true);
    b->setDamage(5);
    for (FinaPart* p : parts())
        p->bulletCollision(b, VorPoint(p->x, p->y));
    // A joint or part that broke would be gone after this frame, so the count is taken behind it.
    frame();
    EXPECT_EQ(parts().size(), 11u);
}

TEST_F(FinaDeathTest, the_action_key_within_45_px_revives_her_with_her_alias_and_route) {
    dying();
    // The parts get a second to fall before the body's place is read.
    frame(35);
    FinaPart* body = bodyPart();
    ASSERT_NE(body, nullptr);
    // Copied now, because the revival removes the body and its place is compared afterwards.
    const double bx = body->x, by = body->y;
    // The reach includes its limit: 45.5 px does nothing, 45 px revives. The try from outside
    // comes first, since the revival can happen just once.
    world->objects->callDistanceAction(bx + 45.5, by);
    EXPECT_EQ(parts().size(), 11u) << "beyond 45 px nothing happens";
    world->objects->callDistanceAction(bx + 45, by);
    EXPECT_TRUE(parts().empty());
    ASSERT_EQ(companions().size(), 1u);
    EnemyFina* g = companions().front();
    EXPECT_NEAR(g->x, bx, 0.01);
    EXPECT_EQ(g->alias(), "fina");
    EXPECT_EQ(world->objects->getObject("fina"), g);
    EXPECT_EQ(g->targetAlias(), "c");
    EXPECT_DOUBLE_EQ(g->health, 6);
    EXPECT_EQ(gui.helpPointer()->target(), nullptr);
    EXPECT_EQ(plays("action_aidkit"), 1);
    // She takes up her route again, and the game never ends.
    frame(35 * 45);
    EXPECT_EQ(gui.gameOvers, 0);
    EXPECT_NEAR(g->x, 300, WayPointBot::REACH + 10);
}

// Two ragdolls of 11 parts lie in the world and the first one's body is called by alias, as a
// scene would do. Both go, yet a single companion comes back.
TEST_F(FinaDeathTest, revival_by_a_scene_removes_every_companion_ragdoll_and_makes_one_companion) {
    dying();
    EnemyFina* second = fina(250, "");
    second->blow(VorPoint(0, 0), VorPoint(250, FLOOR - 34), 100);
    frame();
    ASSERT_EQ(parts().size(), 22u);
    world->objects->callAction("finaBody", {}, "cutScene");
    EXPECT_TRUE(parts().empty());
    EXPECT_EQ(companions().size(), 1u);
}

TEST_F(FinaDeathTest, without_a_revival_the_game_ends_with_condition_1_forty_two_and_a_half_seconds_later) {
    G::gameOverCondition = 3; // another reason, so that the change shows
    dying();
    // 40 s of the help pointer, then 2.5 s to the game over.
    frame(35 * 40 - 5);
    EXPECT_EQ(G::gameOverCondition, 3);
    EXPECT_TRUE(herb->isControlled);
    frame(10);
    EXPECT_EQ(G::gameOverCondition, 1);
    EXPECT_FALSE(herb->isControlled) << "the hero no longer obeys the keys";
    EXPECT_EQ(gui.motivators.back(), "moti_friend_is_died");
    // 87 - 10 = 77 frames bring the clock to about 42.3 s, still short of the end; the ten after
    // that pass 42.5 s.
    frame(int(35 * 2.5) - 10);
    EXPECT_EQ(gui.gameOvers, 0);
    frame(10);
    EXPECT_EQ(gui.gameOvers, 1);
    // Only the rifle has faded away meanwhile; the rest of her lies on.
    EXPECT_EQ(parts().size(), 10u);
    for (FinaPart* p : parts())
        EXPECT_NE(p->variety, FinaPart::WEAPON);
}

// She is gone after one frame just as in a death, but with no parts there is nothing to revive,
// and the help pointer gets no target.
TEST_F(FinaDeathTest, her_special_ability_removes_her_without_a_ragdoll) {
    EnemyFina* f = fina(100);
    f->activateSpecialAbility();
    frame();
    EXPECT_FALSE(f->exists);
    EXPECT_TRUE(parts().empty());
    EXPECT_EQ(gui.helpPointer()->target(), nullptr);
}

} // namespace

namespace {

// Her brain with its choice open to the test.
class OpenFinaAI : public FinaAI {
public:
    using FinaAI::FinaAI;
    using FinaAI::selectNewSchedule;
};

// The conditions often allow several schedules, so each row shows which rule wins. Seeing an enemy
// she could both strike and shoot, she strikes from a stand; while firing, a wish to walk beats
// another burst.
TEST_F(CompanionTest, her_brain_tests_each_states_own_rules_first_match_first) {
    using C = Condition;
    struct Case {
        const char* from;
        std::vector<uint32_t> conditions;
        const char* chosen; // "" = the ended schedule starts again
    } cases[] = {
        {"stand", {C::SEE_ENEMY, C::CAN_ATTACK, C::CAN_FIRE}, "attack"},
        {"stand", {C::SEE_ENEMY, C::CAN_FIRE, C::WALK}, "fire"},
        {"stand", {C::CAN_BREAK, C::OBSTACLE, C::JUMP}, "attack"},
        {"stand", {C::JUMP, C::FALL, C::WALK}, "jump"},
        {"stand", {C::WALK, C::WORK}, "walk"},
        {"stand", {C::STAND}, ""},
        {"fire", {C::SEE_ENEMY, C::CAN_FIRE, C::WALK}, "walk"},
        {"fire", {C::STAND}, "stand"},
        {"walk", {C::WALK, C::STAND}, "stand"},
        {"walk", {C::WORK, C::STAND}, "work"},
        {"jump", {C::CAN_ATTACK, C::OBSTACLE, C::WALK}, "walk"},
        {"attack", {C::CAN_BREAK, C::OBSTACLE, C::STAND}, "stand"},
        {"fall", {C::CAN_ATTACK, C::OBSTACLE}, "attack"},
        {"work", {C::STAND}, ""},
    };
    EnemyFina* f = fina(100);
    // A second brain on the same companion. No frame runs after this, so her own brain cannot
    // interfere with the choices.
    auto brain = std::make_unique<OpenFinaAI>(f);
    OpenFinaAI& ai = *brain;
    for (const Case& k : cases) {
        ai.setSchedule(k.from);
        // Kept to compare by address: where no rule matches, the very same schedule must still be
        // in place.
        const BasicSchedule* before = ai.schedule();
        ai.conditions.clear();
        for (uint32_t c : k.conditions)
            ai.conditions.add(c);
        // Raised before each choice, so that the last check proves the choice cleared it.
        f->reflected = true;
        ai.selectNewSchedule();
        if (*k.chosen)
            EXPECT_EQ(ai.schedule(), ai.schedules.at(k.chosen).get()) << k.from << " " << ai.conditions.toString();
        else
            EXPECT_EQ(ai.schedule(), before) << k.from << " " << ai.conditions.toString();
        EXPECT_FALSE(f->reflected) << "every choice clears the flag";
    }
}

} // namespace

namespace {

// Work is entered from a stand, which may have to end first, hence up to 4 s of waiting. Turning
// the mode off does not stop the work; a new route does.
TEST_F(CompanionTest, she_works_while_her_working_mode_is_on_and_walks_on_when_a_route_comes) {
    point("a", 100);
    point("b", 200);
    point("c", 300);
    bind();
    EnemyFina* f = fina(100);
    f->setWorkingMode(true);
    runUntil([&] { return f->brain->state == State::WORK; }, 35 * 4);
    EXPECT_EQ(f->brain->state, State::WORK);
    EXPECT_EQ(f->currentAnimationName(), BasicEnemy::ANIMATION_WORK);
    frame(35 * 3);
    EXPECT_EQ(f->brain->state, State::WORK) << "work has no end of its own";
    f->setWorkingMode(false);
    frame(10);
    EXPECT_EQ(f->brain->state, State::WORK) << "without a rule to match the work restarts (no stand rule there)";
    f->setWayPoint("c");
    runUntil([&] { return f->brain->state == State::WALK; }, 35 * 2);
    EXPECT_EQ(f->brain->state, State::WALK);
}

} // namespace
