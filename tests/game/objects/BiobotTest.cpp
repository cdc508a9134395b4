// The biobot on small physics scenes: the head shot and its ragdoll, its enemy bullets on the
// hero and the companion, walking a route, the alert that hunts along it, and its brain.
#include "BiobotClips.h"
#include "CompanionFixture.h"
#include "SparkCount.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/ai/BiobotAI.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/ai/WayPointBot.h"
#include "game/core/PlayerController.h"
#include "game/core/Tracker.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/BiobotPart.h"
#include "game/objects/EnemyBiobot.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/support/HeroLooks.h"
#include "vorrel/physics/VorContact.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

class BiobotTest : public CompanionTest {
protected:
    static constexpr double STAND = 34; // the centre above the floor, as the companion's

    void SetUp() override {
        CompanionTest::SetUp();
        models.add(ModelCollection::ENEMY_BIOBOT_RAGDOLL, ModelCollection::ENEMY_BIOBOT_RAGDOLL);
        // Registers an animation of the listed frame count under each art key, so the biobot's
        // timing follows its frame counts without the art being loaded.
        for (const auto& [key, frames] : biobotClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        // Twenty seconds of silence at the mixer's rate under each name, enough for plays to count
        // the sound without any recording.
        for (const char* id : {"kill_biobot", "attack_skeleton"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        looks.install();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        models.add(ModelCollection::PLAYER_RAGDOLL, ModelCollection::PLAYER_RAGDOLL);
        controls.resetByDefaults();
        // The global points at a member of this fixture, which is why TearDown has to clear it
        // again.
        G::controls = &controls;
    }
    void TearDown() override {
        // Cleared before the fixture and its controls are destroyed, so that the global does not
        // keep a pointer to a dead object.
        G::controls = nullptr;
        CompanionTest::TearDown();
    }
    // Three frames have run by the time the biobot is returned. Values such as health or
    // attackInterval are therefore set by the tests afterwards, and it may already have begun to
    // act. The tests whose target stands to its right pass a facing of -1.
    EnemyBiobot* biobot(double x, int32_t facing = 1) {
        EnemyBiobot* b = EnemyBiobot::make(x, FLOOR - STAND, facing);
        frame(3);
        return b;
    }
    // A bullet of the damage that has just struck the object at its centre.
    void shoot(BasicObject* at, double damage) {
        // The bullet does not fly: it is made 30 px to the left and the contact is handed to it
        // directly. The contact goes to the bullet and not to the object, so the damage takes the
        // bullet's own path to what it struck.
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, at->x - 30, at->y, 0, 1, 40)->setDamage(damage);
        // Marks the hit as the hero's, so that the untouched statistics in the head shot test are
        // not due to a missing shooter.
        b->byPlayer = true;
        VorContact c;
        c.collider = b;
        c.collidee = at;
        c.position.setPoint(at->x, at->y);
        b->addContact(c);
    }

    doubles::HeroLooks looks;
    PlayerController controls;
};

TEST_F(BiobotTest, one_bullet_of_0_1_in_the_head_zone_kills_it_into_a_headless_ragdoll) {
    EnemyBiobot* b = biobot(300);
    b->health = 50; // whatever its health
    ASSERT_NE(b->headShotTrigger(), nullptr);
    // The shot goes to the head zone and not to the body. 0.1 of damage against a health of 50
    // shows that the zone kills by itself and does not merely pass the damage on.
    shoot(b->headShotTrigger(), 0.1);
    // Death and removal are two steps: the contact sets dead at once, and the next frame takes the
    // body away and leaves the parts. That is why exists is checked after the frame.
    EXPECT_TRUE(b->dead);
    EXPECT_TRUE(b->isHeadShot());
    frame();
    EXPECT_FALSE(b->exists);
    const std::vector<BiobotPart*> parts = inWorld<BiobotPart>();
    // A full ragdoll has seven parts; the one missing here is the head.
    EXPECT_EQ(parts.size(), 6u);
    for (BiobotPart* p : parts)
        EXPECT_NE(p->variety, BiobotPart::HEAD);
    EXPECT_GE(plays("headshot_zombie"), 1);
    // The head shot has its own sound, and the ordinary death sound must not play on top of it.
    EXPECT_EQ(plays("kill_biobot"), 0);
    EXPECT_EQ(stats.count(Tracker::HEADSHOTS), 0) << "a biobot's death counts in no statistic";
    EXPECT_EQ(stats.count(Tracker::KILLS), 0);
    EXPECT_TRUE(inWorld<EnemyBiobot>().empty()) << "it left the objects group";
}

TEST_F(BiobotTest, its_health_is_2_times_the_level_factor_and_a_plain_death_keeps_the_head) {
    EnemyBiobot* b = biobot(300);
    // The base of 2 is multiplied by the level factor, which is 1 in this scene.
    EXPECT_DOUBLE_EQ(b->health, 2);
    // 5 of damage is more than its health of 2, and it comes without the head zone, so this is a
    // plain death and the ragdoll keeps all seven parts.
    b->blow(VorPoint(0, 0), VorPoint(b->x, b->y), 5, true);
    frame();
    EXPECT_EQ(inWorld<BiobotPart>().size(), 7u);
    EXPECT_GE(plays("kill_biobot"), 1);
    EXPECT_EQ(stats.count(Tracker::KILLS), 0);
    // Adds up the worth of the coins and not their number, so the way the sum is split into coins
    // is left open. The total has to lie from 65 to 70.
    int32_t paid = 0;
    for (VorObject* o : world->fgObjectsGroup.members)
        if (auto* c = dynamic_cast<ThingCoin*>(o); c && c->exists) paid += c->getCost();
    EXPECT_GE(paid, 65) << "its coins";
    EXPECT_LE(paid, 70);
}

TEST_F(BiobotTest, its_bursts_are_enemy_bullets_that_hurt_the_hero) {
    Player* hero = Player::make(560, FLOOR - 30);
    world->player = hero;
    // Both values are raised together so that the hero starts at full health; the loop below ends
    // as soon as he has less than 50.
    hero->health = hero->totalHealth = 50;
    frame(5);
    biobot(300, -1);
    // Holds the bullets already checked. insert reports true for a new pointer, so a bullet that
    // lives for many frames is examined once, when it first appears.
    std::set<BasicBullet*> seen;
    // Stops at the first hit, or after 200 frames if none comes; the checks after the loop tell
    // the two apart.
    for (int i = 0; i < 200 && hero->health >= 50; ++i) {
        frame();
        for (BasicBullet* b : inWorld<BasicBullet>())
            if (seen.insert(b).second) {
                EXPECT_EQ(b->collisionFlag.value_or(""), Flag::EBULLET);
                EXPECT_DOUBLE_EQ(b->damage, EnemyBiobot::BULLET_DAMAGE);
            }
    }
    // Without this the loss of health could have another cause than a shot.
    EXPECT_FALSE(seen.empty());
    EXPECT_LT(hero->health, 50) << "its bullets hit the hero";
}

TEST_F(BiobotTest, its_bursts_hurt_the_companion) {
    EnemyFina* f = fina(560, "fina", 1);
    f->attackInterval = 1e9; // she holds her fire (her head shot would end the biobot first)
    // Her health is read and not assumed, so the test does not depend on how much she starts with.
    const double full = f->health;
    biobot(300, -1);
    for (int i = 0; i < 200 && f->health >= full; ++i)
        frame();
    EXPECT_LT(f->health, full);
}

TEST_F(BiobotTest, a_target_that_is_no_character_and_not_the_hero_is_never_shot_at) {
    Target* wheel = target(Kind::SOFT_WHEEL, Kind::GROUP_CAR, 450, FLOOR - 20);
    EnemyBiobot* b = biobot(300, -1);
    for (int i = 0; i < 60; ++i)
        frame();
    // Shows that the silence has the right reason: the wheel was noticed and chosen as the target,
    // and the biobot still held its fire.
    EXPECT_EQ(b->targetToAttack, wheel) << "it sees the vehicle's wheel";
    EXPECT_EQ(plays("attack_ak47"), 0);
}

TEST_F(BiobotTest, it_walks_the_route_it_is_given_and_hunts_along_it_toward_its_target_once_alerted) {
    // Points 100 px apart (within the link radius of 120), w0 at 100 to w6 at 700.
    for (int i = 0; i <= 6; ++i) {
        std::string name = "w";
        name += std::to_string(i);
        // Point i lies at 100 + 100 * i, so w3 is at 400, the place the walk below has to reach.
        point(name, 100 + 100.0 * i);
    }
    // Comes after all the points have been made, since the route needs them joined to one another.
    bind();
    EnemyBiobot* b = biobot(100);
    b->setAlias("bio1");
    // The biobot is addressed by the alias set just before. It stands at w0, so the route to w3
    // has four points: w0, w1, w2 and w3.
    world->objects->setWayPointForNPC("bio1", "w3", "cutScene");
    ASSERT_EQ(b->way.route().size(), 4u);
    // The result is the number of frames used; a result equal to the limit means that the
    // condition was not met in time, hence the ASSERT_LT.
    const int walked = runUntil([&] { return std::abs(b->x - 400) <= WayPointBot::REACH; }, 35 * 10);
    ASSERT_LT(walked, 35 * 10) << "it reached w3; it is at " << b->x;
    // Its target, the hero, has gone far to the right, out of its sight: not alerted it stays at
    // w3; an alert sends it along the way graph toward the point nearest him (w6).
    Player* hero = Player::make(1400, FLOOR - 30);
    world->player = hero;
    // The target is set by hand because he is too far away to be seen, so what follows depends on
    // the alert and not on sight.
    b->targetToAttack = hero;
    frame(35);
    // 500 is where w4 lies: staying short of it means that the biobot did not go on to the next
    // point by itself.
    EXPECT_LT(b->x, 500) << "it holds at the end of its route";
    b->attackDir = -1;
    world->objects->callAction("bio1");
    EXPECT_TRUE(b->isAlert());
    EXPECT_EQ(b->dir(), BasicEnemy::DIR_RIGHT);
    // 650 lies between w5 at 600 and w6 at 700, so passing it shows that the biobot is on the last
    // stretch of the graph.
    const int hunted = runUntil([&] { return b->x > 650; }, 35 * 10);
    EXPECT_LT(hunted, 35 * 10) << "it went on toward the point nearest the hero";
}

// Its brain with its choice open to the test.
class OpenBiobotAI : public BiobotAI {
public:
    using BiobotAI::BiobotAI;
    using BiobotAI::selectNewSchedule;
};

TEST_F(BiobotTest, its_brain_chooses_by_the_companions_rules_without_work) {
    using C = Condition;
    // All the conditions of a row hold at once, so a row shows which rule wins. From "stand", a
    // clear shot beats WALK, breaking an obstacle beats JUMP, and JUMP beats FALL and WALK. The
    // schedule that has just ended matters too: after "fire" the same clear shot gives way to
    // WALK.
    struct Case {
        const char* from;
        std::vector<uint32_t> conditions;
        const char* chosen; // "" = the ended schedule starts again
    } cases[] = {
        {"stand", {C::SEE_ENEMY, C::CAN_ATTACK, C::CAN_FIRE}, "attack"},
        {"stand", {C::SEE_ENEMY, C::CAN_FIRE, C::WALK}, "fire"},
        {"stand", {C::CAN_BREAK, C::OBSTACLE, C::JUMP}, "attack"},
        {"stand", {C::JUMP, C::FALL, C::WALK}, "jump"},
        {"stand", {C::STAND}, ""},                          // a stand does not restart "stand"
        {"stand", {C::WORK, C::STAND}, ""},                 // no work: nothing else holds
        {"walk", {C::WORK, C::STAND}, "stand"},             // work is no rule of its
        {"walk", {C::WALK, C::STAND}, "stand"},             // a finished walk becomes a stand
        {"fire", {C::SEE_ENEMY, C::CAN_FIRE}, ""},          // a burst does not start again
        {"fire", {C::SEE_ENEMY, C::CAN_FIRE, C::WALK}, "walk"},
        {"jump", {C::CAN_ATTACK, C::OBSTACLE, C::WALK}, "walk"},
        {"attack", {C::CAN_BREAK, C::OBSTACLE, C::STAND}, "stand"},
        {"fall", {C::CAN_ATTACK, C::OBSTACLE}, "attack"},
        {"fall", {C::FALL, C::WALK}, "fall"},
    };
    EnemyBiobot* b = biobot(100);
    // This brain is held by the test and is not put into the biobot. No frame runs in the loop, so
    // the biobot's own brain cannot interfere with the choices.
    auto brain = std::make_unique<OpenBiobotAI>(b);
    OpenBiobotAI& ai = *brain;
    EXPECT_EQ(ai.schedules.count("work"), 0u);
    for (const Case& k : cases) {
        ai.setSchedule(k.from);
        const BasicSchedule* before = ai.schedule();
        // Cleared after the schedule is set and before the row's conditions are added, so nothing
        // from the row before or from the start of the schedule takes part in the choice.
        ai.conditions.clear();
        for (uint32_t c : k.conditions)
            ai.conditions.add(c);
        // Raised before each choice, since a flag that was already down could not show that the
        // choice clears it.
        b->reflected = true;
        ai.selectNewSchedule();
        if (*k.chosen)
            EXPECT_EQ(ai.schedule(), ai.schedules.at(k.chosen).get()) << k.from << " " << ai.conditions.toString();
        else
            EXPECT_EQ(ai.schedule(), before) << k.from << " " << ai.conditions.toString();
        EXPECT_FALSE(b->reflected) << "every choice clears the flag";
    }
}

TEST_F(BiobotTest, a_refused_jump_brakes_the_companion_but_leaves_a_walking_biobots_wheel_free) {
    // The take-off of a jump that leaves the ground brakes both; a refused one (too soon after
    // the last jump) brakes the companion and leaves the biobot's brake as its walk left it.
    struct Case {
        const char* name;
        bool biobot;
        double framesSinceJump;
        bool braked;
        int jumps;
    };
    // The pairs differ in the frames since the last jump: 40 is enough for a new one and 5 is too
    // few. The brake tells the two bodies apart in the refused case alone.
    const Case cases[] = {
        {"companion, jump", false, 40, true, 1},
        {"companion, refused", false, 5, true, 0},
        {"biobot, jump", true, 40, true, 1},
        {"biobot, refused", true, 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The new scene has no floor yet. With a height of 120 and its centre 60 below FLOOR, the
        // top of this one lies exactly at FLOOR.
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        // The cast gives both arms of the choice a common type; EnemyBiobot* and EnemyFina* do not
        // convert to each other.
        BasicEnemy* body = c.biobot ? static_cast<BasicEnemy*>(biobot(300)) : fina(300, "");
        body->brain->thinkInterval = 1e9; // no think: the jump stays the schedule
        ASSERT_NE(body->joint, nullptr);
        // The limit on the wheel's joint is the brake: off, the wheel turns freely as in a walk.
        // Starting from off makes a brake set by the take-off visible.
        body->joint->setEnableLimit(false); // walking
        // Set after the body has been made and its frames have run, so the count starts from
        // exactly this value.
        body->jumpInterval = c.framesSinceJump;
        WayPointBot* way = WayPointBot::of(body);
        ASSERT_NE(way, nullptr);
        way->jumpCount = 0;
        body->brain->setSchedule(BasicAI::SCHEDULE_JUMP);
        // The schedule is stepped once by hand and no frame runs, so the brake and the jump count
        // are read straight after the take-off.
        body->brain->schedule()->update(); // the take-off
        EXPECT_EQ(body->joint->enableLimit(), c.braked);
        EXPECT_EQ(way->jumpCount, c.jumps);
    }
}

TEST_F(BiobotTest, a_dead_biobot_is_taken_again_by_the_next_make_and_starts_its_life_afresh) {
    point("w0", 100);
    point("w1", 200);
    bind();
    EnemyBiobot* first = biobot(100);
    // The route, the rest of 5 and the health of 0.5 are leftovers planted on purpose; the lives
    // below must show none of them.
    first->setWayPoint("w1");
    ASSERT_NE(first->wayPoint(), nullptr);
    first->attackInterval = 5;
    first->health = 0.5;
    first->kill();
    ASSERT_FALSE(first->exists);
    for (int life = 0; life < 3; ++life) {
        SCOPED_TRACE(life);
        EnemyBiobot* next = biobot(300);
        EXPECT_EQ(next, first) << "the dead one is reused";
        EXPECT_TRUE(next->exists);
        EXPECT_FALSE(next->dead);
        EXPECT_EQ(next->health, next->totalHealth);
        EXPECT_EQ(next->wayPoint(), nullptr) << "no route of its former life";
        EXPECT_EQ(next->way.targetAlias(), "null");
        // Three frames have passed since the make, so a value below zero is accepted as well; the
        // planted 5 is not.
        EXPECT_LE(next->attackInterval, 0) << "no rest of its former life";
        EXPECT_NE(next->headShotTrigger(), nullptr);
        next->kill();
    }
    // Counts the members whether they exist or not. After four makes there is still one body, so a
    // dead one is reused and the group does not grow.
    size_t bodies = 0;
    for (VorObject* o : world->objectsGroup.members)
        if (dynamic_cast<EnemyBiobot*>(o)) ++bodies;
    EXPECT_EQ(bodies, 1u) << "however often one is made and killed";
}

TEST_F(BiobotTest, neither_it_nor_the_companion_fires_at_a_target_that_died_or_left) {
    // Face to face in the clear, each the other's target: each may fire while the other
    // lives, and not once it is dead (until its next update) or gone; the target is forgotten.
    const struct {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing. The first marks
        // the victim as dead and leaves it in the world; the second removes it.
        void (*end)(BasicEnemy*);
    } cases[] = {
        {"dead", [](BasicEnemy* t) { t->dead = true; }},
        {"gone", [](BasicEnemy* t) { t->kill(); }},
    };
    for (const auto& c : cases) {
        for (bool shooterIsBiobot : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (shooterIsBiobot ? ", biobot fires" : ", companion fires"));
            fresh();
            Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
            EnemyBiobot* b = biobot(300, -1);
            EnemyFina* f = fina(560, "", 1);
            for (BasicEnemy* e : {static_cast<BasicEnemy*>(b), static_cast<BasicEnemy*>(f)}) {
                // Neither brain thinks again, so the targets set by hand below stay as they are.
                e->brain->thinkInterval = 1e9;
                e->switchAnimation(BasicEnemy::ANIMATION_STAND); // out of any burst begun already
            }
            b->targetToAttack = f;
            f->targetToAttack = b;
            auto canFire = [&] { return shooterIsBiobot ? b->isCanFire() : f->isCanFire(); };
            BasicEnemy* shooter = shooterIsBiobot ? static_cast<BasicEnemy*>(b) : f;
            BasicEnemy* victim = shooterIsBiobot ? static_cast<BasicEnemy*>(f) : b;
            // Needed before the victim is ended: if the shooter could not fire to begin with, the
            // refusal afterwards would prove nothing.
            ASSERT_TRUE(canFire()) << "the scene gives a clear line";
            c.end(victim);
            // This call also does the forgetting. No frame runs after the victim's end, and the
            // "dead" case changes nothing but a flag, so the null target checked next is the work
            // of the query itself.
            EXPECT_FALSE(canFire());
            EXPECT_EQ(shooter->targetToAttack, nullptr);
        }
    }
}

TEST_F(BiobotTest, a_torn_neck_flings_the_head_and_the_rifle_falls_loose) {
    floorAt(200);
    const std::vector<BasicObject*> list = BiobotPart::make(0, 0, 1, false);
    ASSERT_EQ(list.size(), 7u);
    // The order is part of what make promises: the search for the neck below takes index 0 as the
    // torso and index 1 as the head.
    const uint32_t order[] = {BiobotPart::BODY,      BiobotPart::HEAD,     BiobotPart::RIGHT_HAND, BiobotPart::LEFT_HAND,
                              BiobotPart::RIGHT_LEG, BiobotPart::LEFT_LEG, BiobotPart::WEAPON};
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i]->variety, order[i]);
    // Six joined parts need five joints, each of strength 50; the rifle is the seventh part and
    // has none.
    EXPECT_EQ(strengthsOf<BiobotPart>(), std::vector<double>(5, 50)) << "the rifle is not joined";
    VorJoint* neck = nullptr;
    // The neck is recognised by its two bodies, torso first. Records without a joint are passed
    // over.
    for (const JointRecord& r : world->joints->members)
        if (r.joint && r.joint->body1 == list[0] && r.joint->body2 == list[1]) neck = r.joint;
    ASSERT_NE(neck, nullptr);
    // A sideways speed to be lost: after the tear less than 20 of the 100 may remain and the head
    // must move up, which is negative y. The tear thus sets a new speed and does not add to the
    // old one.
    list[1]->setVelocity(VorPoint(100, 0));
    SparkCount blood(EffectSpark::BLOOD);
    world->joints->kill(neck);
    EXPECT_LT(std::abs(list[1]->getVelocity().x), 20);
    EXPECT_LT(list[1]->getVelocity().y, 0);
    // Fountains 0.08 s apart: four sparks from the head and two from the torso.
    for (int i = 0; i < 30; ++i) {
        frame();
        // Looked at after every frame, because the sparks are born at different times and one look
        // at the end could miss those already gone.
        blood.look(*world);
    }
    EXPECT_EQ(blood.born, 6);
}

