// The wolf boss on a small arena: its senses and the rule table that turns them into
// schedules, pacing and stomping before it is woken, the sweep that strikes only in its
// window, the fireball from the jaw, the heads on its facing side, waking on its own alias,
// the damage it takes, and the death into seven pieces that calls its two aliases once.
#include "WolfBossFixture.h"

#include "LevelObjectsFixture.h"
#include "SparkCount.h"
#include "game/ai/BasicSchedule.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/ai/WolfBossAI.h"
#include "game/ai/ZombieAI.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Tracker.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/WolfBossPart.h"
#include "game/support/GameDoubles.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The heads-up display's big bar calls, counted.
class BarGui : public doubles::RecordingGui {
public:
    // Both must stay at zero in the tests that read them, since the wolf leaves the big bar alone.
    int shows = 0, hides = 0;
    void showBigBar(const std::string&) override { ++shows; }
    void hideBigBar() override { ++hides; }
};

class WolfTest : public WolfBossTest {
protected:
    void SetUp() override {
        WolfBossTest::SetUp();
        // Set after the base set-up, so that the counting display is the one in place when a test
        // starts.
        G::gameGui = &bars;
    }
    void TearDown() override {
        // The display is a member of this fixture, so the global pointer is cleared before the
        // fixture can go away.
        G::gameGui = nullptr;
        WolfBossTest::TearDown();
    }
    // Gives an empty string when the brain has no schedule, so callers can compare names without a
    // null check.
    std::string scheduleOf(const EnemyWolfBoss* w) const {
        return w->brain->schedule() ? w->brain->schedule()->name() : "";
    }
    // Frames until the wolf runs the named schedule (at most `limit`); true when it does.
    bool until(EnemyWolfBoss* w, const std::string& name, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (scheduleOf(w) == name) return true;
            frame();
        }
        return scheduleOf(w) == name;
    }
    // The sensor touched the object since the last think.
    static void sensed(EnemyWolfBoss* w, BasicObject* o) {
        // The contact is filled by hand in place of a physics step, with the object as collider
        // and the wolf as collidee. The next think reads it, so tests report the touch again
        // before each think.
        VorContact c;
        c.collider = o;
        c.collidee = w;
        w->addSensorContact(c);
    }
    std::vector<BulletRocket*> fireballs() const {
        std::vector<BulletRocket*> out;
        // Other rockets in the world are left out by their variety.
        for (BulletRocket* r : inWorld<BulletRocket>())
            if (r->variety == BulletRocket::FIREBALL) out.push_back(r);
        return out;
    }
    std::vector<ThingCoin*> coins() const {
        std::vector<ThingCoin*> out;
        // Coins are looked up in the foreground group, and those that no longer exist are skipped.
        for (VorObject* o : world->fgObjectsGroup.members)
            if (auto* c = dynamic_cast<ThingCoin*>(o); c && c->exists) out.push_back(c);
        return out;
    }
    BarGui bars;
};

// --- The brain's rules ---

TEST_F(WolfTest, each_state_picks_the_first_rule_whose_conditions_hold) {
    using C = Condition;
    // One row is a state, the conditions put into the brain, the schedule expected, and whether
    // the wolf turns round.
    struct Case {
        const char* name;
        uint32_t state;
        std::vector<uint32_t> conditions;
        const char* next; // "" when no rule holds: the schedule that ended starts again
        bool turns;
    };
    // Rules are tried in order, so a row with several conditions shows which one wins. The order
    // differs by state: with a stomp ready and nothing sensed, "walk" stomps before it turns,
    // while "attack" turns first. STAND among the conditions means that nothing was sensed.
    const std::vector<Case> cases = {
        {"stand: reach beats fire", State::STAND, {C::CAN_FIRE, C::CAN_ATTACK, C::SEE_ENEMY}, "attack", false},
        {"stand: fire beats a walk toward", State::STAND, {C::CAN_FIRE, C::SEE_ENEMY}, "fire", false},
        {"stand: seen, clear way", State::STAND, {C::SEE_ENEMY, C::WALK}, "walk", false},
        {"stand: seen, a breakable in the way", State::STAND, {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK}, "attack",
         false},
        {"stand: obstacle turns before a stomp", State::STAND, {C::OBSTACLE, C::CAN_JUMP, C::WALK}, "stand", true},
        {"stand: stomp before walking", State::STAND, {C::CAN_JUMP, C::WALK, C::STAND}, "jump", false},
        {"stand: nothing but walk", State::STAND, {C::WALK, C::STAND}, "walk", false},
        {"walk: fire", State::WALK, {C::CAN_FIRE, C::SEE_ENEMY}, "fire", false},
        {"walk: stomp before the turn", State::WALK, {C::CAN_JUMP, C::WALK, C::STAND}, "jump", false},
        {"walk: nothing sensed turns", State::WALK, {C::WALK, C::STAND}, "stand", true},
        {"walk: obstacle turns", State::WALK, {C::WALK, C::OBSTACLE}, "stand", true},
        {"walk: sensed behind only goes on", State::WALK, {C::WALK}, "", false},
        {"jump: nothing sensed turns", State::JUMP, {C::WALK, C::STAND}, "stand", true},
        {"jump: sensed behind only stomps again", State::JUMP, {C::WALK}, "", false},
        {"jump: seen, clear way", State::JUMP, {C::SEE_ENEMY, C::WALK}, "walk", false},
        {"attack: in reach again", State::ATTACK, {C::CAN_ATTACK, C::WALK}, "attack", false},
        {"attack: turn before a stomp", State::ATTACK, {C::CAN_JUMP, C::WALK, C::STAND}, "stand", true},
        {"attack: stomp before walking", State::ATTACK, {C::CAN_JUMP, C::WALK}, "jump", false},
        {"attack: walk", State::ATTACK, {C::WALK}, "walk", false},
        {"fire: fire again", State::FIRE, {C::CAN_FIRE, C::SEE_ENEMY}, "fire", false},
        {"fire: walk", State::FIRE, {C::WALK}, "walk", false},
    };
    EnemyWolfBoss* w = wolf(600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The schedule is set first and the state then overwritten by hand, so each state's rules
        // are tried from the same schedule without playing its clip. Facing left at the start
        // makes a turn show as right.
        w->brain->setSchedule("stand");
        w->brain->state = c.state;
        w->setDir(BasicEnemy::DIR_LEFT);
        w->brain->conditions.clear();
        for (uint32_t code : c.conditions)
            w->brain->conditions.add(code);
        // select() both picks and applies the rule: it sets the schedule and turns the wolf. It
        // returns false when no rule holds, and the schedule name is then not checked.
        const bool matched = ZombieAI::select(*w->brain, WolfBossAI::rules());
        EXPECT_EQ(matched, std::string(c.next) != "");
        if (matched) {
            EXPECT_EQ(scheduleOf(w), c.next);
        }
        EXPECT_EQ(w->dir(), c.turns ? BasicEnemy::DIR_RIGHT : BasicEnemy::DIR_LEFT);
    }
}

