/*
 * Plays the spider boss through its life in a simulated world: standing, seeing, choosing a
 * schedule, striking, shooting, blocking, healing and dying. The scene tests put a boss on the
 * floor, set its health, timers or target, step the world with frame() and read back the boss, its
 * rockets, the played sounds and the shared call log. Where the brain is stopped, a test starts a
 * schedule or calls a sense by hand; where it runs, the timing of the boss's own choices is
 * measured. The table of rules that picks a schedule is checked without a world.
 */
#include "SpiderBossFixture.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/SpiderBossAI.h"
#include "game/ai/State.h"
#include "game/core/Tracker.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/PartOf.h"
#include "game/objects/ThingCoin.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A body that stands still in the air and cannot be struck by accident: a placed target.
constexpr double LONG_AGO = 1e9;

} // namespace

// Adds to the fixture a boss that takes no decisions, a way to rebuild the world between the cases
// of one test, and counts of what the boss leaves in the world's layers.
class SpiderBossSceneTest : public SpiderBossTest {
protected:
    // The boss with its brain stopped: no think, so the schedule running stays the stand.
    EnemySpiderBoss* quietBoss(double x, int32_t facing = 1) {
        // The boss settles for its ten frames with the brain still running; the think is put off
        // after that, so a test that needs a given schedule has to set it itself.
        EnemySpiderBoss* b = boss(x, facing);
        b->brain->thinkInterval = LONG_AGO;
        return b;
    }
    // A level load's clearing, and the floor again.
    void again() {
        // The rectangle is centred 60 px under FLOOR and is 120 px high, so its top edge lies at
        // FLOOR. It reaches from x = -2000 to 2000, which leaves room around the boss at 600.
        // Objects of the case before must not be used after this call.
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
    }
    std::vector<BulletRocket*> rockets() const { return inWorld<BulletRocket>(); }
    // What the boss's sight alone reports.
    static VorCondition sight(EnemySpiderBoss* b) {
        // Conditions left by an earlier think would pass for something seen now, so they go first.
        // The result is returned by value and stays as it was when the brain's set changes later.
        b->brain->conditions.clear();
        b->vision();
        return b->brain->conditions;
    }
    int healingSparks() const {
        // Sparks may be put in different layers, so the four layers are summed; a spark of another
        // animation does not count.
        int n = 0;
        for (uint32_t layer : {Universe::LAYER_BG_EFFECTS, Universe::LAYER_EFFECTS, Universe::LAYER_FRONT_EFFECTS,
                               Universe::LAYER_SORTED})
            n += alive<EffectSpark>(*world->layerGroup(layer), EffectSpark::HEALING);
        return n;
    }
    std::vector<int32_t> coins() {
        // Gives the cost of each coin that still exists, one entry a coin, so a test can check
        // number and value in one comparison.
        std::vector<int32_t> out;
        for (uint32_t layer : {Universe::LAYER_FG_OBJECTS, Universe::LAYER_OBJECTS})
            for (VorObject* o : world->layerGroup(layer)->members)
                if (auto* c = dynamic_cast<ThingCoin*>(o); c && c->exists) out.push_back(c->getCost());
        return out;
    }
};

// Forty frames on top of the ten in boss() let the spring come to rest before its travel is
// measured. Facing 1 is to the left here, which is why the head is looked for at a smaller x than
// the body.
TEST_F(SpiderBossSceneTest, stands_on_its_carriage_with_the_body_held_up_by_the_spring) {
    EnemySpiderBoss* b = boss(600);
    frame(40);
    ASSERT_NE(b->spring, nullptr);
    EXPECT_EQ(b->spring->maxMotorForce(), EnemySpiderBoss::SPRING_FORCE);
    EXPECT_EQ(b->spring->motorSpeed(), EnemySpiderBoss::SPRING_REST_SPEED);
    // The motor holds the body at the top of its travel; an attack lowers it.
    EXPECT_NEAR(b->spring->translation(), b->spring->upperLimit(), 1);
    ASSERT_TRUE(b->wheelLeft && b->wheelRight && b->base1() && b->base2());
    EXPECT_NEAR(b->wheelLeft->y, FLOOR - 9, 1.5) << "the wheels roll on the floor";
    EXPECT_NEAR(b->y, FLOOR - STAND, 1.5) << "the figure's feet stand on the floor";
    EXPECT_LT(b->base2()->y, b->base1()->y);
    ASSERT_NE(b->head, nullptr);
    EXPECT_EQ(uint32_t(b->head->tag), Kind::ENEMY_SPIDER_BOSS_HEAD);
    EXPECT_EQ(b->head->group, Kind::GROUP_UNKNOWN);
    EXPECT_LT(b->head->x, b->x - 100) << "the head hangs in front, to the left";
    EXPECT_EQ(b->health, 25);
    EXPECT_EQ(b->totalHealth(), 25);
    EXPECT_FALSE(b->allowShot());
    EXPECT_TRUE(gui.bigBar.empty()) << "asleep, the bar is not shown";
    EXPECT_NE(EnemySpiderBoss::getStat().find(" - EnemySpiderBoss"), std::string::npos);
}

