// The mutant on small physics scenes: the rhythm of its shots across bursts, the spread of
// its bullets, whom it picks among hostiles, fire withheld until its action, its aim, and
// its death into the ragdoll.
#include "ShooterFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/MutantFire.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/MutantPart.h"
#include "game/objects/PartOf.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

// Runs real mutants through fixed frames or single thinks and checks what can be seen from
// outside: shot timers, bullets, sprites, conditions and body parts. Most tests place a hero or
// target, make a mutant and then either let frames pass, so that its brain picks schedules itself,
// or set its target and schedule by hand to reach one step alone. The mutant steps the world while
// it is being made, so whether a hostile is placed before or after it decides what it has already
// done when the checks begin.
class MutantTest : public ShooterTest {
protected:
    // Five frames pass before the mutant is returned, with allowAttack already set. A hero placed
    // earlier can therefore be noticed in those frames; one placed later cannot.
    EnemyMutant* mutant(double x, int32_t facing = 1, bool allowAttack = true) {
        EnemyMutant* m = EnemyMutant::make(x, FLOOR - 34, facing);
        m->allowAttack = allowAttack;
        frame(5);
        return m;
    }
    // The brain keeps ownership of the schedule. A missing "attack" entry throws from at(), while
    // an entry of another type gives null, so the caller checks for null before reading the timer.
    MutantFire* fire(EnemyMutant* m) { return dynamic_cast<MutantFire*>(m->brain->schedules.at("attack").get()); }
    int shots() const { return plays("attack_ak47"); }
    std::vector<BasicBullet*> bullets() const { return inWorld<BasicBullet>(); }
};

TEST_F(MutantTest, shots_keep_their_firing_time_apart_across_two_bursts) {
    hero(550); // far enough for two bursts with a walk between
    EnemyMutant* m = mutant(200);
    MutantFire* f = fire(m);
    ASSERT_NE(f, nullptr);
    // Per frame: whether the burst's timer ran (a firing step) and whether a shot left.
    std::vector<int> stepsBetween; // firing steps from one shot to the next
    std::vector<int> framesBetween;
    int steps = 0, frames = 0, bursts = 0;
    bool wasAttacking = false;
    int shotsSeen = 0;
    for (int i = 0; i < 400 && stepsBetween.size() < 8; ++i) {
        // Read before the frame, so that the two values on either side of one step can be
        // compared.
        const double timer = f->shotTimer();
        frame();
        ++frames;
        // A shot sets the timer back up; every other firing step runs it down.
        const bool shot = f->shotTimer() > timer;
        // The frame of the shot counts as well, since the timer jumps up in it. Frames of the
        // pause leave the timer unchanged and add to frames alone, which is how the two counts
        // come apart.
        if (f->shotTimer() != timer) ++steps;
        const bool attacking = m->brain->schedule() == f;
        if (attacking && !wasAttacking) ++bursts;
        wasAttacking = attacking;
        if (shot) {
            // The first shot has no shot before it, so it only clears the counters.
            if (++shotsSeen > 1) {
                stepsBetween.push_back(steps);
                framesBetween.push_back(frames);
            }
            steps = 0;
            frames = 0;
        }
    }
    ASSERT_GE(bursts, 2);
    ASSERT_GE(stepsBetween.size(), 5u);
    // 0.2 s of firing time at 35 frames a second: 7 firing steps, whatever pause lies between.
    for (int s : stepsBetween)
        EXPECT_EQ(s, 7);
    bool spansPause = false;
    for (int n : framesBetween)
        spansPause = spansPause || n > 7;
    EXPECT_TRUE(spansPause) << "one gap between shots holds the pause between two bursts";
}

TEST_F(MutantTest, bullets_fly_along_the_weapon_within_eight_degrees_and_hurt_by_0_3) {
    hero(450);
    EnemyMutant* m = mutant(200);
    // Offsets from the aim in whole hundredths of a degree: 3.217 degrees is stored as 322.
    // Rounding keeps floating point noise from passing for different draws.
    std::set<long> angles;
    int seen = 0;
    std::set<BasicBullet*> known; // the bullets in flight in the last frame (they are pooled)
    for (int i = 0; i < 300; ++i) {
        const double aim = m->spriteWeapon()->angle; // the shot leaves along the last aim
        frame();
        std::set<BasicBullet*> now;
        for (BasicBullet* b : bullets()) {
            now.insert(b);
            if (known.count(b)) continue;
            ++seen;
            EXPECT_NEAR(b->angle, aim, 8.0 + 1e-9);
            EXPECT_DOUBLE_EQ(b->damage, EnemyMutant::BULLET_DAMAGE);
            EXPECT_EQ(b->collisionFlag, Flag::EBULLET);
            angles.insert(std::lround((b->angle - aim) * 100));
        }
        // Replaced, not merged: a pooled bullet that has been out of the world for a frame must
        // count as new when it is fired again.
        known = now;
    }
    EXPECT_GE(seen, 6);
    EXPECT_GE(angles.size(), 4u) << "the spread is drawn for each shot";
}