// --- Senses ---

TEST_F(WolfTest, it_sees_hostiles_in_its_band_and_offers_a_fireball_once_it_is_ready) {
    // One row places a single target and sets the fire clock, then gives what one think must
    // report and what it must leave on the clock.
    struct Case {
        const char* name;
        uint32_t group;
        double dy;           // the hostile's height over the wolf's centre (negative: above)
        double fireInterval; // before the think
        bool sees, canFire;
        double after; // fireInterval after the think
    };
    // A fireball is ready at 6 on the clock. Seeing the hero's side lifts a lower clock to 3.6,
    // which leaves 2.4 s to wait; it is a floor and not a reset, so 5.9 stays 5.9. A target of
    // another group is seen but gives no such lift.
    const std::vector<Case> cases = {
        {"the hero's side raises the clock to 3.6", Kind::GROUP_PLAYER, 0, 0, true, false, 3.6},
        {"another enemy leaves it", Kind::GROUP_ZOMBIE, 0, 0, true, false, 0},
        {"ready at 6", Kind::GROUP_ZOMBIE, 0, 6, true, true, 6},
        {"not yet at 5.9", Kind::GROUP_PLAYER, 0, 5.9, true, false, 5.9},
        {"80 px above still counts", Kind::GROUP_PLAYER, -80, 6, true, true, 6},
        {"81 px above does not", Kind::GROUP_PLAYER, -81, 6, false, false, 6},
        {"its own faction is no target", Kind::GROUP_WOLF, 0, 6, false, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new world, so the target of the row before cannot be seen; the floor has
        // to be laid again with it.
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        EnemyWolfBoss* w = wolf(600);
        // The target stands to the left at x 350, so a wolf facing right must turn when it sees
        // it.
        w->setDir(BasicEnemy::DIR_RIGHT);
        Target* t = target(Kind::ENEMY_ZOMBIE, c.group, 350, w->y + c.dy, 18, 40);
        // Clock and target are set after wolf() has run its settling frames, which could have
        // changed both.
        w->fireInterval = c.fireInterval;
        w->targetToAttack = nullptr;
        const VorCondition seen = think(w);
        EXPECT_EQ(seen.contains(Condition::SEE_ENEMY), c.sees);
        EXPECT_EQ(seen.contains(Condition::CAN_FIRE), c.canFire);
        // The think itself adds no time to the clock: a value it does not lift must come out as it
        // went in.
        EXPECT_NEAR(w->fireInterval, c.after, 1e-9);
        if (c.sees) {
            EXPECT_EQ(w->dir(), BasicEnemy::DIR_LEFT) << "turned toward it";
        }
        if (c.canFire) {
            EXPECT_EQ(w->targetToAttack, t);
        }
        // A sighting also puts the wolf on alert, and without one it stays calm.
        EXPECT_EQ(w->isAlert(), c.sees);
    }
}

TEST_F(WolfTest, it_senses_in_front_only_and_a_breakable_in_reach_withdraws_the_fireball) {
    EnemyWolfBoss* w = wolf(600);
    w->setDir(BasicEnemy::DIR_LEFT);
    // Reach: the object's distanceForAttack (65) plus 40.
    Target* near = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, w->x - 104, w->y, 10, 10);
    // At 104 px the target is just inside the reach of 105, and being level with the wolf it also
    // blocks the way.
    sensed(w, near);
    VorCondition c = think(w);
    EXPECT_TRUE(c.contains(Condition::CAN_ATTACK));
    EXPECT_TRUE(c.contains(Condition::OBSTACLE));
    EXPECT_EQ(w->targetToAttack, near);
    // Each object is removed before the next is placed, so a think has one thing to judge.
    near->kill();

    // One pixel past the reach of 105, so there is no strike. Lying 70 px lower also takes it out
    // of the band in which things block the way.
    Target* far = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, w->x - 106, w->y + 70, 10, 10);
    sensed(w, far);
    c = think(w);
    EXPECT_FALSE(c.contains(Condition::CAN_ATTACK)) << "out of reach";
    EXPECT_FALSE(c.contains(Condition::OBSTACLE)) << "70 px below";
    far->kill();

    // A crate behind it, in reach and at its height: nothing to break, no obstacle.
    Target* behind = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, w->x + 60, w->y, 10, 10);
    sensed(w, behind);
    c = think(w);
    EXPECT_FALSE(c.contains(Condition::CAN_BREAK));
    EXPECT_FALSE(c.contains(Condition::OBSTACLE));
    // STAND is given only when the sensor touched nothing. An object behind the wolf clears it
    // without adding an obstacle, and the rules then let the wolf go on instead of turning.
    EXPECT_FALSE(c.contains(Condition::STAND)) << "something was sensed";
    EXPECT_TRUE(c.contains(Condition::WALK));
    behind->kill();

    // A crate in reach with a hostile in sight and the fireball ready: break it, no fire.
    hero(w->x - 300);
    // With a hostile in sight and the clock at 6 the fireball would be offered; the crate 80 px
    // ahead is what takes it away.
    w->fireInterval = 6;
    Target* crate = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, w->x - 80, w->y + 40, 20, 20);
    sensed(w, crate);
    c = think(w);
    EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_TRUE(c.contains(Condition::CAN_BREAK));
    EXPECT_FALSE(c.contains(Condition::CAN_FIRE));
    // The crate replaces the hero as the target, so the sweep that follows is aimed at what blocks
    // the way.
    EXPECT_EQ(w->targetToAttack, crate);
}

