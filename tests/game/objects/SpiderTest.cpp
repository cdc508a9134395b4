// The spider, the spider shooter and the mini spider on small physics scenes: jumps only
// where a jump zone grants them and the grant's lapse, the shooter's flight and its two
// aims, the mini spider's bite clock, and their deaths.
#include "ShooterFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/SpiderMiniJump.h"
#include "game/ai/State.h"
#include "game/invisible/SensorJump.h"
#include "game/invisible/SpawnKinds.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/EnemySpiderMini.h"
#include "game/objects/EnemySpiderShooter.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/SpiderPart.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// Fixture for the spider family. Scenes mostly run whole frames and look at the outcome; where
// exact contacts matter, touch() builds them and the test feeds them to the creature by hand.
class SpiderTest : public ShooterTest {
protected:
    // A contact of the other body with the creature at the point.
    static VorContact touch(BasicObject* other, BasicObject* self, const VorPoint& at, double speed = 0) {
        // The creature is the collidee and the other body the collider. The speed goes into the x
        // component alone, so a contact made here has no vertical speed.
        VorContact c;
        c.collider = other;
        c.collidee = self;
        c.position = at;
        c.velocity.setPoint(speed, 0);
        return c;
    }
};

// Runs one scene twice, the jump zone being the only difference, so a change in behaviour can come
// from nothing else. The block is 24 high and stands on the floor, and the hero hangs 90 above the
// floor, so the block stops the walk without hiding the hero.
TEST_F(SpiderTest, a_spider_jumps_an_obstacle_inside_a_jump_zone_and_turns_back_outside_one) {
    for (bool inZone : {true, false}) {
        EnemySpider* s = EnemySpider::make(300, FLOOR - 20, -1);
        s->setDir(BasicEnemy::DIR_RIGHT);
        Target* block = target(Kind::GROUND, Kind::GROUP_UNKNOWN, 345, FLOOR - 12, 12, 24);
        Target* h = hero(430);
        h->setPosition(430, FLOOR - 90); // seen above the block
        // Held by pointer because the second pass must have no zone at all, while in the first it
        // has to outlive the whole frame loop.
        std::unique_ptr<SensorJump> zone;
        if (inZone) {
            zone = std::make_unique<SensorJump>(300, FLOOR - 40, 300, 120); // the registry runs its scans
            zone->create();
        }
        bool jumped = false;
        double highest = s->y;
        for (int i = 0; i < 140; ++i) {
            frame();
            // The state is sampled after every frame and remembered, since a jump may be over long
            // before the loop ends. y grows downwards, so the highest point is the smallest y.
            jumped = jumped || s->brain->state == State::JUMP;
            highest = std::min(highest, s->y);
        }
        EXPECT_EQ(jumped, inZone) << (inZone ? "inside" : "outside") << " a zone";
        // The spider starts at FLOOR - 20. A jump has to lift it by more than 6 px, while without
        // one it must stay less than 4 px above that start, which leaves room for small bumps of
        // the physics.
        if (inZone)
            EXPECT_LT(highest, FLOOR - 26) << "it left the ground";
        else
            EXPECT_GT(highest, FLOOR - 24);
        // Everything of this pass is killed and one frame run, so that the second pass doesn't
        // meet the first one's block, hero or zone.
        s->kill();
        block->kill();
        h->kill();
        if (zone) zone->kill();
        frame();
    }
}

// A zone has to keep renewing its grant. The test lets it do so for a second, removes it and
// counts the frames until canJump falls.
TEST_F(SpiderTest, the_jump_grant_lapses_within_0_2_s_after_the_zone_stops_giving_it) {
    EnemySpider* s = EnemySpider::make(300, FLOOR - 20);
    SensorJump zone(300, FLOOR - 40, 200, 120); // the registry runs its scans
    zone.create();
    frame(35);
    EXPECT_TRUE(s->canJump);
    zone.kill(); // no more grants
    int frames = 0;
    // The cap of 40 frames makes a grant that never lapses fail the check below instead of hanging
    // the test.
    while (s->canJump && frames < 40) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(s->canJump);
    // 0.2 x 35 = 7, and the eighth frame allows for the step on which the clock crosses the limit.
    EXPECT_LE(frames, 8) << "0.2 s is seven frames at 35 a second";
    // More frames without a zone show that the lapsed grant doesn't come back by itself.
    frame(20);
    EXPECT_FALSE(s->canJump);
}

