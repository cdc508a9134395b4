// The spade, pick and gun robots on small physics scenes: head shots, the gun robot's volleys
// and its club, its senses on the ground and in the air, blasts and crushing, the tool they
// leave, the death target, and the robot ragdoll.
#include "RobotFixture.h"
#include "SparkCount.h"

#include "LevelObjectsFixture.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Tracker.h"
#include "game/helpers/ShopData.h"
#include "game/invisible/SpawnKinds.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/CreatureFactory.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/RobotPart.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

// One of the three robots, made the way the tests need it.
struct Kind3 {
    const char* name;
    bool gun;
    // Read by make() for the two melee robots only; the gun row carries 0 because gunRobot() takes
    // no variety.
    uint32_t variety;
};
// Built on the first call and shared afterwards. The blast test picks rows by index, so the order
// spade, pick, gun has to stay.
const std::vector<Kind3>& allRobots() {
    static const std::vector<Kind3> k = {
        {"spade", false, EnemyRobot::SPADE}, {"pick", false, EnemyRobot::PICK}, {"gun", true, 0}};
    return k;
}

class RobotSceneTest : public RobotTest {
protected:
    BasicRobot* make(const Kind3& k, double x, int32_t facing = 1) {
        if (k.gun) return gunRobot(x, facing);
        return robot(k.variety, x, facing);
    }
    // A bullet of the damage that has just struck the object at its centre.
    void shoot(BasicObject* at, double damage, bool byPlayer = true) {
        // The bullet does not have to fly: it is created 30 to the left of the object and the
        // contact below is handed to it directly. The hit is worked out inside addContact, so
        // callers check the result without running a frame.
        BasicBullet* b =
            BasicBullet::make(BasicBullet::PISTOL, at->x - 30, at->y, 0, 1, 40)->setDamage(damage);
        b->byPlayer = byPlayer;
        VorContact c;
        c.collider = b;
        c.collidee = at;
        c.position.setPoint(at->x, at->y);
        b->addContact(c);
    }
    std::vector<RobotPart*> pieces() const { return inWorld<RobotPart>(); }
    int rockets() const { return int(inWorld<BulletRocket>().size()); }
};

// A robot with 50 health would keep 49.9 after an ordinary hit of 0.1, so its death shows that the
// head zone kills by the hit itself and not by wearing the health down.
TEST_F(RobotSceneTest, one_bullet_of_0_1_in_the_head_zone_kills_any_robot_by_a_head_shot) {
    int shots = 0;
    for (const Kind3& k : allRobots()) {
        SCOPED_TRACE(k.name);
        BasicRobot* r = make(k, 300);
        r->health = 50; // whatever its health
        PartOf* head = r->headShotTrigger();
        // An assertion that stops the test, since shoot() reads the position of the object it is
        // given.
        ASSERT_NE(head, nullptr);
        shoot(head, 0.1);
        EXPECT_TRUE(r->dead);
        EXPECT_TRUE(r->isHeadShot());
        // The hit only marks the robot dead; it is taken out of the world, with its pieces thrown,
        // in the next update.
        frame();
        EXPECT_FALSE(r->exists);
        // Runs on across the three robots, because the tracker's head-shot count is expected to
        // read 1, 2 and then 3.
        ++shots;
        int heads = 0;
        for (RobotPart* p : pieces())
            heads += p->variety == RobotPart::HEAD;
        EXPECT_EQ(heads, 0) << "the head is gone";
        EXPECT_EQ(stats.count(Tracker::HEADSHOTS), shots) << "the head-shot streak counts the hero's shot";
        EXPECT_GE(plays("headshot_robot"), 1);
        EXPECT_EQ(plays("kill_robot"), 0);
        again();
    }
}

// 0.09 lies just under the 0.1 that kills in the test above. The zone must also outlive the weak
// hit, so that a later bullet can still find it.
TEST_F(RobotSceneTest, a_bullet_below_0_1_on_the_head_zone_leaves_the_robot_alive) {
    EnemyRobot* r = robot(EnemyRobot::SPADE, 300);
    shoot(r->headShotTrigger(), 0.09);
    EXPECT_FALSE(r->dead);
    EXPECT_NE(r->headShotTrigger(), nullptr);
}