TEST_F(WolfTest, a_stomp_is_offered_after_6_6_s_unless_it_can_strike_or_fire) {
    // The stomp clock before the think, which of the two better attacks is possible, and whether a
    // stomp is offered.
    struct Case {
        double jumpInterval;
        bool inReach, fireReady;
        bool canJump;
    };
    // The first two rows set the limit between 6.5 and 6.6. The last two have the clock past it at
    // 7, and a target in reach or a ready fireball still holds the stomp back.
    const std::vector<Case> cases = {
        {6.5, false, false, false}, {6.6, false, false, true}, {7, true, false, false}, {7, false, true, false}};
    EnemyWolfBoss* w = wolf(600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumpInterval);
        w->setDir(BasicEnemy::DIR_LEFT);
        std::vector<Target*> made;
        if (c.inReach) {
            // 60 px is well inside the reach of 105, so this think can strike.
            made.push_back(target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, w->x - 60, w->y, 10, 10));
            sensed(w, made.back());
        }
        // At 300 px the target is out of reach but in sight, which together with a clock of 6
        // makes a fireball possible.
        if (c.fireReady) made.push_back(target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, w->x - 300, w->y, 10, 40));
        // The clock is zero in the other rows, so a fireball cannot be what holds the stomp back
        // there.
        w->fireInterval = c.fireReady ? 6 : 0;
        w->jumpInterval = c.jumpInterval;
        EXPECT_EQ(think(w).contains(Condition::CAN_JUMP), c.canJump);
        for (Target* t : made)
            t->kill();
        frame();
    }
}

// --- Pacing and the stomp ---

TEST_F(WolfTest, alone_it_paces_turns_stands_and_stomps_after_6_6_s_with_a_quake) {
    EnemyWolfBoss* w = wolf(600);
    std::vector<std::string> seq;
    std::vector<int32_t> dirs;
    int stompFrame = -1, quakes = 0;
    // Twelve seconds at 35 frames a second.
    for (int i = 0; i < 35 * 12; ++i) {
        const std::string s = scheduleOf(w);
        // A schedule is recorded only when it changes, with the direction at that moment, so seq
        // and dirs stay in step and the same index reads both.
        if (seq.empty() || seq.back() != s) {
            seq.push_back(s);
            dirs.push_back(w->dir());
        }
        if (s == "jump" && stompFrame < 0) stompFrame = i;
        // The quake is read before and after the frame and only its start is counted, since it
        // stays on for more than one frame.
        const bool quaked = world->earthquake->isStarted();
        frame();
        quakes += !quaked && world->earthquake->isStarted();
    }
    // stand, walk, turn and stand, then the stomp at the first change after 6.6 s, which
    // ends in a turn.
    const std::vector<std::string> expected = {"stand", "walk", "stand", "jump", "stand", "walk"};
    // This has to stop the test when the list is too short, because the next line takes that many
    // entries from it.
    ASSERT_GE(seq.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(seq.begin(), seq.begin() + long(expected.size())), expected);
    EXPECT_EQ(dirs[2], -dirs[1]) << "the walk ended with a turn";
    EXPECT_EQ(dirs[4], -dirs[3]) << "so did the stomp";
    // 6.6 s is 231 frames. The two frames of leeway are needed because wolf() has already run
    // three before the count starts.
    EXPECT_GE(stompFrame, int(6.6 * 35) - 2);
    // The clock starts again with the stomp, so a second one would need about 13 s and cannot fall
    // inside these twelve.
    EXPECT_EQ(quakes, 1);
    EXPECT_EQ(plays("wolf_boss_jump"), 1);
    EXPECT_EQ(bars.shows, 0) << "the wolf shows no big bar";
}

TEST_F(WolfTest, the_stomp_shakes_the_screen_on_frame_29_and_moves_and_hurts_nothing) {
    EnemyWolfBoss* w = wolf(600);
    // The hero stands 90 px away, close enough for a sweep, so a stomp that did harm would show on
    // him.
    Target* h = hero(w->x - 90);
    w->jumpInterval = 7;
    w->brain->setSchedule("jump");
    int quakeAt = -1;
    // The schedule is stepped by hand without running the world, so no think can replace it and
    // each pass is one frame of the clip. Forty passes are enough for a clip of 36 frames.
    for (int f = 0; f < 40; ++f) {
        // The frame is read before the update, so it is the one the schedule acted on.
        const double shown = w->currentFrame;
        w->brain->schedule()->update();
        if (world->earthquake->isStarted() && quakeAt < 0) quakeAt = int(shown);
        if (w->brain->schedule()->isComplete(VorCondition())) break;
        w->nextFrame();
    }
    EXPECT_EQ(quakeAt, 29);
    // The clock stood at 7 when the stomp began, so a value below 1 shows that it was reset.
    EXPECT_LT(w->jumpInterval, 1) << "the stomp clock starts again";
    EXPECT_EQ(plays("wolf_boss_jump"), 1);
    EXPECT_TRUE(h->blows.empty());
    EXPECT_TRUE(w->joint->enableLimit()) << "braked";
}

// --- The sweep ---