TEST_F(MutantTest, the_farther_of_two_hostiles_is_the_target) {
    struct Case {
        double left, right; // distances of the two hostiles
        bool leftWins;
    };
    for (const Case& k : {Case{100, 250, false}, Case{250, 100, true}}) {
        // Made before the two hostiles, so its first five frames pass without either of them. In
        // the first case they then stand at 500 and 850, and it must turn right to the one 250
        // away.
        EnemyMutant* m = mutant(600);
        Target* a = hero(600 - k.left);
        Target* b = target(Kind::PLAYER, Kind::GROUP_PLAYER, 600 + k.right, FLOOR - 20);
        const VorCondition c = think(m);
        EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
        EXPECT_TRUE(c.contains(Condition::CAN_ATTACK));
        EXPECT_EQ(m->targetToAttack, k.leftWins ? a : b);
        EXPECT_EQ(m->dir(), k.leftWins ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT);
        m->kill();
        a->kill();
        b->kill();
        frame();
    }
}

TEST_F(MutantTest, within_its_pause_after_a_burst_vision_offers_no_attack) {
    hero(450);
    EnemyMutant* m = mutant(200);
    // The pause is set by hand and no frame runs between the two thinks, so the interval is the
    // one thing that changes: at 0.3 the hero is seen but not offered for attack, at 0 he is both.
    m->attackInterval = 0.3;
    VorCondition c = think(m);
    EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_FALSE(c.contains(Condition::CAN_ATTACK));
    m->attackInterval = 0;
    c = think(m);
    EXPECT_TRUE(c.contains(Condition::CAN_ATTACK));
}

TEST_F(MutantTest, with_fire_withheld_it_aims_and_follows_but_fires_only_after_its_action) {
    Target* h = hero(450, true);
    EnemyMutant* m = mutant(200, 1, false);
    frame(60);
    EXPECT_EQ(shots(), 0);
    EXPECT_TRUE(m->aimMode);
    EXPECT_EQ(m->spriteWeapon()->scale.x, -1) << "the hero stands to the right";
    const double angleLow = m->spriteWeapon()->angle;
    h->setPosition(450, FLOOR - 160); // up on a ledge
    frame(2);
    EXPECT_NE(m->spriteWeapon()->angle, angleLow) << "the arm follows him";
    EXPECT_EQ(shots(), 0);
    m->action();
    EXPECT_TRUE(m->allowAttack);
    frame(2);
    // Exactly one: two frames are fewer than the seven firing steps that part one shot from the
    // next.
    EXPECT_EQ(shots(), 1) << "the burst starts at once";
}

// A target 200 across and 400 up lies about 63 degrees above the mutant's centre, steeper than the
// head can turn, so the angle stops at 310. Mirrored to the left, the same target gives an angle
// on the other side of zero, between 0 and 40.
TEST_F(MutantTest, the_head_turns_within_its_clamp_and_straight_above_keeps_the_angles) {
    struct Case {
        double dx, dy;
        double headMin, headMax; // the head's angle after aiming, 0 to 360
    };
    // Facing right (target right) the head turns at most 50 up (310) and 40 down; facing
    // left the same angles apply to the mirrored sprite.
    for (const Case& k : {Case{200, -400, 310, 310}, Case{200, 400, 40, 40}, Case{-200, -400, 0, 40},
                          Case{-200, 400, 310, 360}}) {
        EnemyMutant* m = mutant(600);
        Target* t = target(Kind::PLAYER, Kind::GROUP_PLAYER, 600 + k.dx, m->y + k.dy, 10, 10);
        // Target, animation and schedule are set directly, so the aim is tested without depending
        // on what vision would choose.
        m->targetToAttack = t;
        m->allowAttack = false;
        m->switchAnimation(BasicEnemy::ANIMATION_ATTACK);
        m->brain->setSchedule("attack");
        frame();
        const double a = m->spriteHead()->angle;
        EXPECT_TRUE(a >= k.headMin - 1e-9 && a <= k.headMax + 1e-9) << k.dx << "," << k.dy << ": " << a;
        m->kill();
        t->kill();
        frame();
    }
    EnemyMutant* m = mutant(600);
    Target* t = target(Kind::PLAYER, Kind::GROUP_PLAYER, 600 + EnemyMutant::WEAPON_X, m->y - 200, 10, 10);
    m->spriteWeapon()->angle = 12;
    m->spriteHead()->angle = 7;
    m->targetToAttack = t;
    m->allowAttack = false;
    m->brain->setSchedule("attack");
    t->setPosition(m->x + EnemyMutant::WEAPON_X, m->y - 200);
    frame();
    // Placed again after the first frame, because the mutant or the target may have moved in it.
    // The target must be level in x with the weapon's pivot, and both angles are put back to 12
    // and 7, so that the second frame alone shows whether they are kept.
    t->setPosition(m->x + EnemyMutant::WEAPON_X, m->y - 200);
    m->spriteWeapon()->angle = 12;
    m->spriteHead()->angle = 7;
    frame();
    EXPECT_DOUBLE_EQ(m->spriteWeapon()->angle, 12);
    EXPECT_DOUBLE_EQ(m->spriteHead()->angle, 7);
}