// Launches and finished passes are counted separately, frame by frame, and compared at the end. A
// rocket is a launch when its pointer was not in the world one frame earlier.
TEST_F(RobotSceneTest, the_gun_robot_fires_one_rocket_per_pass_of_its_fire_animation_at_frame_19) {
    // At half speed each picture of the clip lasts about two updates, which would show a robot
    // that fires once per update on frame 19 instead of once per pass.
    for (double speed : {1.0, 0.5}) {
        SCOPED_TRACE(speed);
        EnemyRobotShooter* r = gunRobot(300, -1);
        r->animSpeed = speed; // as above 50 frames per second
        r->health = 1000;     // its own blasts reach it
        hero(450);
        int launches = 0, passes = 0;
        // Holds the animation frame from before the update. The rocket is launched during the
        // update and the clip may have moved on by the time the test looks, so the launch is
        // checked against this value.
        double last = r->currentFrame;
        std::set<BulletRocket*> flying;
        // Room for five passes of 26 frames plus 20 to get started: 150 updates at full speed, 280
        // at half speed.
        for (int i = 0; i < int(26 / speed) * 5 + 20; ++i) {
            frame();
            std::set<BulletRocket*> now;
            for (BulletRocket* b : inWorld<BulletRocket>()) {
                now.insert(b);
                if (flying.count(b)) continue;
                ++launches;
                EXPECT_DOUBLE_EQ(last, EnemyRobotShooter::FIRE_FRAME) << "the frame the update began with";
                EXPECT_EQ(r->brain->state, State::FIRE);
            }
            // Replacing the set, not adding to it, drops rockets that are gone, so an object
            // reused for a later rocket counts as a new launch once it has been absent for a
            // frame.
            flying = now;
            // A pass counts as finished on the clip's last frame, and only in the fire state, so
            // the ends of other clips are not taken for shots.
            if (r->brain->state == State::FIRE && r->currentFrame == r->totalFrames) ++passes;
            last = r->currentFrame;
        }
        EXPECT_GE(passes, 4);
        // The loop may stop after frame 19 but before the clip's end; then one rocket is out whose
        // pass is not counted yet.
        EXPECT_TRUE(launches == passes || launches == passes + 1)
            << launches << " rockets, " << passes << " passes";
        again();
    }
}

TEST_F(RobotSceneTest, the_rocket_leaves_lifted_25_degrees_toward_the_target_with_the_robots_damage) {
    struct Case {
        int32_t facing;
        double targetDx;
    };
    // Facing 1 goes with a target on the left and -1 with one on the right, as in the other gun
    // scenes, where the hero stands to the right of a robot made with -1.
    for (const Case& k : {Case{1, -300}, Case{-1, 300}}) {
        EnemyRobotShooter* r = gunRobot(500, k.facing);
        Target* t = hero(500 + k.targetDx);
        // The target is set by hand and the rocket fired by a direct call with no frame after it,
        // so the place and velocity read below are those of the launch itself.
        r->targetToAttack = t;
        r->fireRocket();
        const std::vector<BulletRocket*> rs = inWorld<BulletRocket>();
        ASSERT_EQ(rs.size(), 1u);
        BulletRocket* rocket = rs[0];
        EXPECT_DOUBLE_EQ(rocket->x, r->x + EnemyRobotShooter::MUZZLE_X * k.facing);
        EXPECT_DOUBLE_EQ(rocket->y, r->y + EnemyRobotShooter::MUZZLE_Y);
        EXPECT_DOUBLE_EQ(rocket->damage, 1.4);
        // y grows downward, so a negative y velocity means up.
        EXPECT_LT(rocket->getVelocity().y, 0) << "it flies upward of the level line";
        EXPECT_EQ(rocket->getVelocity().x < 0, k.targetDx < 0) << "toward the target";
        // The angle is taken from the launch velocity. Negating y makes up positive, and the
        // absolute x lets shots to the left and to the right share one formula.
        const double up =
            std::atan2(-rocket->getVelocity().y, std::abs(rocket->getVelocity().x)) * 180 / M_PI;
        // The line starts at the rocket's place at the muzzle, not at the robot's centre. With a
        // target 30 lower and 300 away it is about -5.7 degrees, so the launch angle has to be
        // about 19.3.
        const double line = std::atan2(rocket->y - t->y, std::abs(t->x - rocket->x)) * 180 / M_PI;
        EXPECT_NEAR(up, line + 25, 1e-6) << "25 degrees above the line to the target";
        again();
    }
}

