// The barnacle on small physics scenes: what it sees below, the tongue hooking the hero and
// freezing him until the barnacle dies, the tongue torn off past its length, misses, rocks,
// and the bite clock.
#include "ShooterFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/core/PlayerController.h"
#include "game/objects/BarnaclePart.h"
#include "game/objects/BarnacleTongue.h"
#include "game/objects/EnemyBarnacle.h"
#include "game/objects/Player.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <vector>

namespace {

constexpr double CEILING = 0; // the barnacle hangs just below

class BarnacleTest : public ShooterTest {
protected:
    // The base fixture goes first, since it sets up what the rest adds to. The looks and player
    // models have to be there before a test makes a hero.
    void SetUp() override {
        ShooterTest::SetUp();
        looks.install();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        models.add(ModelCollection::PLAYER_RAGDOLL, ModelCollection::PLAYER_RAGDOLL);
        controls.resetByDefaults();
        G::controls = &controls;
        G::gameGui = &gui;
        floorAt(CEILING - 20, 200, 600); // the ceiling
    }
    // The globals point at members of this fixture, so they are cleared before those members are
    // destroyed.
    void TearDown() override {
        G::controls = nullptr;
        G::gameGui = nullptr;
        ShooterTest::TearDown();
    }
    EnemyBarnacle* barnacle(double x = 400, double y = CEILING + 40) { return EnemyBarnacle::make(x, y); }
    // Counts the tongue objects living in the world: 2 while the hero is hooked, 0 once the
    // barnacle is gone.
    int beads() const { return int(inWorld<BarnacleTongue>().size()); }

    doubles::HeroLooks looks;
    doubles::RecordingGui gui;
    PlayerController controls;
};

// The cases sit close to both sides of each limit. The reach is exclusive, as 299 px is seen and
// 300 is not, and the visible sector lies between about 55 and 135 degrees.
TEST_F(BarnacleTest, it_sees_only_below_within_its_reach_and_angles) {
    struct Case {
        double distance, degrees; // from the barnacle, clockwise from the right (90 down)
        bool sees;
    };
    for (const Case& k : {Case{299, 90, true}, Case{300, 90, false}, Case{200, 55.5, true}, Case{200, 54.5, false},
                          Case{200, 134.5, true}, Case{200, 135.5, false}, Case{150, 270, false},
                          Case{150, 0, false}}) {
        EnemyBarnacle* b = barnacle(1000, -100); // room below for the whole reach
        frame();
        // With y pointing down, a positive sine lies below: 90 degrees puts the target straight
        // under the barnacle.
        const double r = k.degrees * M_PI / 180;
        Target* t = target(Kind::PLAYER, Kind::GROUP_PLAYER, b->x + k.distance * std::cos(r),
                           b->y + k.distance * std::sin(r), 6, 6);
        // The same answer is checked in three places: the direct question, the condition raised by
        // a think, and the target that think picks.
        EXPECT_EQ(b->isCanAttack(t), k.sees) << k.distance << " px at " << k.degrees;
        const VorCondition c = think(b);
        EXPECT_EQ(c.contains(Condition::SEE_ENEMY), k.sees) << k.distance << " px at " << k.degrees;
        EXPECT_EQ(b->targetToAttack, k.sees ? t : nullptr);
        // Both are killed and a frame is run, so that this pair cannot influence the next case.
        b->kill();
        t->kill();
        frame();
    }
}

TEST_F(BarnacleTest, the_tongue_hooks_the_hero_freezes_him_and_killing_the_barnacle_frees_him) {
    floorAt(FLOOR);
    Player* hero = Player::make(410, FLOOR - 30);
    world->player = hero;
    hero->health = hero->totalHealth = 50;
    EnemyBarnacle* b = barnacle();
    int frames = 0;
    // The cap makes a tongue that never hooks end in a failed assert and not in an endless loop.
    while (!hero->isFreeze() && frames < 200) {
        frame();
        ++frames;
    }
    ASSERT_TRUE(hero->isFreeze());
    EXPECT_EQ(b->targetToAttack, hero);
    EXPECT_EQ(beads(), 2);
    EXPECT_EQ(plays("fire_barnacle"), 1);
    EXPECT_EQ(plays("hit_meat"), 1);
    EXPECT_LT(hero->health, 50) << "the tongue's hit";
    // The height at the moment of the hook, against which the lift is measured 40 frames later.
    const double low = hero->y;
    frame(40);
    EXPECT_LT(hero->y, low - 20) << "reeled up";
    EXPECT_TRUE(hero->isFreeze());
    // The blow marks the barnacle's death, but the hero is released and the parts appear in the
    // next update. Hence the checks on both sides of frame().
    b->blow(VorPoint(0, 0), VorPoint(b->x, b->y), 10, true);
    EXPECT_TRUE(hero->isFreeze()) << "until the barnacle's next update";
    frame();
    EXPECT_FALSE(hero->isFreeze());
    EXPECT_FALSE(b->exists);
    EXPECT_EQ(beads(), 0);
    EXPECT_EQ(int(inWorld<BarnaclePart>().size()), 7);
    EXPECT_EQ(stats.count(Tracker::KILLS), 1);
    EXPECT_EQ(plays("kill_barnacle"), 1);
}

// The barnacle hangs at y 40 and the prey starts at y 200, well within the tongue's length. The
// kill count must stay 0, because the tongue tears without the hero's doing.
TEST_F(BarnacleTest, a_prey_pulled_past_350_px_tears_the_tongue_and_kills_the_barnacle_for_nobody) {
    EnemyBarnacle* b = barnacle();
    Target* prey = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, 400, CEILING + 200, 18, 40);
    b->targetToAttack = prey;
    b->brain->setSchedule("attack");
    int frames = 0;
    while (b->hookParts().empty() && frames < 80) {
        frame();
        ++frames;
    }
    ASSERT_EQ(b->hookParts().size(), 2u);
    ASSERT_EQ(prey->blows.size(), 1u);
    EXPECT_DOUBLE_EQ(prey->blows[0].damage, 0.3);
    EXPECT_NEAR(prey->blows[0].point.x, prey->x, 1e-9) << "a creature is hooked at its centre";
    EXPECT_FALSE(b->dead);
    // The distance is now 420 - 40 = 380 px, past the limit of 350.
    prey->setTransform(400, CEILING + 420, 0); // dragged far away
    frame(3);
    EXPECT_FALSE(b->exists);
    EXPECT_EQ(stats.count(Tracker::KILLS), 0);
    EXPECT_EQ(beads(), 0);
}