// Strike, shot and roll are decided apart from each other: at 220 px to the side the boss still
// takes the target and rolls toward it, though it calls for neither strike nor shot.
TEST_F(SpiderBossSceneTest, sightings_below_it_call_for_strikes_and_shots_by_their_angle) {
    // The boss's centre stands 136 px over the hero's; the angle is measured from it.
    struct Case {
        double dx;
        bool awake;
        double fireInterval;
        bool attack, fire;
        double roll;
    };
    // The pairs with mirrored offsets guard the sign of the roll. The offsets 30 and 70 stand in
    // the table twice, awake and asleep or ready and waiting, so the traced offset alone does not
    // tell which case failed.
    const Case cases[] = {
        {30, true, 0, true, true, 2},     // about 77 degrees: strike and shot
        {-30, true, 0, true, true, -2},   // the mirror image, rolling left
        {70, true, 0, false, true, 2},    // about 63 degrees: a shot only
        {-60, true, 0, false, true, -2},  // about 114 degrees
        {30, false, 0, true, false, 2},   // asleep: no shot
        {70, true, 1.5, false, false, 2}, // the last shot too recent
        {220, true, 0, false, false, 2},  // far off to the side: only the roll toward it
        {-220, true, 0, false, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        again();
        EnemySpiderBoss* b = quietBoss(600);
        // The action is what wakes the boss; without it a hero right below brings a strike but no
        // shot.
        if (c.awake) b->action();
        // Counts down to the next shot: 0 allows one, 1.5 still holds it back. Set after boss()
        // has run its frames, so that they don't wear it down.
        b->fireInterval = c.fireInterval;
        // Measured from where the boss has settled, not from 600, since the angle depends on the
        // true distance.
        Target* h = heroAt(b->x + c.dx);
        const VorCondition got = sight(b);
        EXPECT_EQ(got.contains(Condition::CAN_ATTACK), c.attack);
        EXPECT_EQ(got.contains(Condition::CAN_FIRE), c.fire);
        EXPECT_FALSE(got.contains(Condition::SEE_ENEMY)) << "its sight raises no SEE_ENEMY";
        EXPECT_EQ(b->motorVelocity, c.roll);
        EXPECT_EQ(b->targetToAttack, h);
    }
}

// Sight already refuses a strike at 70 px to the side, so at 120 px the CAN_ATTACK expected here
// has to come from the sensor's list of touching bodies.
TEST_F(SpiderBossSceneTest, anything_hostile_touching_its_sensor_calls_for_a_strike_and_sight_is_remembered) {
    EnemySpiderBoss* b = quietBoss(600);
    Target* h = heroAt(b->x + 120); // about 48 degrees: no strike by sight
    // The contact is found by the physics step, so frames must run before the sensed list holds
    // the hero. With the think put off, nothing empties the list in the meantime.
    frame(2);
    ASSERT_FALSE(b->senseObjects().empty());
    VorCondition got = think(b);
    EXPECT_TRUE(got.contains(Condition::CAN_ATTACK));
    EXPECT_EQ(b->targetToAttack, h);
    EXPECT_TRUE(b->senseObjects().empty()) << "the sensed list is emptied";
    EXPECT_EQ(b->motorVelocity, 2);
    // Out of sight the carriage keeps the last roll.
    h->kill();
    // Lets the world take the killed hero out of contact; the next think must then find neither a
    // touch nor a sight, while the roll of 2 stays.
    frame(2);
    got = think(b);
    EXPECT_FALSE(got.contains(Condition::CAN_ATTACK));
    EXPECT_EQ(b->motorVelocity, 2);
}

// A block needs a boss that is awake, hurt and past its wait, and then either a long idle time or
// low health. Both limits are strict: 3.0 s of idling is not enough where 3.1 s is, and 12.5 of 25
// health is not low where 12.4 is.
TEST_F(SpiderBossSceneTest, blocks_when_hurt_awake_idle_or_low_and_not_too_soon) {
    struct Case {
        const char* name;
        double health;
        bool awake;
        double idle, blockInterval;
        bool block;
    };
    const Case cases[] = {
        {"asleep", 5, false, 10, 0, false},
        {"hurt and idle for over 3 s", 24, true, 3.1, 0, true},
        {"hurt, idle just 3 s", 24, true, 3.0, 0, false},
        {"below half health, just busy", 12.4, true, 0, 0, true},
        {"at half health, just busy", 12.5, true, 0, 0, false},
        {"unhurt", 25, true, 10, 0, false},
        {"a block began under 15 s ago", 5, true, 10, 0.5, false},
    };
    // One boss serves the whole table, so each case sets health and both timers anew. The idle
    // time counts up, while the block interval counts down to 0.
    EnemySpiderBoss* b = quietBoss(600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b->health = c.health;
        b->idleInterval = c.idle;
        b->blockInterval = c.blockInterval;
        // Waking is not undone between the cases. An asleep case placed after an awake one would
        // therefore stop at the assertion instead of testing the wrong state.
        if (c.awake != b->allowShot()) {
            ASSERT_TRUE(c.awake) << "the cases list the asleep one first";
            b->action();
        }
        EXPECT_EQ(think(b).contains(Condition::BLOCK), c.block);
    }
}

// Needs no world, as the choice depends on nothing but the state and the conditions passed in. The
// order differs by state: after a shot the strike is tried before another shot, while from the
// other states the shot goes first, so a target fit for both gets them in turn. From BLOCK the
// condition BLOCK is not followed, so a block doesn't lead straight into another one.
TEST(SpiderBossAITest, each_state_tries_its_rules_in_order_and_falls_back_on_the_stand) {
    using C = Condition;
    struct Case {
        uint32_t state;
        std::vector<uint32_t> conditions;
        const char* schedule;
    };
    const Case cases[] = {
        {State::STAND, {C::CAN_FIRE, C::CAN_ATTACK, C::BLOCK}, "fire"},
        {State::STAND, {C::CAN_ATTACK, C::BLOCK}, "attack"},
        {State::STAND, {C::BLOCK}, "block"},
        {State::STAND, {C::CAN_BREAK}, "stand"},
        {State::STAND, {}, "stand"},
        {State::BLOCK, {C::CAN_FIRE, C::CAN_ATTACK}, "fire"},
        {State::BLOCK, {C::CAN_ATTACK}, "attack"},
        {State::BLOCK, {C::BLOCK}, "stand"},
        {State::ATTACK, {C::CAN_FIRE, C::CAN_ATTACK}, "fire"},
        {State::ATTACK, {C::CAN_ATTACK, C::BLOCK}, "attack"},
        {State::ATTACK, {C::BLOCK}, "block"},
        {State::FIRE, {C::CAN_FIRE, C::CAN_ATTACK}, "attack"},
        {State::FIRE, {C::CAN_FIRE, C::BLOCK}, "fire"},
        {State::FIRE, {C::BLOCK}, "block"},
        {State::FIRE, {}, "stand"},
    };
    for (const Case& c : cases) {
        // A fresh set for each case; conditions added for one case would otherwise change the
        // choice in the next.
        VorCondition conditions;
        for (uint32_t code : c.conditions)
            conditions.add(code);
        EXPECT_EQ(SpiderBossAI::choose(c.state, conditions), c.schedule)
            << "state " << c.state << " with " << c.conditions.size() << " conditions";
    }
}

// The brain is stopped, so the swing is started by hand and runs through once. The targets are put
// on the boss's own melee points, which ties the test to the list rather than to fixed
// coordinates.
TEST_F(SpiderBossSceneTest, a_strike_lands_only_from_frame_19_on_every_group_but_its_own) {
    EnemySpiderBoss* b = quietBoss(600);
    b->brain->setSchedule("attack");
    // Placed when the lowered body is about to strike (frame 18), on three of the melee
    // points (facing left: x as listed): the hero on the first, a zombie on the fourth, a
    // spider of its own group and a proxy of no group on the seventh.
    ASSERT_LT(runUntil([&] { return b->currentFrame >= 18; }, 100), 100);
    // The points are offsets from the boss's centre. They are added to its position at this moment
    // because the attack has lowered the body by now; points taken at rest would lie too high.
    const VorPoint first = b->meleeAttackPoints[0], fourth = b->meleeAttackPoints[3], seventh = b->meleeAttackPoints[6];
    Target* hero = target(Kind::PLAYER, Kind::GROUP_PLAYER, b->x + first.x, b->y + first.y, 10, 10);
    Target* zombie = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, b->x + fourth.x, b->y + fourth.y, 10, 10);
    Target* ally = target(Kind::ENEMY_SPIDER, Kind::GROUP_SPIDER, b->x + seventh.x, b->y + seventh.y, 10, 10);
    Target* none = target(Kind::PART_OF, Kind::GROUP_UNKNOWN, b->x + seventh.x, b->y + seventh.y, 10, 10);
    std::vector<int> heroFrames, zombieFrames;
    int frames = 0;
    Target* late = nullptr; // placed on the last point once the strike is over
    while (scheduleOf(b) == "attack" && b->brain->schedule() && frames < 200) {
        // Blow counts and the shown animation frame are taken before the step, so a blow is booked
        // under the frame that was showing when the step began. Reading the frame afterwards could
        // book it one too late.
        const size_t h = hero->blows.size(), z = zombie->blows.size();
        const int shown = int(std::trunc(b->currentFrame));
        if (shown == 30 && !late) {
            const VorPoint last = b->meleeAttackPoints[10];
            late = target(Kind::PLAYER, Kind::GROUP_PLAYER, b->x + last.x, b->y + last.y, 10, 10);
        }
        frame();
        ++frames;
        if (hero->blows.size() > h) heroFrames.push_back(shown);
        if (zombie->blows.size() > z) zombieFrames.push_back(shown);
        // Leaves once the stand animation is back, since with the think put off the schedule's
        // name may not tell that the swing is over. The limit of 200 frames keeps a stuck attack
        // from hanging the test.
        if (b->currentAnimationName() == "stand" && frames > 5) break;
    }
    ASSERT_EQ(hero->blows.size(), 1u) << "struck once a swing";
    ASSERT_EQ(zombie->blows.size(), 1u);
    EXPECT_EQ(heroFrames.front(), 19);
    // The bound of 22 fits one point a frame from frame 19 on: the fourth point has index 3, and
    // 19 + 3 = 22. By the same count index 10, the last point, falls on frame 29, which is why the
    // late target appears at 30.
    EXPECT_GE(zombieFrames.front(), 20) << "the squares of neighbouring points overlap";
    EXPECT_LE(zombieFrames.front(), 22);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->blows.empty()) << "no strike after frame 29";
    EXPECT_TRUE(ally->blows.empty());
    EXPECT_TRUE(none->blows.empty());
    EXPECT_DOUBLE_EQ(hero->blows[0].damage, 0.4);
    EXPECT_EQ(hero->blows[0].force.x, -27) << "pushed to the left when facing left";
    EXPECT_EQ(hero->blows[0].force.y, -30);
    EXPECT_EQ(plays("attack_spider_boss"), 1);
}