TEST_F(WolfTest, the_sweep_strikes_each_target_once_in_the_frame_of_its_point) {
    EnemyWolfBoss* w = wolf(600);
    // Offsets of the claw from the wolf's centre, one for each frame from 24 to 30. They are given
    // for a wolf facing left, where the direction is 1; facing right is -1 and mirrors x.
    const std::vector<VorPoint> points = {{-35, -61}, {-65, -46}, {-82, -28}, {-82, 19},
                                          {-74, 44},  {-60, 60},  {-42, 66}};
    // Neighbouring points lie closer than the query squares reach, so each swing has a
    // target on every other point.
    for (int32_t facing : {BasicEnemy::DIR_LEFT, BasicEnemy::DIR_RIGHT})
        for (size_t parity : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "facing " << facing << ", parity " << parity);
            std::vector<size_t> index;
            std::vector<Target*> targets;
            // Parity 0 puts targets on points 0, 2, 4 and 6, parity 1 on points 1, 3 and 5, so two
            // swings cover the whole arc.
            for (size_t i = parity; i < points.size(); i += 2) {
                index.push_back(i);
                targets.push_back(target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, w->x + points[i].x * facing,
                                         w->y + points[i].y, 4, 4));
            }
            // An ally stands in the path of the arc, close to the point at height 44, so it is
            // spared by its group and not by distance.
            Target* ally =
                target(Kind::ENEMY_WOLF_BOSS, Kind::GROUP_WOLF, w->x + points[3].x * facing, w->y + 44, 4, 4);
            // The schedule turns the wolf toward this target, so it has to be set before the swing
            // starts.
            w->targetToAttack = targets[0];
            w->brain->setSchedule("attack");
            // Plays add up over the four swings, so each swing is measured against the count
            // before it.
            const int before = plays("attack_wolf_boss");
            // -1 marks a target not struck yet, so the first frame with a blow is kept and later
            // ones do not overwrite it.
            std::vector<int> struckAt(targets.size(), -1);
            for (int f = 0; f < 40 && scheduleOf(w) == "attack"; ++f) {
                const double shown = w->currentFrame;
                w->brain->schedule()->update();
                for (size_t i = 0; i < targets.size(); ++i)
                    if (!targets[i]->blows.empty() && struckAt[i] < 0) struckAt[i] = int(shown);
                if (w->brain->schedule()->isComplete(VorCondition())) break;
                w->nextFrame();
            }
            EXPECT_EQ(w->scale.x, facing) << "it faced its target";
            for (size_t i = 0; i < targets.size(); ++i) {
                SCOPED_TRACE(index[i]);
                ASSERT_EQ(targets[i]->blows.size(), 1u);
                // Point 0 is struck on frame 24 and point 6 on frame 30.
                EXPECT_EQ(struckAt[i], 24 + int(index[i]));
                // The push points away from the wolf and upward, since y grows downward.
                EXPECT_NEAR(targets[i]->blows[0].force.x, facing == BasicEnemy::DIR_LEFT ? -27 : 27, 1e-9);
                EXPECT_NEAR(targets[i]->blows[0].force.y, -30, 1e-9);
                EXPECT_NEAR(targets[i]->blows[0].damage, 1.4, 1e-9);
            }
            EXPECT_TRUE(ally->blows.empty()) << "its own faction is spared";
            EXPECT_EQ(plays("attack_wolf_boss") - before, 1) << "one sound a swing";
            for (Target* t : targets)
                t->kill();
            // Everything placed for this swing is removed, or the next one would strike it as
            // well.
            ally->kill();
            frame();
        }
}

TEST_F(WolfTest, a_hero_in_reach_is_swept_by_the_brain_not_shot) {
    EnemyWolfBoss* w = wolf(600);
    Target* h = hero(w->x - 90);
    // The fireball is ready from the start, so only the order of the rules keeps it from being
    // thrown at a hero 90 px away.
    w->fireInterval = 6;
    // Here the brain chooses for itself: 90 frames are a little over two and a half seconds,
    // enough to think and play the sweep through frame 30.
    frame(90);
    EXPECT_FALSE(h->blows.empty()) << "the sweep struck the hero";
    EXPECT_TRUE(fireballs().empty()) << "in reach the sweep goes before the fireball";
}

// --- The fireball ---

TEST_F(WolfTest, the_fireball_leaves_the_jaw_on_frame_16_raised_25_degrees) {
    for (int32_t facing : {BasicEnemy::DIR_LEFT, BasicEnemy::DIR_RIGHT}) {
        SCOPED_TRACE(facing);
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        EnemyWolfBoss* w = wolf(600);
        // The target is placed on the side given by facing: the direction is 1 for left, so 300 *
        // -facing lies to the left.
        Target* t = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, w->x + 300 * -facing, w->y - 10, 10, 10);
        w->targetToAttack = t;
        // A value other than zero, so the reset to zero at the throw can be seen.
        w->fireInterval = 6.5;
        w->brain->setSchedule("fire");
        int firedAt = -1;
        std::vector<BulletRocket*> got;
        // The clip has 24 frames; the loop ends with the first fireball found.
        for (int f = 0; f < 24 && got.empty(); ++f) {
            const double shown = w->currentFrame;
            w->brain->schedule()->update();
            // The world is not stepped here, so the fireball is found on the frame it leaves,
            // still at its starting place and speed.
            got = fireballs();
            if (!got.empty()) firedAt = int(shown);
            w->nextFrame();
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(w->scale.x, facing) << "turned to the target";
        EXPECT_EQ(firedAt, 16);
        BulletRocket* r = got[0];
        // The jaw lies 60 px ahead of the centre and 10 px above it.
        EXPECT_NEAR(r->x, w->x - 60 * facing, 1.5);
        EXPECT_NEAR(r->y, w->y - 10, 1.5);
        EXPECT_EQ(r->launchedBy, Kind::ENEMY_WOLF_BOSS);
        EXPECT_NEAR(r->damage, 1.4, 1e-9);
        const VorPoint v = r->getVelocity();
        EXPECT_LT(v.y, 0) << "thrown upward of the straight line";
        EXPECT_EQ(v.x < 0, facing == BasicEnemy::DIR_LEFT);
        // The target is level with the jaw, so the straight line to it is flat and the whole climb
        // of 25 degrees is what the throw adds. The sign of v.y is turned because y grows
        // downward.
        EXPECT_NEAR(std::atan2(-v.y, std::abs(v.x)) * 180 / M_PI, 25, 2);
        EXPECT_DOUBLE_EQ(w->fireInterval, 0);
        // Plays add up over both passes: one after the left throw, two after the right.
        EXPECT_EQ(plays("fire_wolf_boss"), facing == BasicEnemy::DIR_LEFT ? 1 : 2);
    }
}