TEST_F(MutantTest, a_killed_mutant_falls_apart_into_its_ragdoll_and_counts_for_the_hero) {
    EnemyMutant* m = mutant(300);
    EXPECT_DOUBLE_EQ(m->health, 1.5);
    m->blow(VorPoint(1, 0), VorPoint(m->x, m->y), 2, true);
    EXPECT_TRUE(m->dead);
    // The blow sets dead at once; the swap of the mutant for its eight parts is checked a frame
    // later.
    frame();
    EXPECT_FALSE(m->exists);
    EXPECT_EQ(int(inWorld<MutantPart>().size()), 8);
    EXPECT_EQ(stats.count(Tracker::KILLS), 1);
    EXPECT_EQ(plays("kill_zombie"), 1);
}

TEST_F(MutantTest, a_head_shot_kills_at_once) {
    EnemyMutant* m = mutant(300);
    PartOf* head = m->headShotTrigger();
    ASSERT_NE(head, nullptr);
    // Left with less health than the bullet's damage of 0.1, so one hit is enough.
    head->health = 0.05;
    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, head->x - 30, head->y, 0, 1, 40)->setDamage(0.1);
    b->byPlayer = true;
    // The contact is built and handed over by hand, so the hit does not depend on the bullet's
    // flight.
    VorContact c;
    c.collider = b;
    c.collidee = head;
    c.position.setPoint(head->x, head->y);
    b->addContact(c);
    EXPECT_TRUE(m->dead);
    EXPECT_TRUE(m->isHeadShot());
    frame();
    EXPECT_EQ(int(inWorld<MutantPart>().size()), 7) << "no head";
    EXPECT_EQ(plays("headshot_zombie"), 1);
}

// The crate is 25 to the left of a mutant that faces left, so it lies in front. Sensing it must
// raise OBSTACLE alone, or the mutant would be offered a crate as something to attack.
TEST_F(MutantTest, a_crate_in_front_is_an_obstacle_never_a_thing_to_break) {
    EnemyMutant* m = mutant(300);
    Target* crate = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, m->x - 25, m->y, 20, 20);
    m->setDir(BasicEnemy::DIR_LEFT);
    VorContact c;
    c.collider = crate;
    c.collidee = m;
    m->addSensorContact(c);
    const VorCondition seen = think(m);
    EXPECT_TRUE(seen.contains(Condition::OBSTACLE));
    EXPECT_FALSE(seen.contains(Condition::CAN_BREAK));
    EXPECT_FALSE(seen.contains(Condition::CAN_ATTACK));
}

TEST_F(MutantTest, a_mutant_that_sees_only_an_alerted_ally_takes_over_its_alert_without_attacking) {
    hero(1400); // far out of sight: only the distance term of the alerts
    EnemyMutant* ally = mutant(500);
    ally->action();
    ASSERT_TRUE(ally->isAlert());
    EnemyMutant* m = mutant(300);
    // Turned away from the ally, so that facing right after the think can only come from seeing
    // it.
    m->setDir(BasicEnemy::DIR_LEFT);
    const VorCondition c = think(m);
    EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_FALSE(c.contains(Condition::CAN_ATTACK));
    EXPECT_EQ(m->dir(), BasicEnemy::DIR_RIGHT) << "it faces the ally";
    EXPECT_TRUE(m->isAlert());
    EXPECT_EQ(m->alertTime(), ally->alertTime());
}

} // namespace