// The bite touches several claw points in turn, so one target could be struck repeatedly. A target
// is placed at each of two points, and the exact count of one blow each shows that a bite
// remembers whom it has hit.
TEST_F(SpiderTest, the_claw_hits_the_hero_and_a_crate_once_each_in_one_bite) {
    EnemySpider* s = EnemySpider::make(300, FLOOR - 20);
    frame(5);
    // Claw points 1 and 4 (frames 15 and 18), facing left.
    Target* h = target(Kind::PLAYER, Kind::GROUP_PLAYER, s->x - 23, s->y - 31, 6, 6);
    // Both targets are placed relative to the spider after it has had five frames to settle,
    // because the claw points move with its position.
    Target* crate = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, s->x - 30, s->y + 3, 6, 6);
    world->player = h;
    s->targetToAttack = h;
    // The schedule is set by hand, so the bite starts whatever the spider perceives. The 24 frames
    // that follow run past frame 18, where the second target is struck.
    s->brain->setSchedule("attack");
    frame(24);
    ASSERT_EQ(h->blows.size(), 1u);
    ASSERT_EQ(crate->blows.size(), 1u);
    EXPECT_DOUBLE_EQ(h->blows[0].damage, 0.3);
    EXPECT_DOUBLE_EQ(h->blows[0].force.x, -27);
    EXPECT_EQ(plays("attack_spider"), 1);
}

// The limit counts whole metres, at 0.033 metres a pixel. 181 px gives 5.97, cut to 5, and the
// shooter flees; 182 px gives 6.006, cut to 6, and it stands and shoots. These two cases pin the
// limit to a single pixel.
TEST_F(SpiderTest, a_shooter_flees_a_hostile_nearer_than_six_metres_and_shoots_one_farther) {
    struct Case {
        double distance;
        bool flees;
    };
    for (const Case& k : {Case{120, true}, Case{181, true}, Case{182, false}, Case{300, false}}) {
        EnemySpiderShooter* s = EnemySpiderShooter::make(500, FLOOR - 20);
        Target* h = hero(500 + k.distance);
        // The hero is put at the shooter's own height, so that the distance is purely horizontal
        // and equals the number in the case.
        h->setPosition(500 + k.distance, s->y);
        const VorCondition c = think(s);
        EXPECT_EQ(c.contains(Condition::RUNAWAY), k.flees) << k.distance;
        EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
        // Fleeing doesn't clear the ability to attack: both conditions hold together for a near
        // hostile, so what the shooter does then depends on RUNAWAY as well.
        EXPECT_TRUE(c.contains(Condition::CAN_ATTACK));
        // The hero stands to the right in all four cases, so facing left means turned away from
        // it, and facing right means turned to it.
        EXPECT_EQ(s->dir(), k.flees ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT) << k.distance;
        EXPECT_EQ(s->targetToAttack, h);
        s->kill();
        h->kill();
        frame();
    }
}

// The hero starts 100 px away, which is 3 whole metres, so the shooter has to open the distance to
// at least 182 px before it may fire. The loop ends at the first rocket, and the positions checked
// afterwards are those of the shot.
TEST_F(SpiderTest, a_fleeing_shooter_runs_away_until_far_enough_then_shoots) {
    EnemySpiderShooter* s = EnemySpiderShooter::make(500, FLOOR - 20);
    Target* h = hero(600);
    frame(4);
    const double start = s->x;
    int fired = 0;
    for (int i = 0; i < 200 && !fired; ++i) {
        frame();
        fired = int(inWorld<BulletRocket>().size());
    }
    EXPECT_GT(fired, 0);
    EXPECT_LT(s->x, start - 40) << "it ran away to the left first";
    EXPECT_GE(std::floor(std::abs(h->x - s->x) * 0.033), 6) << "and shot from six metres or more";
}