TEST_F(RobotSceneTest, a_hostile_right_in_front_at_its_height_is_clubbed_instead_of_shot) {
    EnemyRobotShooter* r = gunRobot(300, -1);
    Target* h = hero(325); // touching its sensor, at its height
    // The sensor contact is made by hand and given before the first frame, so the robot knows of
    // the hero beside it when it first chooses between shot and club.
    VorContact touch;
    touch.collider = h;
    touch.collidee = r;
    r->addSensorContact(touch); // felt before its next look
    frame(80);
    // Holds for the whole 80 frames: not one shot may slip in before or between the swings.
    EXPECT_EQ(plays("fire_robot"), 0);
    EXPECT_FALSE(h->blows.empty()) << "the gun swings";
    EXPECT_GE(plays("attack_robot"), 1);
}

TEST_F(RobotSceneTest, the_gun_robot_walks_and_stands_only_with_ground_under_its_wheel) {
    EnemyRobotShooter* air = EnemyRobotShooter::make(300, FLOOR - 400);
    // One frame lets the world step once while the robot is still far above the floor, so the
    // conditions are asked in mid-fall.
    frame();
    VorCondition c = think(air);
    EXPECT_FALSE(c.contains(Condition::WALK));
    EXPECT_FALSE(c.contains(Condition::STAND));
    frame(60); // landed
    c = think(air);
    EXPECT_TRUE(c.contains(Condition::WALK));
    EXPECT_TRUE(c.contains(Condition::STAND));
    EXPECT_EQ(uint32_t(air->wheel->tag), Kind::ROBOT_WHEEL) << "a living robot's wheel rings like metal";
}

// The 2 damage at 2 m costs a melee robot 1, leaving the spade 0.4 and the pick 0.9, while the gun
// robot loses 0.5 and keeps 1.5. The blast of 100 is far beyond what any of them has left.
TEST_F(RobotSceneTest, blasts_hurt_the_gun_robot_half_as_much_and_a_lethal_one_gives_no_push) {
    struct Case {
        Kind3 robot;
        double health, loss;
    };
    for (const Case& k :
         {Case{allRobots()[0], 1.4, 1}, Case{allRobots()[1], 1.9, 1}, Case{allRobots()[2], 2, 0.5}}) {
        SCOPED_TRACE(k.robot.name);
        BasicRobot* r = make(k.robot, 300);
        EXPECT_DOUBLE_EQ(r->health, k.health);
        // Serves only as the source of the blast: explode() is called directly, with this object
        // giving the damage and the distance.
        Target* blast = target(Kind::BARREL, Kind::GROUP_UNKNOWN, r->x + 60, r->y, 10, 10);
        blast->damage = 2; // 2 m away
        // The return value tells the caller whether the blast has been dealt with: false for a
        // survivor, who may still be pushed, true once the robot is dead.
        EXPECT_FALSE(r->explode(blast, VorPoint(1, 0), VorPoint(r->x, r->y)));
        EXPECT_NEAR(r->health, k.health - k.loss, 1e-9);
        blast->damage = 100;
        EXPECT_TRUE(r->explode(blast, VorPoint(1, 0), VorPoint(r->x, r->y))) << "lethal: no push";
        EXPECT_TRUE(r->dead);
        again();
    }
}

// The limit is exclusive, so 200 spares the robot and 201 kills it.
TEST_F(RobotSceneTest, a_vehicle_crushes_a_robot_only_above_200_and_not_as_the_heros_kill) {
    for (double speed : {200.0, 201.0}) {
        SCOPED_TRACE(speed);
        EnemyRobot* r = robot(EnemyRobot::PICK, 300);
        // The truck itself stands still; the speed that counts is the one written into the contact
        // below.
        Target* truck = target(Kind::TRUCK, Kind::GROUP_CAR, 340, r->y, 20, 20);
        VorContact c;
        c.collider = truck;
        c.collidee = r;
        c.position.setPoint(320, r->y);
        c.velocity.setPoint(speed, 0);
        r->addContact(c);
        EXPECT_EQ(r->dead, speed > 200);
        frame();
        // Checked after the frame in which a crushed robot's death is carried out, so a kill
        // credited late would show too.
        EXPECT_EQ(stats.count(Tracker::KILLS), 0);
        again();
    }
}

TEST_F(RobotSceneTest, a_blow_that_does_not_kill_pushes_the_robot_and_throws_three_sparks) {
    EnemyRobot* r = robot(EnemyRobot::SPADE, 300);
    SparkCount yellow(EffectSpark::YELLOW), orange(EffectSpark::ORANGE), blood(EffectSpark::BLOOD);
    // Taken before the blow, since the force of -20 points left and must make the x velocity
    // smaller than it was.
    const double vx = r->getVelocity().x;
    // A spade robot starts with 1.4 health, so 0.2 leaves it well alive. The true returned here
    // means the blow was taken, not that it killed.
    EXPECT_TRUE(r->blow(VorPoint(-20, 0), VorPoint(r->x, r->y), 0.2));
    for (SparkCount* s : {&yellow, &orange, &blood})
        s->look(*world);
    EXPECT_FALSE(r->dead);
    EXPECT_LT(r->getVelocity().x, vx);
    // Added together because the split between yellow and orange is not laid down, only the total
    // of three.
    EXPECT_EQ(yellow.born + orange.born, 3);
    EXPECT_EQ(blood.born, 0) << "robots do not bleed";
}