TEST_F(BiobotTest, with_green_blood_the_head_shot_and_the_torn_joints_bleed_green) {
    // Set before the biobot is made, so it holds for the shot as well as for the ragdoll that
    // follows.
    G::greenBlood = true;
    EnemyBiobot* b = biobot(300);
    SparkCount red(EffectSpark::BLOOD), green(EffectSpark::TOXIC_BLOOD);
    shoot(b->headShotTrigger(), 0.1);
    for (int i = 0; i < 10; ++i) {
        frame();
        red.look(*world);
        green.look(*world);
    }
    // The setting is global and outlives the test, so it is put back before the results are
    // checked.
    G::greenBlood = false;
    EXPECT_EQ(red.born, 0);
    EXPECT_GE(green.born, 3) << "the head-shot blood";
}


TEST_F(BiobotTest, a_vehicle_faster_than_200_px_per_second_kills_it_whatever_its_health) {
    struct Case {
        uint32_t kind;
        double speed;
        double health;
        bool dies;
    } cases[] = {{Kind::CAR, 200, 2, false},    {Kind::CAR, 201, 2, true},      {Kind::TRUCK, 250, 2, true},
                 {Kind::TROLLEY, 300, 2, true}, {Kind::TRUCK, 5000, 999, true}, {Kind::BOX_BIG, 1000, 2, false}};
    for (const Case& k : cases) {
        EnemyBiobot* b = biobot(100);
        // Set after the make, which gives full health again to the biobot reused from the row
        // before.
        b->health = k.health;
        Target* other = target(k.kind, Kind::GROUP_BREAKABLE, 140, FLOOR - 20);
        VorContact c;
        c.collider = other;
        c.collidee = b;
        c.position = VorPoint(110, FLOOR - 30);
        // The vehicle at 140 moves left towards the biobot at 100, so the velocity is negative;
        // the rule goes by its size. 200 spares the biobot and 201 kills it, while a big box at
        // 1000 does not, since it is no vehicle.
        c.velocity = VorVector(-k.speed, 0);
        b->addContact(c);
        EXPECT_EQ(b->dead, k.dies) << k.kind << " at " << k.speed;
        other->kill();
        // Both are removed so that the next row starts with a single biobot and no old obstacle
        // beside it.
        b->kill();
    }
}