// The hero is 300 px to one side, 9 whole metres, so the shooter doesn't flee first. The rocket's
// flight is then compared with the straight line from muzzle to hero, raised by the angle for that
// side.
TEST_F(SpiderTest, a_shooter_aims_30_degrees_above_the_target_facing_left_and_35_facing_right) {
    struct Case {
        double side; // where the hero stands
        double lift;
    };
    for (const Case& k : {Case{-1, 30}, Case{1, 35}}) {
        // Above the floor's centre: the floor it touches lies on neither side of it.
        EnemySpiderShooter* s = EnemySpiderShooter::make(0, FLOOR - 20);
        Target* h = hero(k.side * 300);
        frame(2);
        BulletRocket* rocket = nullptr;
        VorPoint muzzle;
        for (int i = 0; i < 120 && !rocket; ++i) {
            // The muzzle is worked out before each frame, since the shooter may move during the
            // frame that fires. scale.x mirrors the offset: 1 faces left and -1 faces right.
            muzzle.setPoint(s->x + EnemySpiderShooter::MUZZLE_X * s->scale.x, s->y + EnemySpiderShooter::MUZZLE_Y);
            frame();
            const std::vector<BulletRocket*> r = inWorld<BulletRocket>();
            if (!r.empty()) rocket = r[0];
        }
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(s->scale.x, k.side < 0 ? 1 : -1);
        const double line = VorMath::getAngleDeg(muzzle.x, muzzle.y, h->x, h->y);
        const VorPoint v = rocket->getVelocity();
        const double flight = VorMath::getAngleDeg(0, 0, v.x, v.y);
        // Above the line: counter-clockwise on screen facing right, clockwise facing left.
        const double expected = VorMath::normAngleDeg(k.side < 0 ? line + k.lift : line - k.lift);
        // Shifting by 180 before normalising and back afterwards gives the shorter way round: 359
        // against 1 differs by 2, not by 358.
        double diff = std::abs(VorMath::normAngleDeg(flight - expected + 180) - 180);
        EXPECT_LT(diff, 4) << "flight " << flight << ", expected " << expected;
        EXPECT_DOUBLE_EQ(rocket->damage, 0.6);
        EXPECT_TRUE(sound->isPlaying("fire_spider"));
        s->kill();
        h->kill();
        // The next pass takes the first rocket it finds, so none of this pass may remain.
        for (BulletRocket* r : inWorld<BulletRocket>())
            r->kill();
        frame();
    }
}

// The hero is 300 px off, in shooting range, so only the box at 525 can be what forbids the shot.
TEST_F(SpiderTest, a_shot_at_a_target_ahead_is_blocked_by_something_in_front) {
    EnemySpiderShooter* s = EnemySpiderShooter::make(500, FLOOR - 20);
    Target* h = hero(800);
    h->setPosition(800, s->y);
    Target* box = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 525, s->y, 10, 10);
    frame(2);
    // Conditions left from the two frames are cleared and getConditions() is called directly, so
    // the answer rests on the sensor contact just added.
    s->brain->conditions.clear();
    s->addSensorContact(touch(box, s, VorPoint(520, s->y)));
    s->getConditions();
    EXPECT_FALSE(s->brain->conditions.contains(Condition::CAN_ATTACK));
    EXPECT_TRUE(s->brain->conditions.contains(Condition::OBSTACLE));
}

// The fourth argument of blow() makes the kill count as the hero's. The neighbour 40 px away is
// close enough to show that the toxic burst hurts nobody when its source has no damage to scale.
TEST_F(SpiderTest, a_shooter_dies_in_a_toxic_blast_that_spares_blast_hooks_scaled_by_damage) {
    EnemySpiderShooter* s = EnemySpiderShooter::make(500, FLOOR - 20);
    frame(3);
    EnemySpider* near = EnemySpider::make(540, FLOOR - 20);
    frame(2);
    s->blow(VorPoint(0, 0), VorPoint(s->x, s->y), 5, true);
    frame();
    EXPECT_FALSE(s->exists);
    EXPECT_FALSE(near->dead) << "the source carries no damage";
    EXPECT_EQ(plays("explosion_toxic"), 1);
    // The toxic explosion replaces the plain death sound; the two must not both play.
    EXPECT_EQ(plays("kill_spider"), 0);
    EXPECT_EQ(stats.count(Tracker::KILLS), 1);
    bool gun = false;
    for (SpiderPart* p : inWorld<SpiderPart>())
        gun = gun || p->variety == SpiderPart::GUN;
    EXPECT_TRUE(gun);
}