// A larger translation of the spring means a higher body. The lowest value over the first 40
// frames is kept because the dip is short and a single reading could miss it.
TEST_F(SpiderBossSceneTest, an_attack_lowers_the_body_on_its_spring_and_raises_it_again) {
    EnemySpiderBoss* b = quietBoss(600);
    frame(20);
    const double rest = b->spring->translation();
    b->brain->setSchedule("attack");
    double lowest = rest;
    for (int i = 0; i < 40; ++i) {
        frame();
        lowest = std::min(lowest, b->spring->translation());
    }
    EXPECT_LT(lowest, rest - 8) << "the body sank before the strike";
    frame(60);
    EXPECT_EQ(b->spring->motorSpeed(), EnemySpiderBoss::SPRING_REST_SPEED);
    EXPECT_NEAR(b->spring->translation(), rest, 1.5);
}

// The brain runs here, so the boss itself chooses between shots and strikes. Shots are told by the
// count of the fire sound, and the time is noted in the frame where that count grows.
TEST_F(SpiderBossSceneTest, shoots_toxic_rockets_at_most_every_3_seconds_and_its_blast_spares_it) {
    EnemySpiderBoss* b = boss(600);
    b->action();
    heroAt(b->x + 30); // right below it: shots when due, strikes in between
    std::vector<double> shots;
    size_t seen = 0;
    const double start = world->elapsedTime;
    while (world->elapsedTime - start < 10) {
        frame();
        const int fired = plays("fire_spider_boss");
        if (size_t(fired) > seen) {
            seen = size_t(fired);
            shots.push_back(world->elapsedTime);
        }
    }
    ASSERT_GE(shots.size(), 2u);
    // With 3 s between them, at most four shots fit into the 10 s, as at 0, 3, 6 and 9 s.
    EXPECT_LE(shots.size(), 4u);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 3 - 1e-9);
    EXPECT_EQ(b->health, 25) << "its own blasts never hurt it";
}