// The aim point lies at 250 and the obstacle at 150 on the same vertical line, so the tongue meets
// the obstacle first. What it does there depends on the obstacle's kind, and a group alone does
// not decide it: crate and rock share one.
TEST_F(BarnacleTest, a_crate_is_hooked_at_the_tip_a_rock_is_ignored_and_a_missed_tongue_comes_home) {
    struct Case {
        uint32_t kind, group;
        bool hooked;
    };
    for (const Case& k : {Case{Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, true}, Case{Kind::ROCK, Kind::GROUP_BREAKABLE, false},
                          Case{Kind::GROUND, Kind::GROUP_UNKNOWN, false}}) {
        EnemyBarnacle* b = barnacle();
        Target* aim = target(Kind::PLAYER, Kind::GROUP_PLAYER, 400, CEILING + 250, 6, 6);
        Target* between = target(k.kind, k.group, 400, CEILING + 150, 30, 30);
        b->targetToAttack = aim;
        b->brain->setSchedule("attack");
        bool hooked = false, cancelled = false;
        // Both flags latch, since the hook or the cancelled state may be over again before the
        // last frame.
        for (int i = 0; i < 60; ++i) {
            frame();
            hooked = hooked || !b->hookParts().empty();
            cancelled = cancelled || b->isCancelAttack();
        }
        EXPECT_EQ(hooked, k.hooked) << k.kind;
        if (k.hooked) {
            ASSERT_EQ(between->blows.size(), 1u);
            EXPECT_GT(between->blows[0].point.y, between->y - 20) << "at the tip";
            EXPECT_EQ(plays("hit_wood"), 1);
        } else {
            EXPECT_TRUE(between->blows.empty());
            EXPECT_TRUE(cancelled) << "the tongue passed its aim point and flies home";
        }
        b->kill();
        aim->kill();
        between->kill();
        frame();
    }
}

// Eleven thinks of 0.05 s make 0.55 s, the shortest gap allowed between two bites.
TEST_F(BarnacleTest, the_bite_clock_strikes_every_11th_think_and_bites_all_in_the_mouth) {
    EnemyBarnacle* b = barnacle();
    Target* a = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 380, CEILING + 120, 20, 20);
    Target* c = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 420, CEILING + 120, 20, 20);
    std::vector<double> times;
    size_t seen = 0;
    for (int i = 0; i < 200; ++i) {
        // The sensor reports what it touches; the boxes stay in it.
        b->addSensorContact([&] {
            VorContact t;
            t.collider = a;
            t.collidee = b;
            return t;
        }());
        b->addSensorContact([&] {
            VorContact t;
            t.collider = c;
            t.collidee = b;
            return t;
        }());
        frame();
        // A bite shows as growth of the blow list, and its time is noted once per frame in which
        // the list grew.
        if (a->blows.size() > seen) {
            seen = a->blows.size();
            times.push_back(world->elapsedTime);
        }
    }
    // Four bites give three gaps to measure, and they make reading the first blow below valid.
    ASSERT_GE(times.size(), 4u);
    EXPECT_EQ(a->blows.size(), c->blows.size()) << "both are bitten at each bite";
    EXPECT_DOUBLE_EQ(a->blows[0].damage, 0.3);
    EXPECT_DOUBLE_EQ(a->blows[0].force.x, 0);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 11 * 0.05 - 1e-9);
}

// The prey dies inside the very hit that would have hooked it, so the barnacle must drop the
// target and not hold on to a dead body.
TEST_F(BarnacleTest, a_prey_killed_by_the_tongues_hit_is_not_hooked_and_the_attack_ends) {
    EnemyBarnacle* b = barnacle();
    Target* prey = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, 400, CEILING + 200, 18, 40);
    prey->diesOfBlow = true;
    b->targetToAttack = prey;
    b->brain->setSchedule("attack");
    bool stood = false;
    for (int i = 0; i < 120 && !stood; ++i) {
        frame();
        // Checked in each frame, so that even a brief hook on the dead prey is caught.
        EXPECT_TRUE(b->hookParts().empty());
        stood = prey->dead && b->brain->state == State::STAND;
    }
    EXPECT_EQ(prey->blows.size(), 1u);
    EXPECT_EQ(b->targetToAttack, nullptr);
    EXPECT_TRUE(stood) << "back at rest after the wind-up's end";
    // The tongue objects can still be reached through the barnacle, so it is their exists flag
    // that tells they are gone.
    EXPECT_FALSE(b->tongue()->exists);
    EXPECT_FALSE(b->tongueMidsection()->exists);
}

} // namespace