// The bite clock belongs to the spider, not to the target: after biting the first, it must also
// let the second wait.
TEST_F(SpiderTest, a_mini_spider_bites_at_most_every_0_2_s) {
    EnemySpiderMini* m = EnemySpiderMini::make(300, FLOOR - 9);
    frame(3);
    Target* a = target(Kind::PLAYER, Kind::GROUP_PLAYER, 280, m->y, 10, 10);
    Target* b = target(Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, 282, m->y, 10, 10);
    const int32_t dir = m->dir();
    m->addContact(touch(a, m, VorPoint(290, m->y)));
    m->addContact(touch(b, m, VorPoint(290, m->y)));
    ASSERT_EQ(a->blows.size(), 1u);
    EXPECT_EQ(b->blows.size(), 0u) << "the second in the same step waits";
    EXPECT_DOUBLE_EQ(a->blows[0].damage, 0.2);
    EXPECT_DOUBLE_EQ(a->blows[0].force.x, m->scale.x > 0 ? -4.5 : 4.5);
    EXPECT_DOUBLE_EQ(a->blows[0].force.y, -5);
    EXPECT_EQ(m->dir(), -dir) << "it turns about";
    // The contact is offered again after every frame, so the count is the number of frames until
    // the clock lets a bite through. The loop stops at that bite, which is why exactly one blow is
    // expected.
    int frames = 0;
    while (b->blows.empty() && frames < 30) {
        frame();
        ++frames;
        m->addContact(touch(b, m, VorPoint(290, m->y)));
    }
    EXPECT_EQ(b->blows.size(), 1u);
    EXPECT_GE(frames, 7) << "0.2 s at 35 frames a second";
    EXPECT_LE(frames, 8);
}

// No contact is added by hand here: the bites come from the spider's own movement over 175 frames,
// five seconds. Seven frames between bites are the 0.2 s.
TEST_F(SpiderTest, a_mini_spider_against_the_hero_keeps_bouncing_one_bite_per_0_2_s) {
    EnemySpiderMini* m = EnemySpiderMini::make(300, FLOOR - 9);
    Target* h = hero(250);
    frame(2);
    std::vector<int> biteFrames;
    size_t seen = 0;
    for (int i = 0; i < 175; ++i) {
        frame();
        if (h->blows.size() > seen) {
            seen = h->blows.size();
            biteFrames.push_back(i);
        }
    }
    ASSERT_GE(biteFrames.size(), 3u) << "it keeps coming back";
    for (size_t i = 1; i < biteFrames.size(); ++i)
        EXPECT_GE(biteFrames[i] - biteFrames[i - 1], 7);
    // It turns about at each bite but doesn't wander off: it has to end between x 210 and 330,
    // near the hero at 250.
    EXPECT_NEAR(m->x, 270, 60);
}

TEST_F(SpiderTest, a_killed_mini_spider_leaves_no_ragdoll_and_no_streak_but_counts) {
    EnemySpiderMini* m = EnemySpiderMini::make(300, FLOOR - 9);
    frame(2);
    m->blow(VorPoint(0, 0), VorPoint(m->x, m->y), 1, true);
    frame();
    EXPECT_FALSE(m->exists);
    EXPECT_TRUE(inWorld<SpiderPart>().empty());
    EXPECT_EQ(stats.count(Tracker::KILLS), 1);
    EXPECT_EQ(plays("explosion_toxic"), 1);
}

// From -6 to 5 the listed frames are the speed plus 10, so -6 gives 4 and 5 gives 15. Speeds just
// outside that range, -7 and 6, fall back to frame 1.
TEST_F(SpiderTest, the_mini_spiders_leap_shows_the_frame_of_its_vertical_speed) {
    struct Case {
        int32_t metresPerSecond, frame;
    };
    for (const Case& k : {Case{-7, 1}, Case{-6, 4}, Case{-5, 5}, Case{0, 10}, Case{5, 15}, Case{6, 1}})
        EXPECT_EQ(SpiderMiniJump::poseFrame(k.metresPerSecond), k.frame) << k.metresPerSecond;
}

TEST_F(SpiderTest, a_spiders_blow_bleeds_green_whatever_the_preference_and_the_wheel_passes_bullets) {
    G::greenBlood = false;
    EnemySpider* s = EnemySpider::make(300, FLOOR - 20);
    frame(2);
    ASSERT_NE(s->wheel, nullptr);
    EXPECT_EQ(uint32_t(s->wheel->tag), Kind::SPIDER_WHEEL);
    EXPECT_TRUE(s->blow(VorPoint(1, 0), VorPoint(s->x, s->y), 0.1));
    EXPECT_NEAR(s->health, 1.1, 1e-9);
    // The wheel is kept in its own pointer because it outlives the spider: after the death it is
    // still looked at, and its tag must have changed from SPIDER_WHEEL to ENEMY_WHEEL.
    EnemyWheel* w = s->wheel;
    s->blow(VorPoint(1, 0), VorPoint(s->x, s->y), 5);
    frame();
    EXPECT_FALSE(s->exists);
    EXPECT_EQ(uint32_t(w->tag), Kind::ENEMY_WHEEL);
    EXPECT_EQ(plays("kill_spider"), 1);
    // Neither blow passes the fourth argument, so the death isn't credited to the hero.
    EXPECT_EQ(stats.count(Tracker::KILLS), 0) << "not the hero's";
}