TEST_F(WolfTest, a_fire_without_a_target_throws_nothing_and_keeps_the_clock) {
    EnemyWolfBoss* w = wolf(600);
    w->targetToAttack = nullptr;
    w->fireInterval = 6.5;
    w->brain->setSchedule("fire");
    // The whole clip is played, including frame 16, on which a fireball would leave.
    for (int f = 0; f < 24; ++f) {
        w->brain->schedule()->update();
        w->nextFrame();
    }
    EXPECT_TRUE(fireballs().empty());
    // The clock is reset by a throw and not by the clip, so the wolf is still ready when it next
    // sees someone.
    EXPECT_DOUBLE_EQ(w->fireInterval, 6.5);
}

TEST_F(WolfTest, its_own_fireball_spares_both_wolves_and_hurts_others) {
    EnemyWolfBoss* a = wolf(600);
    EnemyWolfBoss* b = wolf(760);
    Target* z = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, 680, FLOOR - 20, 18, 40);
    (void)z;
    // The blast lies at x 680, midway between the wolves at 600 and 760. The kind given as
    // launcher is what spares them, the one that threw it and the other alike.
    BulletRocket* r = BulletRocket::make(BulletRocket::FIREBALL, 680, FLOOR - 90, 1, VorPoint(0, 0),
                                         Kind::ENEMY_WOLF_BOSS);
    r->damage = 1.4;
    world->makeExplosion(4, 2, 2, r);
    // 40 is the health a wolf starts with.
    EXPECT_DOUBLE_EQ(a->health, 40);
    EXPECT_DOUBLE_EQ(b->health, 40);
    // The same spot again without naming a launcher, so distance cannot be the reason the wolves
    // were spared before.
    BulletRocket* other = BulletRocket::make(BulletRocket::FIREBALL, 680, FLOOR - 90, 1, VorPoint(0, 0));
    other->damage = 3;
    world->makeExplosion(4, 2, 2, other);
    EXPECT_LT(a->health, 40) << "a blast of another launcher hurts it";
}

// --- The heads ---

TEST_F(WolfTest, only_the_head_it_faces_with_is_solid_and_hands_bullets_on) {
    EnemyWolfBoss* w = wolf(600);
    ASSERT_NE(w->headLeft, nullptr);
    ASSERT_NE(w->headRight, nullptr);
    EXPECT_EQ(uint32_t(w->headLeft->tag), Kind::ENEMY_WOLF_BOSS_HEAD);
    EXPECT_EQ(w->headLeft->collisionFlag, std::optional<std::string>(Flag::OBJECT));
    EXPECT_LT(w->headLeft->x, w->x);
    EXPECT_GT(w->headRight->x, w->x);
    struct Case {
        int32_t dir;
        bool leftSolid;
    };
    // The last row turns back to the left, so each head is seen changing both from solid to sensor
    // and from sensor to solid.
    for (const Case& c : {Case{BasicEnemy::DIR_LEFT, true}, Case{BasicEnemy::DIR_RIGHT, false},
                          Case{BasicEnemy::DIR_LEFT, true}}) {
        w->setDir(c.dir);
        // A sensor shape still reports touches but stops nothing, which is how the rear head lets
        // things pass.
        EXPECT_EQ(!w->headLeft->shapes().front()->isSensor(), c.leftSolid);
        EXPECT_EQ(!w->headRight->shapes().front()->isSensor(), !c.leftSolid);
    }
    // Half a point of damage: the hit on the head takes 40 to 39.5, and the one on the wheel takes
    // it to 39.
    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, w->x - 200, w->y, 0, 1, 40)->setDamage(0.5);
    w->headLeft->bulletCollision(b, VorPoint(w->headLeft->x, w->headLeft->y));
    EXPECT_NEAR(w->health, 39.5, 1e-9) << "the head hands the hit to the wolf";
    w->wheel->bulletCollision(b, VorPoint(w->wheel->x, w->wheel->y));
    EXPECT_NEAR(w->health, 39, 1e-9) << "so does the foot wheel";
}

TEST_F(WolfTest, a_bullet_passes_the_rear_head_and_strikes_the_front_one) {
    // Which head the bullet falls on and which way the wolf faces; it is hurt only when the two
    // agree.
    struct Case {
        const char* name;
        int32_t dir;
        bool leftHead; // the bullet falls straight onto this head
        bool hurts;
    };
    for (const Case& c : {Case{"front head, facing left", BasicEnemy::DIR_LEFT, true, true},
                          Case{"rear head, facing right", BasicEnemy::DIR_RIGHT, true, false},
                          Case{"front head, facing right", BasicEnemy::DIR_RIGHT, false, true},
                          Case{"rear head, facing left", BasicEnemy::DIR_LEFT, false, false}}) {
        SCOPED_TRACE(c.name);
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        EnemyWolfBoss* w = wolf(600);
        w->setDir(c.dir);
        // With the next think put off this far, the brain cannot turn the wolf and swap the solid
        // head while the bullet falls.
        w->brain->thinkInterval = 1e9; // the wolf stays as set
        frame();
        // Outside the body's box: only the head lies under the bullet.
        const double hx = w->x + (c.leftHead ? -1 : 1) * 58;
        // The bullet starts 180 px above the centre and flies at 90 degrees, straight down because
        // y grows downward.
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, hx, w->y - 180, 90, 1, 40)->setDamage(0.5);
        b->byPlayer = true;
        // The loop ends when the bullet is spent; twenty frames bound the cases in which it passes
        // the head.
        for (int i = 0; i < 20 && b->exists; ++i)
            frame();
        EXPECT_EQ(w->health < 40, c.hurts);
    }
}

