// The armed professor on small physics scenes: whom he picks, fire withheld until his
// action, his bursts, the head shot that takes a full point, the blast, and the death target
// a back door gives him; and the standing bystanders.
#include "RobotFixture.h"

#include "LevelObjectsFixture.h"
#include "game/ai/Condition.h"
#include "game/ai/ProfessorFire.h"
#include "game/ai/State.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Tracker.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicPart.h"
#include "game/objects/CreatureFactory.h"
#include "game/objects/EnemyDriver.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyMinner.h"
#include "game/objects/EnemyProfessor.h"
#include "game/objects/PartOf.h"
#include "game/objects/ProfessorPart.h"
#include "game/objects/ThingCoin.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Most tests build a contact by hand and pass it straight to addContact, so damage lands at a
// known point without waiting for bodies to meet in the simulation.
class ProfessorTest : public RobotTest {
protected:
    static constexpr double PROFESSOR_STAND = 30; // his centre above the floor

    // The permission to fire is set after make and before the three frames run, so with false he
    // has no frame in which he could shoot. A facing of 1 looks left and -1 looks right.
    EnemyEvilProfessor* professor(double x, int32_t facing = 1, bool allowAttack = true) {
        EnemyEvilProfessor* p = EnemyEvilProfessor::make(x, FLOOR - PROFESSOR_STAND, facing);
        p->allowAttack = allowAttack;
        frame(3);
        return p;
    }
    // Shots are counted by how often the gun's sound was played, not by bullets in the world, so a
    // bullet that has already hit something still counts.
    int shots() const { return plays("attack_mp5"); }
    // A bullet of the damage that has just struck the object at its centre.
    void shoot(BasicObject* at, double damage) {
        // The start 30 px to the left only places the bullet. The hit comes from the contact
        // below, which is delivered at once and needs no frame.
        BasicBullet* b =
            BasicBullet::make(BasicBullet::PISTOL, at->x - 30, at->y, 0, 1, 40)->setDamage(damage);
        b->byPlayer = true;
        VorContact c;
        c.collider = b;
        c.collidee = at;
        c.position.setPoint(at->x, at->y);
        b->addContact(c);
    }
};

TEST_F(ProfessorTest, he_targets_the_farther_of_two_hostiles_in_sight) {
    struct Case {
        double left, right; // distances of the two hostiles
        bool leftWins;
    };
    // The two cases mirror each other while the hero stays on the left, so neither a preferred
    // side nor the order of creation can pass both. With 100 left and 400 right the right one must
    // win, with 400 and 100 the left one.
    for (const Case& k : {Case{100, 400, false}, Case{400, 100, true}}) {
        EnemyEvilProfessor* p = professor(600);
        Target* a = hero(600 - k.left);
        Target* b = target(Kind::PLAYER, Kind::GROUP_PLAYER, 600 + k.right, FLOOR - 20);
        const VorCondition c = think(p);
        EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
        EXPECT_TRUE(c.contains(Condition::CAN_ATTACK));
        EXPECT_EQ(p->targetToAttack, k.leftWins ? a : b) << k.left << " left, " << k.right << " right";
        EXPECT_EQ(p->dir(), k.leftWins ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT);
        again();
    }
}

TEST_F(ProfessorTest, he_sees_500_px_where_others_see_400) {
    EnemyEvilProfessor* p = professor(600);
    // 470 lies between the two ranges, so a sight of 400 would miss this hero.
    hero(600 + 470);
    EXPECT_TRUE(think(p).contains(Condition::SEE_ENEMY));
}

TEST_F(ProfessorTest, with_fire_withheld_he_aims_at_the_hero_and_fires_only_after_his_action) {
    Target* h = hero(800);
    EnemyEvilProfessor* p = professor(600, -1, false);
    // At 35 frames a second this is about 2.6 s, ample time for a shot if nothing held it back.
    frame(90);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(p->brain->state, State::ATTACK) << "waiting in his burst";
    EXPECT_TRUE(p->aimMode);
    EXPECT_EQ(p->targetToAttack, h);
    EXPECT_EQ(p->spriteWeapon()->scale.x, -1) << "the gun turned toward the hero on his right";
    p->action();
    EXPECT_TRUE(p->allowAttack);
    frame(2);
    EXPECT_EQ(shots(), 1) << "the waiting burst fires at once";
    frame(120);
    EXPECT_GE(shots(), 5) << "bursts follow";
}