// The words are the keys that spawn points look up in SpawnKinds. Comparing typeid of the object
// itself, not of the pointer's BasicEnemy type, catches a row that makes the wrong kind of spider.
TEST_F(SpiderTest, spawn_points_make_spiders_and_mutants_by_their_words_facing_their_way) {
    struct Case {
        const char* word;
        const std::type_info& type;
    };
    for (const Case& k : {Case{"spider", typeid(EnemySpider)}, Case{"spiderShooter", typeid(EnemySpiderShooter)},
                          Case{"spiderMini", typeid(EnemySpiderMini)}, Case{"mutant", typeid(EnemyMutant)}}) {
        const SpawnKinds::Row& row = SpawnKinds::find(k.word);
        // Asserted before the call, because calling an empty maker for an unknown word would end
        // the whole test program.
        ASSERT_TRUE(row.make) << k.word;
        BasicEnemy* e = row.make(300, FLOOR - 30, -1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(typeid(*e), k.type) << k.word;
        EXPECT_EQ(e->scale.x, -1);
        EXPECT_TRUE(e->exists);
        e->kill();
        frame();
    }
}

// The block can't be cleared and the hero stays in sight behind it, so the spider keeps jumping at
// it and several take-offs can be compared.
TEST_F(SpiderTest, jumps_inside_a_zone_are_at_least_18_updates_apart) {
    EnemySpider* s = EnemySpider::make(300, FLOOR - 20, -1);
    s->setDir(BasicEnemy::DIR_RIGHT);
    target(Kind::GROUND, Kind::GROUP_UNKNOWN, 345, FLOOR - 12, 12, 24); // too high to clear
    Target* h = hero(430);
    h->setPosition(430, FLOOR - 90);
    SensorJump zone(300, FLOOR - 40, 300, 120);
    zone.create();
    std::vector<int> takeOffs;
    double last = s->jumpInterval;
    for (int i = 0; i < 200; ++i) {
        frame();
        // jumpInterval is read as a clock since the last jump: a value smaller than in the frame
        // before means it was reset, which marks a take-off.
        if (s->jumpInterval < last) takeOffs.push_back(i);
        last = s->jumpInterval;
    }
    ASSERT_GE(takeOffs.size(), 2u) << "it keeps trying";
    for (size_t i = 1; i < takeOffs.size(); ++i)
        EXPECT_GE(takeOffs[i] - takeOffs[i - 1], 18);
    zone.kill();
}

// With the hero out of sight, the alerted ally is all the shooter can react to. It must count as a
// reason to move, but never as a target.
TEST_F(SpiderTest, a_shooter_that_sees_only_an_alerted_ally_walks_toward_it_without_shooting) {
    hero(1400); // far out of sight
    EnemySpiderShooter* ally = EnemySpiderShooter::make(520, FLOOR - 20);
    ally->action();
    ASSERT_TRUE(ally->isAlert());
    EnemySpiderShooter* s = EnemySpiderShooter::make(300, FLOOR - 20);
    frame(2);
    // Turned away from the ally first, so that facing right at the end can only come from noticing
    // it.
    s->setDir(BasicEnemy::DIR_LEFT);
    const VorCondition c = think(s);
    EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_FALSE(c.contains(Condition::CAN_ATTACK));
    EXPECT_FALSE(c.contains(Condition::RUNAWAY));
    EXPECT_EQ(s->dir(), BasicEnemy::DIR_RIGHT);
}

// canJump is checked in every frame up to the leap, which proves that the mini spider needs no
// grant, unlike the larger spider.
TEST_F(SpiderTest, a_mini_spider_that_sees_a_hostile_leaps_an_obstacle_without_a_jump_zone) {
    EnemySpiderMini* m = EnemySpiderMini::make(300, FLOOR - 9, -1);
    m->setDir(BasicEnemy::DIR_RIGHT);
    target(Kind::GROUND, Kind::GROUP_UNKNOWN, 330, FLOOR - 8, 10, 16);
    Target* h = hero(420);
    h->setPosition(420, FLOOR - 80);
    bool leapt = false;
    for (int i = 0; i < 120 && !leapt; ++i) {
        frame();
        EXPECT_FALSE(m->canJump);
        leapt = m->brain->state == State::JUMP;
    }
    EXPECT_TRUE(leapt);
}

} // namespace