TEST_F(WolfTest, a_wolf_without_its_clips_in_the_cache_is_not_made) {
    // The pieces' clip too: without it the wolf could never fall apart and call its aliases.
    for (const auto& [key, frames] : wolfClips()) {
        SCOPED_TRACE(key);
        // One clip is missing at a time and put back at the end of the pass, so the message must
        // name exactly this one.
        cache._cachedAnimations.remove(key);
        try {
            EnemyWolfBoss::make(600, FLOOR - STAND);
            // Reached only when make() returned without throwing.
            ADD_FAILURE() << "made without " << key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Missing animation \"") + key + "\"");
        }
        cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
}

TEST_F(WolfTest, its_head_joints_stay_out_of_the_joint_registry) {
    wolf(600);
    // Joints in the registry are tested for strain and can break. Kept out of it, the heads and
    // the wheel stay on for the wolf's whole life.
    EXPECT_TRUE(world->joints->members.empty()) << "the heads' and the wheel's joints never break";
}

// --- Waking ---

TEST_F(WolfTest, it_wakes_only_on_its_own_alias_and_walks_toward_attackDir_for_8_5_s) {
    EnemyWolfBoss* w = wolf(600);
    EnemyWolfBoss* other = wolf(1400);
    w->setAlias("wolfBoss1");
    other->setAlias("wolfBoss2");
    w->attackDir = BasicEnemy::DIR_RIGHT;
    // The wolf faces away from attackDir, so waking has to turn it.
    w->setDir(BasicEnemy::DIR_LEFT);
    CallTarget unrelated("door1");
    world->objects->add(&unrelated);
    // Neither a stranger's alias nor the other wolf's may wake this one, although both calls go
    // through the same registry.
    world->objects->callAction("door1");
    world->objects->callAction("wolfBoss2");
    EXPECT_FALSE(w->isAlert());
    EXPECT_FALSE(think(w).contains(Condition::SEE_ENEMY));
    // The call for the second wolf did arrive, so the first stayed asleep because of its name.
    EXPECT_TRUE(other->isAlert());

    bool called = false;
    // The call reports that it found the alias, even though the wolf drops the callback.
    EXPECT_TRUE(world->objects->callAction("wolfBoss1", [&] { called = true; }));
    EXPECT_FALSE(called) << "the callback is never called";
    EXPECT_TRUE(w->isAlert());
    EXPECT_EQ(w->dir(), BasicEnemy::DIR_RIGHT);
    // The turn at waking also swaps the heads, so the right one is now solid.
    EXPECT_TRUE(w->headRight->exists && !w->headRight->shapes().front()->isSensor());
    const double x0 = w->x;
    frame(35 * 3);
    EXPECT_GT(w->x, x0 + 20) << "it walks toward attackDir without a sighting";
    // No hostile is near: while the alert lasts, the think reports an enemy by itself, and the
    // rules then walk the wolf in the direction it faces.
    EXPECT_TRUE(think(w).contains(Condition::SEE_ENEMY));
    // With the three seconds before, nine have passed, which is just over the alert of 8.5 s.
    frame(35 * 6);
    EXPECT_FALSE(think(w).contains(Condition::SEE_ENEMY)) << "the alert is over after 8.5 s";
    EXPECT_FALSE(w->isAlert());
    // The target lives on the stack, so the registry has to let go of it before the test returns.
    world->objects->remove(&unrelated);
}

// --- Damage ---

TEST_F(WolfTest, blasts_count_once_per_body_shape_and_more_when_close) {
    EnemyWolfBoss* w = wolf(600);
    // 30 px make one metre, and the damage is divided by the distance in metres: 3 at 30 px takes
    // 3.
    Target* src = target(Kind::BARREL, Kind::GROUP_UNKNOWN, w->x + 30, w->y, 10, 10);
    src->damage = 3;
    // False means that the wolf survived the blast.
    EXPECT_FALSE(w->explode(src, VorPoint(1, 0), VorPoint(w->x, w->y)));
    EXPECT_NEAR(w->health, 37, 1e-9) << "3 at one metre";
    // At 15 px the distance is half a metre, so the same 3 counts as 6 and health goes from 37 to
    // 31.
    src->setPosition(w->x + 15, w->y);
    EXPECT_FALSE(w->explode(src, VorPoint(1, 0), VorPoint(w->x, w->y)));
    EXPECT_NEAR(w->health, 31, 1e-9) << "6 at half a metre";
    // Through the world: both shapes of the main body take the blast.
    const double before = w->health;
    // The world calls explode() once for each shape it reaches. At 140 px one call takes 2 / 4.67,
    // about 0.43, and the two shapes of the body together about 0.86.
    BulletRocket* r = BulletRocket::make(BulletRocket::FIREBALL, w->x, w->y - 140, 1, VorPoint(0, 0));
    r->damage = 2;
    world->makeExplosion(4, 2, 2, r);
    EXPECT_NEAR(before - w->health, 2 * 2 / (140.0 / 30), 1e-6) << "twice 2 over 4.67 m";
    // A lethal blast answers true and gives no push.
    src->damage = 1000;
    EXPECT_TRUE(w->explode(src, VorPoint(1, 0), VorPoint(w->x, w->y), true));
    // The wolf is only marked dead here, and a second blast on it must answer false and not true
    // again.
    EXPECT_TRUE(w->dead);
    EXPECT_FALSE(w->explode(src, VorPoint(1, 0), VorPoint(w->x, w->y), true)) << "dead: blasts do nothing";
}