// An unset slot is passed over without costing a turn: with the middle one unset, the second block
// already calls s3. Health 15 keeps the boss hurt to the end, as four blocks of at most 105
// healing frames give 420 x 0.02 = 8.4, which makes 23.4 of 25.
TEST_F(SpiderBossSceneTest, blocks_call_the_supply_points_in_turn_and_heal_only_while_blocking) {
    struct Case {
        const char* name;
        std::vector<std::string> supplies; // as the component hands them, "null" for an unset slot
        double health;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"three points", {"s1", "s2", "s3"}, 15, {"s1 action", "s2 action", "s3 action", "s1 action"}},
        {"the middle slot unset", {"s1", "null", "s3"}, 15, {"s1 action", "s3 action", "s1 action", "s3 action"}},
        {"no points", {"null", "null", "null"}, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        calls.clear();
        for (const char* alias : {"s1", "s2", "s3"}) registered(alias);
        EnemySpiderBoss* b = boss(600);
        for (const std::string& s : c.supplies) b->addSupplyRespawn(s);
        b->action();
        b->health = c.health;
        std::vector<double> blockStarts;
        int healingFrames = 0, sparks = 0;
        std::string was;
        const double start = world->elapsedTime;
        // Long enough for four blocks and too short for a fifth: the fourth starts at the latest
        // at 4.5 + 3 x 16.5 = 54 s, the fifth at the earliest at 3 + 4 x 15 = 63 s.
        while (world->elapsedTime - start < 56) {
            // Health and pose are read before the step and the schedule after it, so a healing
            // step has to begin in the idle pose and still be in the block when it ends.
            const double before = b->health;
            const std::string pose = b->currentAnimationName();
            frame();
            const std::string now = scheduleOf(b);
            // Counts the change into "block", not each frame of it; `was` starts empty, so a block
            // in the very first frame would count too.
            if (now == "block" && was != "block") blockStarts.push_back(world->elapsedTime);
            was = now;
            if (b->health != before) {
                ++healingFrames;
                ASSERT_EQ(now, "block") << "it heals only while blocking";
                ASSERT_EQ(pose, "block_idle");
                ASSERT_NEAR(b->health - before, 0.02, 1e-9) << "0.02 a frame at 35 frames a second";
            }
            sparks = std::max(sparks, healingSparks());
        }
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(blockStarts.size(), 4u);
        // The first when the stand that runs once it has idled 3 s ends (each stand lasts
        // up to 1.2 s and ends with its animation).
        EXPECT_GT(blockStarts[0] - start, 3);
        EXPECT_LT(blockStarts[0] - start, 4.5);
        for (size_t i = 1; i < blockStarts.size(); ++i) {
            EXPECT_GE(blockStarts[i] - blockStarts[i - 1], 15 - 1e-9);
            EXPECT_LT(blockStarts[i] - blockStarts[i - 1], 16.5);
        }
        // Each hold lasts 1.5 to 2.5 s and then to the end of the idle pose (16 frames).
        EXPECT_GE(healingFrames, 4 * 52);
        // At 35 frames a second the hold of 1.5 s gives 52.5 frames and that of 2.5 s gives 87.5,
        // hence 52 and 88; the 17 allow for the rest of the idle animation.
        EXPECT_LE(healingFrames, 4 * (88 + 17));
        EXPECT_GT(sparks, 0) << "healing sparks rise while it heals";
    }
}