TEST_F(ProfessorTest, a_burst_fires_every_0_1_s_for_its_length_then_pauses) {
    hero(1080); // far: he walks toward the hero between bursts, but does not reach him here
    EnemyEvilProfessor* p = professor(600, -1);
    auto* fire = dynamic_cast<ProfessorFire*>(p->brain->schedules.at("attack").get());
    ASSERT_NE(fire, nullptr);
    // The frame numbers at which he fired. The timer is read before and after each frame: it runs
    // down between shots, so a rise marks one.
    std::vector<int> shotFrames;
    for (int i = 0; i < 140; ++i) {
        const double timer = fire->shotTimer();
        frame();
        if (fire->shotTimer() > timer) shotFrames.push_back(i); // a shot sets the timer back up
    }
    ASSERT_GE(shotFrames.size(), 6u);
    // Starting at one is right only because the assertion above guarantees a first shot. Shots at
    // frames 10, 14, 18 and 40 would give gaps of 4, 4 and 22, hence two bursts.
    int bursts = 1;
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        const int gap = shotFrames[i] - shotFrames[i - 1];
        // Six separates the two kinds of gap: 0.1 s is 3.5 frames, so shots come 4 apart, while a
        // pause of 0.5 s is 17.5 frames and may show as 17.
        if (gap > 6) {
            ++bursts;
            EXPECT_GE(gap, 17) << "a pause of at least 0.5 s between bursts";
        } else {
            EXPECT_EQ(gap, 4) << "0.1 s of firing time: the fourth frame at 35 a second";
        }
    }
    EXPECT_GE(bursts, 2);
}

TEST_F(ProfessorTest, four_bullets_of_0_3_on_his_head_are_a_head_shot_three_are_not) {
    EnemyEvilProfessor* p = professor(600);
    PartOf* head = p->headShotTrigger();
    ASSERT_NE(head, nullptr);
    for (int i = 0; i < 3; ++i)
        shoot(head, 0.3);
    EXPECT_FALSE(p->dead) << "0.9 of his head's 1";
    shoot(head, 0.3);
    EXPECT_TRUE(p->dead);
    EXPECT_TRUE(p->isHeadShot());
    // The hit marks him dead at once, but his removal and his parts are checked only after a frame
    // has run.
    frame();
    EXPECT_FALSE(p->exists);
    EXPECT_EQ(int(inWorld<ProfessorPart>().size()), 6) << "no head";
    EXPECT_EQ(stats.count(Tracker::HEADSHOTS), 1);
    EXPECT_GE(plays("headshot_zombie"), 1);
}

TEST_F(ProfessorTest, a_blast_of_damage_3_one_metre_away_takes_3_of_his_health) {
    EnemyEvilProfessor* p = professor(600);
    EXPECT_DOUBLE_EQ(p->health, 15);
    // The object stands 30 px away, the one metre of the test's name, and its damage of 3 is taken
    // in full: 15 - 3 = 12.
    Target* blast = target(Kind::BARREL, Kind::GROUP_UNKNOWN, p->x + 30, p->y, 10, 10);
    blast->damage = 3;
    EXPECT_FALSE(p->explode(blast, VorPoint(1, 0), VorPoint(p->x, p->y)));
    EXPECT_NEAR(p->health, 12, 1e-9);
}

TEST_F(ProfessorTest, the_back_doors_professor_holds_his_fire_and_calls_script4_when_he_dies) {
    CallTarget script("script4");
    world->objects->add(&script);
    auto* p = dynamic_cast<EnemyEvilProfessor*>(CreatureFactory::instance()->makeEvilProfessor(
        600, FLOOR - PROFESSOR_STAND, -1, "professor1", false, "script4"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->scale.x, -1);
    EXPECT_EQ(p->alias(), "professor1");
    EXPECT_FALSE(p->allowAttack);
    world->objects->callAction("professor1");
    EXPECT_TRUE(p->allowAttack) << "his alias lets him shoot";
    // 100 is far above his health of 15, so this blow is certain to kill. It spares the head,
    // which is why seven parts follow instead of the six after a head shot.
    p->blow(VorPoint(0, 0), VorPoint(p->x, p->y), 100);
    frame();
    EXPECT_FALSE(p->exists);
    EXPECT_EQ(script.actions, 1);
    EXPECT_EQ(int(inWorld<ProfessorPart>().size()), 7);
    // A reused professor has no death target and may shoot.
    EnemyEvilProfessor* again = EnemyEvilProfessor::make(600, FLOOR - PROFESSOR_STAND);
    // The same object comes back from make, so what the first life left in it, the alias of its
    // death target included, must have been reset. Here the local name hides the fixture's
    // again().
    EXPECT_EQ(again, p);
    EXPECT_TRUE(again->allowAttack);
    EXPECT_EQ(again->targetAlias, "null");
    again->blow(VorPoint(0, 0), VorPoint(p->x, p->y), 100);
    frame();
    // Still one: the second death did not reach the script.
    EXPECT_EQ(script.actions, 1);
    // The script lives on this function's stack, so the world must let go of it before the
    // function returns.
    world->objects->remove(&script);
}

TEST_F(ProfessorTest, a_breakable_in_front_only_makes_him_turn) {
    EnemyEvilProfessor* p = professor(300);
    Target* crate = target(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, p->x - 20, p->y, 20, 20);
    p->setDir(BasicEnemy::DIR_LEFT);
    VorContact c;
    c.collider = crate;
    c.collidee = p;
    // The contact has to be in place before think, which turns it into conditions.
    p->addSensorContact(c);
    const VorCondition seen = think(p);
    EXPECT_TRUE(seen.contains(Condition::OBSTACLE));
    EXPECT_FALSE(seen.contains(Condition::CAN_BREAK));
    EXPECT_FALSE(seen.contains(Condition::CAN_ATTACK));
}

TEST_F(ProfessorTest, his_ragdoll_bleeds_where_a_joint_tears_and_keeps_the_gun_loose) {
    const std::vector<BasicObject*> list = ProfessorPart::make(0, 0, 1, false);
    ASSERT_EQ(list.size(), 7u);
    // The list's order, the part's variety and its frame number must agree, since each part is
    // checked against both.
    const uint32_t order[] = {ProfessorPart::BODY,      ProfessorPart::HEAD,      ProfessorPart::RIGHT_HAND,
                              ProfessorPart::LEFT_HAND, ProfessorPart::RIGHT_LEG, ProfessorPart::LEFT_LEG,
                              ProfessorPart::WEAPON};
    for (size_t i = 0; i < list.size(); ++i) {
        auto* part = dynamic_cast<ProfessorPart*>(list[i]);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->variety, order[i]);
        EXPECT_EQ(part->frameOfCode(), int32_t(order[i]));
    }
    // Five joints hold six of the seven parts together: body, head, two hands and two legs.
    EXPECT_EQ(strengthsOf<ProfessorPart>(), std::vector<double>(5, 50)) << "the gun is not joined";
    EXPECT_EQ(int(world->bodies->members.size()), 7) << "the gun is a loose body too";
}