TEST_F(WolfTest, nothing_it_touches_hurts_it) {
    EnemyWolfBoss* w = wolf(600);
    Target* crate = target(Kind::BOX_BIG, Kind::GROUP_BREAKABLE, w->x, w->y - 100, 40, 40, true);
    crate->setVelocity(VorPoint(0, 800));
    // The contact is made by hand, with the crate coming down at 800 just above the wolf's centre,
    // so the test does not hang on how the physics resolves the fall.
    VorContact c;
    c.collider = crate;
    c.collidee = w;
    c.position.setPoint(w->x, w->y - 55);
    c.velocity.setPoint(0, 800);
    w->addContact(c);
    EXPECT_FALSE(w->dead);
    // Now the wolf itself is falling fast, which tests its own landing apart from the speed of
    // what hits it.
    w->setVelocity(VorPoint(0, 900));
    w->addContact(c);
    EXPECT_FALSE(w->dead) << "not even a hard landing";
}

TEST_F(WolfTest, a_blow_pushes_bleeds_and_is_always_absorbed) {
    EnemyWolfBoss* w = wolf(600);
    // The counter is made before the blow, so the sparks it finds afterwards are the ones the blow
    // gave off.
    SparkCount blood(EffectSpark::BLOOD);
    // True means the blow was absorbed. It is the answer in three situations: a wound, the killing
    // blow, and a blow on a wolf already dead.
    EXPECT_TRUE(w->blow(VorPoint(5, -5), VorPoint(w->x, w->y), 2, true));
    blood.look(*world);
    EXPECT_NEAR(w->health, 38, 1e-9) << "armour plays no part";
    EXPECT_EQ(blood.born, 3);
    EXPECT_FALSE(w->dead);
    EXPECT_TRUE(w->blow(VorPoint(1, -1), VorPoint(w->x + 3, w->y), 100, false));
    EXPECT_TRUE(w->dead);
    // The wolf is dead but its death has not played yet, since no frame has run. Until then a
    // later blow still replaces the stored hit.
    EXPECT_TRUE(w->blow(VorPoint(2, -2), VorPoint(w->x + 7, w->y), 1, true));
    EXPECT_DOUBLE_EQ(w->hitPoint().x, w->x + 7) << "a further blow rewrites the hit";
    // The stored force is in pixels, at 30 to the metre: 2 becomes 60.
    EXPECT_DOUBLE_EQ(w->hitForce().x, 60);
}

// --- Death ---

TEST_F(WolfTest, the_death_makes_seven_pieces_spills_coins_and_calls_both_aliases_once) {
    // A way of killing the wolf, and whether it counts as a kill in the statistics.
    struct Case {
        const char* name;
        std::function<void(EnemyWolfBoss*)> kill;
        int kills; // statistics
    };
    // Each row takes more than the 40 health through a different entry, and the death must look
    // the same. Only the number of kills differs: it rises when the hit is marked as the hero's,
    // by byPlayer on the bullet or by the last argument of blow() and explode().
    const std::vector<Case> cases = {
        {"the hero's bullet",
         [](EnemyWolfBoss* w) {
             BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, w->x - 200, w->y, 0, 1, 40)->setDamage(50);
             b->byPlayer = true;
             w->bulletCollision(b, VorPoint(w->x, w->y));
         },
         1},
        {"the hero's blow", [](EnemyWolfBoss* w) { w->blow(VorPoint(1, -1), VorPoint(w->x, w->y), 50, true); }, 1},
        {"another creature's blow",
         [](EnemyWolfBoss* w) { w->blow(VorPoint(1, -1), VorPoint(w->x, w->y), 50, false); }, 0},
        {"a blast of the hero", [this](EnemyWolfBoss* w) {
             Target* src = target(Kind::BARREL, Kind::GROUP_UNKNOWN, w->x + 30, w->y, 10, 10);
             src->damage = 1000;
             w->explode(src, VorPoint(1, 0), VorPoint(w->x, w->y), true);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        // The statistics are emptied for each row, so the count of kills belongs to this death.
        stats.tracked.clear();
        // These stand in for a door and a trigger in the level, and count the two kinds of call
        // apart.
        CallTarget door("door9"), trigger("trigger9");
        world->objects->add(&door);
        world->objects->add(&trigger);
        EnemyWolfBoss* w = wolf(600);
        w->setAlias("wolfBoss1");
        w->targetAlias = "door9";
        w->targetTrigger = "trigger9";
        w->cost = 360;
        // The parts are noted before the kill, so they can still be checked once the wolf is gone.
        PartOf* heads[2] = {w->headLeft, w->headRight};
        EnemyWheel* foot = w->wheel;
        const int sounds = plays("kill_wolf_boss");
        c.kill(w);
        EXPECT_TRUE(w->dead);
        // The hit only marks the wolf as dead. Pieces, coins and calls wait for its next update,
        // so nothing is taken apart in the middle of a hit.
        EXPECT_TRUE(w->exists) << "the death plays at its next update";
        frame();
        EXPECT_FALSE(w->exists);
        // The heads and the wheel are separate bodies and have to be removed along with the wolf.
        EXPECT_FALSE(heads[0]->exists);
        EXPECT_FALSE(heads[1]->exists);
        EXPECT_FALSE(foot->exists);
        EXPECT_FALSE(world->objects->contains(w)) << "it left the alias registry";
        EXPECT_EQ(int(inWorld<WolfBossPart>().size()), 7);
        // Six joints are just enough to tie seven pieces into one ragdoll, and each has the same
        // strength of 530.
        EXPECT_EQ(strengthsOf<WolfBossPart>(), std::vector<double>(6, 530));
        const std::vector<ThingCoin*> spilt = coins();
        // A cost of 360 spills eleven coins of 24, which come to 264.
        EXPECT_EQ(spilt.size(), 11u);
        for (ThingCoin* coin : spilt)
            EXPECT_EQ(coin->getCost(), 24);
        EXPECT_EQ(plays("kill_wolf_boss") - sounds, 1);
        // The two aliases are called differently: targetAlias gets an action, targetTrigger gets a
        // change, and neither gets the other.
        EXPECT_EQ(door.actions, 1);
        EXPECT_EQ(door.changes, 0);
        EXPECT_EQ(trigger.changes, 1);
        EXPECT_EQ(trigger.actions, 0);
        EXPECT_EQ(stats.count(Tracker::KILLS), c.kills);
        // More frames run with the wolf gone, to show that the calls are not repeated.
        frame(10);
        EXPECT_EQ(door.actions, 1) << "called once";
        EXPECT_EQ(trigger.changes, 1);
        EXPECT_EQ(bars.shows + bars.hides, 0);
        // Both targets are local to this pass, so they leave the registry before they are
        // destroyed.
        world->objects->remove(&door);
        world->objects->remove(&trigger);
    }
}

TEST_F(WolfTest, the_ragdoll_lists_its_pieces_in_order_and_bleeds_toxic_where_a_joint_tears) {
    const std::vector<BasicObject*> list = WolfBossPart::make(600, 200, -1);
    ASSERT_EQ(list.size(), 7u);
    // The order of the list matters to callers that pick a piece by its index, as list[3] does
    // below for the head.
    const uint32_t order[] = {WolfBossPart::BODY,       WolfBossPart::RIGHT_HAND, WolfBossPart::RIGHT_LEG,
                              WolfBossPart::HEAD,       WolfBossPart::LEFT_HAND1, WolfBossPart::LEFT_HAND2,
                              WolfBossPart::LEFT_LEG};
    for (size_t i = 0; i < list.size(); ++i) {
        auto* part = dynamic_cast<WolfBossPart*>(list[i]);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->variety, order[i]);
        // The variety doubles as the frame of the pieces' clip, which has seven frames, one for
        // each piece.
        EXPECT_EQ(part->frameOfCode(), int32_t(order[i]));
        EXPECT_DOUBLE_EQ(part->health, 4);
        EXPECT_EQ(uint32_t(part->tag), Kind::ENEMY_WOLF_BOSS_PART);
        EXPECT_EQ(part->scale.x, -1);
    }
    // No wolf is made in this test, so the seven bodies are the ragdoll's own.
    EXPECT_EQ(int(world->bodies->members.size()), 7);
    // Never pooled: a second ragdoll is seven new pieces.
    const std::vector<BasicObject*> again = WolfBossPart::make(900, 200, 1);
    for (BasicObject* p : again)
        EXPECT_EQ(std::find(list.begin(), list.end(), p), list.end());
    // The preference is switched off, so the toxic colour below cannot come from it.
    G::greenBlood = false;
    SparkCount toxic(EffectSpark::TOXIC_BLOOD);
    // Tells the head directly that a joint of it died, without straining one until it breaks.
    list[3]->jointDies(nullptr);
    // The counter looks after each frame, so a spark that is born and fades within the ten frames
    // is still counted.
    for (int i = 0; i < 10; ++i) {
        frame();
        toxic.look(*world);
    }
    EXPECT_EQ(toxic.born, 2) << "toxic whatever the preference";
}