// Even the shortest hold heals about 52 x 0.02 = 1.04, so 24.9 ends near 25.9. The last wait of 20
// s is longer than the 15 s between blocks, so a block that was still wanted would show.
TEST_F(SpiderBossSceneTest, asleep_it_never_blocks_and_a_block_just_below_full_health_ends_above_it) {
    EnemySpiderBoss* b = boss(600);
    b->health = 10;
    frame(35 * 20);
    EXPECT_EQ(b->health, 10) << "asleep: no block, no healing";
    b->action();
    b->health = 24.9;
    // A result below the limit means the block came; runUntil returns the limit itself when it
    // gave up.
    ASSERT_LT(runUntil([&] { return scheduleOf(b) == "block"; }, 35 * 5), 35 * 5);
    runUntil([&] { return scheduleOf(b) != "block"; }, 35 * 5);
    EXPECT_GT(b->health, 25) << "nothing caps the regeneration";
    const double healed = b->health;
    frame(35 * 20);
    EXPECT_EQ(b->health, healed) << "unhurt, it blocks no more";
}

// Wakes the boss by its alias through the registry, as a trigger in a level would, which also
// proves that the alias is found.
TEST_F(SpiderBossSceneTest, the_wake_shows_the_boss_bar_and_alerts_it_for_good) {
    EnemySpiderBoss* b = quietBoss(600);
    b->setAlias("spiderBoss");
    EXPECT_FALSE(b->isAlert());
    world->objects->callAction("spiderBoss");
    EXPECT_TRUE(b->allowShot());
    EXPECT_TRUE(b->isAlert());
    ASSERT_EQ(gui.bigBar, std::vector<std::string>{"show BOSS"});
    frame(35 * 12);
    EXPECT_TRUE(b->isAlert()) << "long after the wake, with nothing in sight";
}