TEST_F(BiobotTest, the_heros_bullets_and_enemy_bullets_both_hurt_its_body_and_foot_wheel) {
    EnemyBiobot* b = biobot(200);
    b->health = 10;
    // Unlike in shoot, these rounds really fly: they start at x 120, 80 px from the biobot, and
    // get 20 frames to arrive. The last argument tells an enemy round from one of the hero's.
    BasicBullet::make(BasicBullet::AK47, 120, b->y + 4, 0, 1, 40, false)->setDamage(1);
    frame(20);
    EXPECT_DOUBLE_EQ(b->health, 9) << "the hero's round";
    BasicBullet::make(BasicBullet::AK47, 120, b->y + 4, 0, 1, 40, true)->setDamage(1);
    frame(20);
    EXPECT_DOUBLE_EQ(b->health, 8) << "an enemy round";
    ASSERT_NE(b->wheel, nullptr);
    // Fired at the height of the wheel, which is a body of its own. The damage is still taken from
    // the biobot's health, so the three rounds bring it from 10 to 7.
    BasicBullet::make(BasicBullet::AK47, 120, b->wheel->y, 0, 1, 40, true)->setDamage(1);
    frame(20);
    EXPECT_DOUBLE_EQ(b->health, 7) << "a round at its foot wheel";
}

TEST_F(BiobotTest, the_companion_aims_at_its_head_zone_and_kills_it_by_a_head_shot) {
    fina(560, "fina", 1);
    EnemyBiobot* b = biobot(300, -1);
    b->health = 50; // only a head shot ends it within the run
    b->attackInterval = 1e9; // it holds its fire
    // The biobot's pointer is still read after its death: the object is kept for reuse, and its
    // head shot mark remains to be checked.
    const int n = runUntil([&] { return !b->exists; }, 35 * 5);
    ASSERT_LT(n, 35 * 5);
    EXPECT_TRUE(b->isHeadShot());
    EXPECT_EQ(inWorld<BiobotPart>().size(), 6u);
}

} // namespace