// --- A short fight ---

TEST_F(WolfTest, woken_it_throws_at_a_hero_who_keeps_away_and_sweeps_one_who_stands) {
    EnemyWolfBoss* w = wolf(600);
    w->setAlias("wolfBoss1");
    Target* h = hero(300);
    world->objects->callAction("wolfBoss1");
    std::vector<std::string> seq;
    // Steps the fight and records each change of schedule. With keepAway the hero is put back 300
    // px to the left of the wolf before each frame, so he stays in sight but outside the reach of
    // 105.
    auto run = [&](int frames, bool keepAway) {
        for (int i = 0; i < frames; ++i) {
            const std::string s = scheduleOf(w);
            if (seq.empty() || seq.back() != s) seq.push_back(s);
            if (keepAway) h->setTransform(w->x - 300, h->y, 0);
            frame();
        }
    };
    run(35 * 10, true);
    EXPECT_NE(std::find(seq.begin(), seq.end(), "fire"), seq.end());
    // At the hero's side a fireball is ready 2.4 s after the last, and thrown when a walk ends.
    EXPECT_GE(plays("fire_wolf_boss"), 2);
    // With 2.4 s between throws, ten seconds have room for four: at 2.4, 4.8, 7.2 and 9.6 s at the
    // earliest.
    EXPECT_LE(plays("fire_wolf_boss"), 4);
    EXPECT_TRUE(h->blows.empty());
    // The record starts afresh, so an "attack" found later belongs to the part in which the hero
    // stands still.
    seq.clear();
    // The hero stays where the last frame left him, and six seconds are enough for the wolf to
    // cover 300 px and strike.
    run(35 * 6, false);
    EXPECT_NE(std::find(seq.begin(), seq.end(), "attack"), seq.end());
    EXPECT_FALSE(h->blows.empty()) << "it walked up and swept the hero";
    EXPECT_EQ(bars.shows, 0);
    EXPECT_EQ(bars.hides, 0);
}

} // namespace

TEST_F(WolfTest, no_fireball_goes_to_a_target_that_died_or_left_since_it_was_seen) {
    // The target is taken at a think; the fireball leaves frames later, on frame 16 of "fire".
    const struct {
        const char* name;
        // A plain function pointer, which the lambdas in the table can turn into because they
        // capture nothing.
        void (*end)(BasicObject*);
    } cases[] = {
        {"dead", [](BasicObject* t) { t->dead = true; }},
        {"gone", [](BasicObject* t) { t->kill(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        EnemyWolfBoss* w = wolf(600);
        // The clock is past 6, so the lost target is the only thing that can stop the throw.
        w->fireInterval = 6.5;
        // The target is set by hand without a think, as if it had been seen earlier; a new think
        // would not pick it again once it is lost.
        w->targetToAttack = target(Kind::PLAYER, Kind::GROUP_PLAYER, 300, FLOOR - 24, 16, 48);
        c.end(w->targetToAttack);
        // The throw is called directly, so no frame or think runs between losing the target and
        // firing.
        w->fireAttack();
        EXPECT_TRUE(fireballs().empty());
        // The pointer is cleared as well, so later steps do not aim at an object that is gone.
        EXPECT_EQ(w->targetToAttack, nullptr) << "the lost target is forgotten";
        EXPECT_DOUBLE_EQ(w->fireInterval, 6.5) << "nothing thrown, the clock kept";
    }
}