TEST_F(SpiderBossSceneTest, bullets_through_the_head_blows_and_blasts_lower_its_health) {
    EnemySpiderBoss* b = quietBoss(600);
    // Hands the bullet its contact directly instead of letting it fly, so the result depends on
    // neither the physics step nor the shape that would be struck first.
    auto shoot = [&](BasicObject* at, double damage) {
        BasicBullet* bullet = BasicBullet::make(BasicBullet::PISTOL, at->x - 30, at->y, 0, 1, 40)->setDamage(damage);
        bullet->byPlayer = true;
        VorContact c;
        c.collider = bullet;
        c.collidee = at;
        c.position.setPoint(at->x, at->y);
        bullet->addContact(c);
    };
    shoot(b->head, 1);
    EXPECT_DOUBLE_EQ(b->health, 24) << "the head hands its bullets to the boss";
    shoot(b, 1);
    EXPECT_DOUBLE_EQ(b->health, 23);
    // A blast of damage 3 whose centre lies 2 m off: 0.6 x 3 / 2 for each call.
    Target* source = target(Kind::BARREL, Kind::GROUP_BREAKABLE, b->x + 60, b->y, 4, 4);
    source->damage = 3;
    EXPECT_FALSE(b->explode(source, VorPoint(1, 0), VorPoint(b->x, b->y)));
    EXPECT_NEAR(b->health, 23 - 0.9, 1e-9);
    // A blow ignores armour; the lethal one keeps 30 times its force for the ragdoll.
    b->armor = 5;
    // With armour 5 the damage of 2 would vanish if armour counted; the full 2 comes off.
    EXPECT_TRUE(b->blow(VorPoint(1, -2), VorPoint(b->x, b->y), 2));
    EXPECT_NEAR(b->health, 23 - 0.9 - 2, 1e-9);
    EXPECT_TRUE(b->blow(VorPoint(1, -2), VorPoint(b->x + 5, b->y), 100));
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(b->hitForce().x, 30);
    EXPECT_EQ(b->hitForce().y, -60);
    const double h = b->health;
    shoot(b, 1);
    EXPECT_EQ(b->health, h) << "dead, bullets do nothing";
}