TEST_F(RobotSceneTest, the_melee_robot_leaves_a_weapon_in_30_of_101_deaths_only_when_allowed) {
    // A set seed gives the same run of random numbers each time, so the bounds below cannot fail
    // by chance on one run and pass on another.
    VorMathTestHook::seed(3901);
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        // Three times 101, which makes the expected number of dropped weapons exactly 90; the test
        // accepts 66 to 114.
        const int deaths = 303;
        int dropped = 0, toolPieces = 0;
        for (int i = 0; i < deaths; ++i) {
            EnemyRobot* r =
                EnemyRobot::make(i % 2 ? EnemyRobot::PICK : EnemyRobot::SPADE, 300, FLOOR - STAND);
            r->allowDropWeapon = allowed;
            // No force and 10 damage, more than the 1.4 and 1.9 health of the two varieties. The
            // body is then made by a direct call, so no frame has to run for each of the 303
            // deaths.
            r->blow(VorPoint(0, 0), VorPoint(r->x, r->y), 10);
            r->makeDeadBody();
            for (ThingWeapon* w : inWorld<ThingWeapon>()) {
                ++dropped;
                EXPECT_EQ(w->variety, i % 2 ? ShopData::WEAPON_PICK : ShopData::WEAPON_SPADE);
                // Removed once counted, or the next death would count this weapon again. The tool
                // pieces below are removed for the same reason.
                w->kill();
            }
            for (RobotPart* p : pieces())
                if (p->variety == RobotPart::WEAPON) {
                    ++toolPieces;
                    p->kill();
                }
        }
        // Each death leaves its tool either as a weapon to pick up or as a loose piece of the
        // ragdoll, never both and never neither.
        EXPECT_EQ(dropped + toolPieces, deaths) << "one tool a death";
        if (allowed) {
            EXPECT_GT(dropped, deaths * 30 / 101 - 25);
            EXPECT_LT(dropped, deaths * 30 / 101 + 25);
        } else {
            EXPECT_EQ(dropped, 0);
        }
        again();
    }
}

TEST_F(RobotSceneTest, a_reused_robot_forgets_its_last_lifes_drop_setting_and_death_target) {
    EnemyRobot* r = robot(EnemyRobot::SPADE, 300);
    // Both fields are set away from their defaults before the robot goes back to the pool; a value
    // carried over would then be seen below.
    r->allowDropWeapon = false;
    r->targetAlias = "gate";
    r->kill();
    // A back door and a spawn point make it again.
    auto* again = dynamic_cast<EnemyRobot*>(
        CreatureFactory::instance()->makeRobot(ICreatureFactory::ROBOT_PICK, 200, FLOOR - STAND, -1));
    // The same pointer proves that this is the old object. With a new one the checks on the
    // defaults would say nothing about reuse. The local name hides the fixture's again() in this
    // test.
    ASSERT_EQ(again, r) << "taken from the pool";
    EXPECT_EQ(again->variety, EnemyRobot::PICK);
    EXPECT_EQ(again->scale.x, -1);
    EXPECT_TRUE(again->allowDropWeapon);
    // The word "null" is the text that stands for no target, not a null pointer.
    EXPECT_EQ(again->targetAlias, "null");
    BasicEnemy* spawned = SpawnKinds::find("robotGun").make(100, FLOOR - STAND, -1);
    EXPECT_NE(dynamic_cast<EnemyRobotShooter*>(spawned), nullptr);
    EXPECT_EQ(spawned->scale.x, -1);
}

TEST_F(RobotSceneTest, a_melee_robots_death_calls_the_action_of_its_target_alias) {
    CallTarget gate("gate");
    // The world keeps the address of a local object, so it is taken out again at the end of the
    // test, before the object goes out of scope.
    world->objects->add(&gate);
    for (const char* alias : {"gate", "null"}) {
        SCOPED_TRACE(alias);
        EnemyRobot* r = robot(EnemyRobot::PICK, 300);
        r->setAlias("r1");
        r->targetAlias = alias;
        r->blow(VorPoint(0, 0), VorPoint(r->x, r->y), 10);
        frame();
        EXPECT_FALSE(r->exists);
    }
    // Two robots died but one call is expected: the alias "gate" reaches the target, and "null"
    // calls nobody.
    EXPECT_EQ(gate.actions, 1);
    world->objects->remove(&gate);
}