// --- Bystanders ---

struct Figure {
    const char* name;
    // The lambdas give the three make functions one signature returning the common base, so one
    // loop can test them all.
    std::function<BasicEnemy*(double, double, int32_t)> make;
    uint32_t group;
    const char* category;
    double stand; // the centre above the floor
};

const std::vector<Figure>& figures() {
    static const std::vector<Figure> f = {
        {"driver", [](double x, double y, int32_t d) { return EnemyDriver::make(x, y, d); },
         Kind::GROUP_PLAYER, Flag::PLAYER, 30},
        {"professor", [](double x, double y, int32_t d) { return EnemyProfessor::make(x, y, d); },
         Kind::GROUP_PROFESSOR, Flag::ENEMY, 30},
        {"miner", [](double x, double y, int32_t d) { return EnemyMinner::make(x, y, d); },
         Kind::GROUP_MINNER, Flag::ENEMY, 30}};
    return f;
}

TEST_F(ProfessorTest, a_bystander_survives_three_bullets_of_0_3_and_vanishes_at_the_fourth) {
    for (const Figure& f : figures()) {
        SCOPED_TRACE(f.name);
        BasicEnemy* b = f.make(400, FLOOR - f.stand, -1);
        frame(5);
        EXPECT_EQ(b->scale.x, -1) << "facing right as made";
        EXPECT_EQ(b->group, f.group);
        EXPECT_EQ(b->collisionFlag.value_or(""), f.category);
        ASSERT_NE(b->joint, nullptr);
        EXPECT_TRUE(b->joint->enableLimit()) << "braked from the start";
        // Three bullets add up to 0.9 and four to 1.2, so his health must lie above the first and
        // not above the second.
        for (int i = 0; i < 3; ++i)
            shoot(b, 0.3);
        EXPECT_FALSE(b->dead);
        shoot(b, 0.3);
        EXPECT_TRUE(b->dead);
        frame();
        EXPECT_FALSE(b->exists);
        EXPECT_TRUE(inWorld<BasicPart>().empty()) << "nothing is left";
        EXPECT_TRUE(inWorld<ThingCoin>().empty());
        // The bullets are marked as the player's, yet a bystander's death does not count as a
        // kill.
        EXPECT_EQ(stats.count(Tracker::KILLS), 0);
        again();
    }
}

TEST_F(ProfessorTest, a_truck_kills_a_bystander_above_200_and_not_at_150) {
    // One speed on each side of the limit: 150 must leave him alive and 250 must kill.
    for (double speed : {150.0, 250.0}) {
        EnemyMinner* m = EnemyMinner::make(400, FLOOR - 30);
        frame(2);
        Target* truck = target(Kind::TRUCK, Kind::GROUP_CAR, 440, m->y, 20, 20);
        VorContact c;
        c.collider = truck;
        c.collidee = m;
        c.position.setPoint(420, m->y);
        // The speed is given in the contact itself; the truck is never set moving.
        c.velocity.setPoint(speed, 0);
        m->addContact(c);
        // No frame runs in between, so the contact alone must decide his death.
        EXPECT_EQ(m->dead, speed > 200);
        again();
    }
}

} // namespace