// The lethal blow leaves the boss dead, and after the next frame it is gone from the world with
// its pieces in place.
TEST_F(SpiderBossSceneTest, death_makes_ten_pieces_nine_joints_eleven_coins_and_calls_its_aliases_once) {
    registered("door");
    registered("trigger");
    EnemySpiderBoss* b = quietBoss(600);
    b->setAlias("spiderBoss");
    b->targetAlias = "door";
    b->targetTrigger = "trigger";
    b->action();
    // Kept before the death so that the parts can still be asked afterwards whether they exist.
    const PartOf* head = b->head;
    const VorBody* wheel = b->wheelLeft;
    const VorBody* base = b->base1();
    b->health = 0.1;
    // The last argument marks the blow as the hero's, so the kill count of 0 further down is not
    // owed to a missing killer.
    b->blow(VorPoint(0, -1), VorPoint(b->x, b->y), 1, true);
    ASSERT_TRUE(b->dead);
    frame();
    EXPECT_FALSE(b->exists);
    const std::vector<SpiderBossPart*> pieces = inWorld<SpiderBossPart>();
    ASSERT_EQ(pieces.size(), 10u);
    std::vector<uint32_t> codes;
    for (const SpiderBossPart* p : pieces) codes.push_back(p->variety);
    // Compares the order in which the pieces are listed as well as their codes, so making them in
    // another order fails here.
    EXPECT_EQ(codes, (std::vector<uint32_t>{3, 4, 5, 6, 7, 8, 2, 9, 10, 1})) << "legs, body, hands, head";
    // Nine joints are just enough to hold ten pieces together in one ragdoll; each has the
    // strength 30.
    EXPECT_EQ(strengthsOf<SpiderBossPart>(), std::vector<double>(9, 30));
    EXPECT_EQ(coins(), std::vector<int32_t>(11, 24));
    EXPECT_EQ(calls, (std::vector<std::string>{"door action", "trigger change"}));
    EXPECT_EQ(gui.bigBar.back(), "hide");
    EXPECT_EQ(stats.count(Tracker::KILLS), 0) << "a boss's death counts no kill";
    EXPECT_EQ(plays("kill_spider_boss"), 1);
    EXPECT_FALSE(head->exists);
    EXPECT_FALSE(wheel->exists);
    EXPECT_FALSE(base->exists);
    EXPECT_FALSE(world->objects->contains(b));
    frame(30);
    EXPECT_EQ(calls.size(), 2u) << "the aliases are called once";
}

// The boss faces left and the hero stands to its right, so the rocket's rightward flight shows
// that the aim follows the target and not the facing.
TEST_F(SpiderBossSceneTest, its_toxic_shot_leaves_below_it_at_frame_11_and_its_own_blasts_spare_it) {
    EnemySpiderBoss* b = quietBoss(600);
    Target* h = heroAt(b->x + 60);
    b->targetToAttack = h;
    b->brain->setSchedule("fire");
    int shownAtLaunch = -1;
    for (int i = 0; i < 30 && rockets().empty(); ++i) {
        // Read before the step, so it holds the frame that was showing when the rocket left.
        shownAtLaunch = int(b->currentFrame);
        frame();
    }
    ASSERT_EQ(rockets().size(), 1u);
    EXPECT_EQ(shownAtLaunch, EnemySpiderBoss::FIRE_FRAME);
    EXPECT_EQ(b->fireInterval > 2.5, true) << "the next shot 3 s after this one began";
    BulletRocket* r = rockets().front();
    EXPECT_EQ(r->variety, BulletRocket::TOXIC);
    EXPECT_DOUBLE_EQ(r->damage, 0.4);
    EXPECT_EQ(r->launchedBy, uint32_t(b->tag));
    EXPECT_NEAR(r->y, b->y + EnemySpiderBoss::MUZZLE_DROP, 12) << "from below the body";
    EXPECT_GT(r->getVelocity().x, 0) << "toward the hero, down to the right";
    EXPECT_GT(r->getVelocity().y, 0);
    // A blast of its own rocket right at its body spares it; a stranger's hurts each shape.
    r->setPosition(b->x, b->y);
    world->makeExplosion(3, 2, 0, r);
    EXPECT_EQ(b->health, 25);
    r->launchedBy = 0;
    world->makeExplosion(3, 2, 0, r);
    EXPECT_LT(b->health, 25);
    EXPECT_FALSE(b->dead);
}

// The wait starts with the schedule, not with a rocket: 20 frames at 35 a second are 0.57 s, which
// leaves about 2.43 of the 3 s.
TEST_F(SpiderBossSceneTest, a_shot_without_a_target_fires_nothing_but_waits_all_the_same) {
    EnemySpiderBoss* b = quietBoss(600);
    b->targetToAttack = nullptr;
    b->brain->setSchedule("fire");
    frame(20);
    EXPECT_TRUE(rockets().empty());
    EXPECT_GT(b->fireInterval, 2);
}