TEST_F(RobotSceneTest, the_ragdoll_wears_its_robots_colour_and_only_melee_robots_leave_a_tool) {
    struct Case {
        uint32_t colour;
        bool headShot;
        std::vector<uint32_t> listed;
    };
    using P = RobotPart;
    // The pieces are listed in the order in which RobotPart::make returns them, since they are
    // compared index by index below. A head shot drops the head from the list, and the gun colour
    // has no tool.
    const std::vector<Case> cases = {
        {P::SPADE,
         false,
         {P::BODY, P::HEAD, P::RIGHT_HAND, P::LEFT_HAND, P::RIGHT_LEG, P::LEFT_LEG, P::WEAPON}},
        {P::PICK, true, {P::BODY, P::RIGHT_HAND, P::LEFT_HAND, P::RIGHT_LEG, P::LEFT_LEG, P::WEAPON}},
        {P::GUN, false, {P::BODY, P::HEAD, P::RIGHT_HAND, P::LEFT_HAND, P::RIGHT_LEG, P::LEFT_LEG}},
        {P::GUN, true, {P::BODY, P::RIGHT_HAND, P::LEFT_HAND, P::RIGHT_LEG, P::LEFT_LEG}},
    };
    // From 1 to 19 the values lie 3 apart, leaving room for one picture per colour. The frame is
    // the base plus the colour, so a piece with base 4 shows frame 4 + colour.
    const int32_t base[] = {0, 4, 1, 16, 13, 10, 7, 19}; // by piece code
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.colour << (k.headShot ? " head shot" : ""));
        const std::vector<BasicObject*> list = RobotPart::make(k.colour, 0, 0, 1, k.headShot, false);
        // Has to stop the test on a mismatch, because the loop reads both lists by the same index.
        ASSERT_EQ(list.size(), k.listed.size());
        for (size_t i = 0; i < list.size(); ++i) {
            auto* p = dynamic_cast<RobotPart*>(list[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->variety, k.listed[i]);
            EXPECT_EQ(p->frameOfCode(), base[p->variety] + int32_t(k.colour));
        }
        // Five joints of strength 50 hold six pieces together, and four hold five when the head is
        // gone. A tool adds a piece but no joint.
        EXPECT_EQ(strengthsOf<RobotPart>(), std::vector<double>(k.headShot ? 4 : 5, 50))
            << "the tool is not joined";
        EXPECT_EQ(int(world->bodies->members.size()), int(list.size()));
        again();
    }
}

TEST_F(RobotSceneTest, a_torn_neck_flings_the_head_throws_six_sparks_and_crackles_twice) {
    floorAt(200);
    const std::vector<BasicObject*> list = RobotPart::make(RobotPart::GUN, 0, 0);
    // The body comes first and the head second, as in the lists of the test above for a robot not
    // killed by a head shot.
    BasicObject* body = list[0];
    BasicObject* head = list[1];
    // A fast sideways motion that the tearing must replace: afterwards the head moves at less than
    // 20 sideways and upward.
    head->setVelocity(VorPoint(100, 0));
    VorJoint* neck = nullptr;
    for (const JointRecord& r : world->joints->members)
        if (r.joint && r.joint->body1 == body && r.joint->body2 == head) neck = r.joint;
    ASSERT_NE(neck, nullptr);
    SparkCount yellow(EffectSpark::YELLOW), orange(EffectSpark::ORANGE);
    int crackles = 0;
    world->joints->kill(neck);
    // Each crackle may be any of the four sounds, so only their sum is known beforehand.
    for (const char* id : {"electro_shock1", "electro_shock2", "electro_shock3", "electro_shock4"})
        crackles += plays(id);
    EXPECT_EQ(crackles, 2) << "one for each end of the joint";
    EXPECT_LT(std::abs(head->getVelocity().x), 20);
    EXPECT_LT(head->getVelocity().y, 0);
    // The counters look after each frame because the sparks are not all expected at the moment of
    // tearing; a single look could miss some.
    for (int i = 0; i < 30; ++i) {
        frame();
        yellow.look(*world);
        orange.look(*world);
    }
    EXPECT_EQ(yellow.born + orange.born, 6) << "four from the head, two from the body";
}

} // namespace