// Calls the shot directly, so the target can be lost between being taken and being fired at
// without timing the animation. Both ways of losing it are tried: marked dead but still in the
// world, and killed.
TEST_F(SpiderBossSceneTest, a_shot_is_never_aimed_at_a_target_that_died_or_left_since_it_was_seen) {
    // The target is taken at a think and the rocket leaves frames later, on frame 11 of "fire".
    const struct {
        const char* name;
        void (*end)(BasicObject*);
    } cases[] = {
        {"dead", [](BasicObject* t) { t->dead = true; }},
        {"gone", [](BasicObject* t) { t->kill(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EnemySpiderBoss* b = quietBoss(600);
        b->targetToAttack = heroAt(b->x + 60);
        c.end(b->targetToAttack);
        b->fireShot();
        EXPECT_TRUE(rockets().empty());
        EXPECT_EQ(b->targetToAttack, nullptr) << "the lost target is forgotten";
    }
}

// Checks that healing follows the clock: 0.7 a second is 0.02 a frame at 35 and about 0.0117 at
// 60.
TEST_F(SpiderBossSceneTest, a_block_heals_as_much_a_second_at_35_as_at_60_frames_a_second) {
    for (double fps : {35.0, 60.0}) {
        SCOPED_TRACE(fps);
        again();
        // Half a frame's time, as one frame() takes two such steps; the loop therefore adds twice
        // this value for each frame.
        VorG::elapsed = 0.5 / fps;
        EnemySpiderBoss* b = quietBoss(600);
        b->action();
        b->health = 5;
        b->brain->setSchedule(BasicAI::SCHEDULE_BLOCK);
        double healed = 0, seconds = 0;
        for (int i = 0; i < int(fps) * 8 && b->brain->state == State::BLOCK; ++i) {
            const double before = b->health;
            frame();
            // Frames of the block before and after the hold heal nothing. Leaving out their time
            // makes the quotient the rate of the hold itself.
            if (b->health == before) continue;
            healed += b->health - before;
            seconds += 2 * VorG::elapsed;
        }
        EXPECT_GE(seconds, 1.5) << "the hold lasts 1.5 to 2.5 s of the clock";
        EXPECT_NEAR(healed / seconds, EnemySpiderBoss::REGENERATION_PER_SECOND, 1e-9);
        EXPECT_NEAR(EnemySpiderBoss::REGENERATION_PER_SECOND, 0.7, 1e-12) << "0.02 a frame at 35";
    }
    // The step is global and would carry over into later tests. The checks above are EXPECTs,
    // which do not leave the function when they fail, so this line is still reached.
    VorG::elapsed = 0.5 / 35;
}

// Separates two stages of the end: while the boss is dead but still exists, a blow may rewrite the
// point and force of the hit; once kill() has run, neither health nor hit point changes.
TEST_F(SpiderBossSceneTest, a_blow_after_its_death_only_rewrites_the_hit_and_one_after_its_kill_does_nothing) {
    EnemySpiderBoss* b = quietBoss(600);
    b->health = 0.3;
    EXPECT_TRUE(b->blow(VorPoint(1, -1), VorPoint(b->x, b->y), 0.4, false));
    ASSERT_TRUE(b->dead);
    // Another strike in the same frame, by the hero: the kill becomes his, the hit moves.
    const double x = b->x;
    // Sent without a frame in between, because a step would already clear the dead boss away.
    b->blow(VorPoint(2, -2), VorPoint(x + 5, b->y), 0.4, true);
    EXPECT_TRUE(b->dead);
    EXPECT_DOUBLE_EQ(b->hitPoint().x, x + 5);
    EXPECT_DOUBLE_EQ(b->hitForce().x, 2 * EnemySpiderBoss::BLOW_FACTOR);
    b->kill();
    ASSERT_FALSE(b->exists);
    const double health = b->health;
    b->blow(VorPoint(3, -3), VorPoint(b->x + 9, b->y), 0.4, false);
    EXPECT_EQ(b->health, health) << "a killed boss takes no further blows";
    EXPECT_DOUBLE_EQ(b->hitPoint().x, x + 5);
}
