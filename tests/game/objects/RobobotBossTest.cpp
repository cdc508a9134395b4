// The robot boss on small arena scenes: its rule table, what it sees and senses, the frames on
// which its fist, fireball and rockets land, what hurts it and what does not, its respawn calls,
// waking, the "BOSS" bar, and its death into the eleven-piece wreck.
#include "RobobotBossFixture.h"

#include "SparkCount.h"

#include "game/ai/BasicSchedule.h"
#include "game/ai/Condition.h"
#include "game/ai/RobobotBossAI.h"
#include "game/ai/State.h"
#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Kind.h"
#include "game/core/Tracker.h"
#include "game/gui/TextGui.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/PlayerWheel.h"
#include "game/objects/RobobotBossPart.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorVector.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The boss's rule table on its own: a brain of the boss's class whose selection a test calls.
class OpenBossAI : public RobobotBossAI {
public:
    using RobobotBossAI::RobobotBossAI;
    // Makes the protected selection callable, so a test can set the schedule and conditions itself
    // and ask for one decision without running a think.
    void select() { selectNewSchedule(); }
};

// An object of the registry that counts the calls of its action and their callers' names.
class CallCounter : public IActiveObject {
public:
    // The alias is what the registry looks the object up by, so it is given at construction,
    // before the object is added.
    explicit CallCounter(std::string a) : _a(std::move(a)) {}
    int calls = 0;
    void update() override {}
    // Takes the callback and drops it: a caller that waits for it gets no answer from this object.
    void action(Callback) override { ++calls; }
    void changeState() override {}
    // A point far outside the arena, which keeps the counter away from anything that goes by
    // position. Its calls are meant to come by alias.
    VorPoint getActionPoint() override { return VorPoint(-100000, -100000); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _a; }
    void setAlias(const std::string& v) override { _a = v; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _a;
};

// Adds ways to hit the boss and to read what it launched. Shots and blows are delivered straight
// to the objects, so most checks on damage need no physics step.
class RobobotBossFight : public RobobotBossTest {
protected:
    // A bullet of the damage that has just struck the object at the point.
    BasicBullet* shoot(BasicObject* at, double damage, bool byPlayer = true) {
        // The bullet starts 30 px left of the target, but it does not have to fly there: the
        // contact below stands for the hit, and the damage is taken before this call returns.
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, at->x - 30, at->y, 0, 1, 40)->setDamage(damage);
        b->byPlayer = byPlayer;
        VorContact c;
        // The bullet is the collider and the struck object the collidee, because the contact is
        // handed to the bullet, which then deals the damage to the other side.
        c.collider = b;
        c.collidee = at;
        c.position.setPoint(at->x, at->y);
        b->addContact(c);
        return b;
    }
    // The rockets of the variety in the world now.
    std::vector<BulletRocket*> projectiles(uint32_t variety) const {
        // Keeps the order of inWorld. The launch tests rely on this when they take back() as the
        // newest projectile right after the count has grown.
        std::vector<BulletRocket*> out;
        for (BulletRocket* r : inWorld<BulletRocket>())
            if (r->variety == variety) out.push_back(r);
        return out;
    }
    // The existing members of class T in the layer's group.
    template <class T> std::vector<T*> livingIn(uint32_t layer) {
        // A layer without a group gives an empty list. Members of another class fail the cast and
        // are skipped, and so are killed ones that still sit in the group.
        std::vector<T*> out;
        if (VorGroup* g = world->layerGroup(layer))
            for (VorObject* o : g->members)
                if (auto* t = dynamic_cast<T*>(o); t && t->exists) out.push_back(t);
        return out;
    }
    // Direction of the velocity in degrees, measured from the origin. It means something only
    // while the object moves, so launches are read before physics can bend the path.
    static double headingOf(BasicObject* o) {
        const VorPoint v = o->getVelocity();
        return VorMath::getAngleDeg(0, 0, v.x, v.y);
    }
    // Smallest angle between two headings, from 0 to 180, whatever range they come in. For 350 and
    // 10 the difference is 340, which folds to 20; for 190 and -170 it is 360, which becomes 0.
    static double angleGap(double a, double b) {
        double d = std::fmod(std::abs(a - b), 360);
        return d > 180 ? 360 - d : d;
    }
};

} // namespace

// Rows list more conditions than the winning rule needs, so they pin the priority as well as the
// rules: with attack, rocket and fire all possible the fist wins, then the rockets, then the
// fireball.
TEST_F(RobobotBossFight, the_first_rule_that_holds_picks_the_schedule_in_every_state) {
    using C = Condition;
    // One decision: the schedule it leaves, the conditions that hold, the schedule expected next,
    // and whether the boss must turn round on the way.
    struct Case {
        const char* from;
        std::vector<uint32_t> conditions;
        const char* next;
        bool turns;
    } cases[] = {
        {"stand", {C::CAN_ATTACK, C::CAN_ROCKET, C::CAN_FIRE, C::SEE_ENEMY}, "attack", false},
        {"walk", {C::CAN_ROCKET, C::CAN_FIRE, C::SEE_ENEMY}, "rocket", false},
        {"rocket", {C::CAN_ROCKET, C::SEE_ENEMY}, "rocket", false},
        {"attack", {C::CAN_FIRE, C::SEE_ENEMY, C::OBSTACLE}, "fire", false},
        {"fire", {C::SEE_ENEMY, C::WALK, C::STAND}, "walk", false},
        {"stand", {C::SEE_ENEMY, C::WALK, C::STAND}, "walk", false},
        {"walk", {C::SEE_ENEMY, C::OBSTACLE, C::CAN_BREAK, C::STAND}, "attack", false},
        {"walk", {C::SEE_ENEMY, C::OBSTACLE, C::WALK, C::STAND}, "stand", true},
        {"stand", {C::OBSTACLE, C::WALK, C::STAND}, "stand", true},
        {"walk", {C::WALK, C::STAND}, "stand", true},
        {"attack", {C::WALK, C::STAND}, "stand", true},
        {"rocket", {C::WALK, C::STAND}, "stand", true},
        {"stand", {C::WALK, C::STAND}, "walk", false},
        {"walk", {C::WALK}, "walk", false}, // no rule: the walk that ended starts again
    };
    EnemyRobobotBoss* b = boss(600);
    // A second brain on the same boss. Its decisions are seen through its own schedule, while the
    // turns show on the shared body.
    OpenBossAI ai(b);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " -> " + k.next);
        ai.setSchedule(k.from);
        // Conditions add up, so the row before would leak into this one without the clearing.
        ai.conditions.clear();
        for (uint32_t code : k.conditions)
            ai.conditions.add(code);
        // A row that turns leaves the boss facing right, so the direction is put back before each
        // decision. Otherwise a missed turn in the next row could pass.
        b->setDir(BasicEnemy::DIR_LEFT);
        b->reflected = false; // the boss has no patrol limits: nothing ever sets it
        ai.select();
        ASSERT_NE(ai.schedule(), nullptr);
        EXPECT_EQ(ai.schedule()->name(), k.next);
        // The turn belongs to the pair of schedules: with only WALK and STAND set, walk to stand
        // turns the boss, while stand to walk keeps the direction.
        EXPECT_EQ(b->dir(), k.turns ? BasicEnemy::DIR_RIGHT : BasicEnemy::DIR_LEFT);
        EXPECT_FALSE(b->reflected);
    }
}

// The rows cover three kinds of foe and two sides of the interval. What the foe's side changes is
// the interval; what its height changes is the fireball and the alert.
TEST_F(RobobotBossFight, a_foe_in_view_turns_it_and_draws_a_fireball_only_near_its_height_once_the_interval_allows) {
    struct Case {
        const char* name;
        uint32_t kind, faction;
        double above; // the foe's centre above the boss's
        double fireBefore, fireAfter;
        bool fire, alerted;
    } cases[] = {
        {"the hero's side brings the interval up to 3.6", Kind::PLAYER, Kind::GROUP_PLAYER, 0, 0, 3.6, false, true},
        {"and fires from 6", Kind::PLAYER, Kind::GROUP_PLAYER, 0, 6, 6, true, true},
        {"a robot leaves the interval alone", Kind::ENEMY_ROBOT, Kind::GROUP_ROBOT, 0, 1, 1, false, true},
        {"and draws the fireball from 6", Kind::ENEMY_ROBOT, Kind::GROUP_ROBOT, 0, 6, 6, true, true},
        {"a zombie too", Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, 70, 6.5, 6.5, true, true},
        {"a foe 120 px above only turns it", Kind::PLAYER, Kind::GROUP_PLAYER, 120, 6, 6, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EnemyRobobotBoss* b = boss(600, -1); // facing right, the foe on its left
        b->setDir(BasicEnemy::DIR_RIGHT);
        // The foe is 250 px to the left. Heights grow downward, so "above" is subtracted from the
        // boss's centre.
        Target* foe = target(k.kind, k.faction, 350, b->y - k.above, 18, 40);
        // Set just before the think, since the think both reads and may raise it. In the first row
        // 0 becomes 3.6, which is still too little to fire; in the second 6 is already higher and
        // stays 6.
        b->fireInterval = k.fireBefore;
        const VorCondition c = think(b);
        EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
        EXPECT_EQ(b->dir(), BasicEnemy::DIR_LEFT);
        EXPECT_EQ(b->targetToAttack, foe);
        EXPECT_EQ(c.contains(Condition::CAN_FIRE), k.fire);
        EXPECT_DOUBLE_EQ(b->fireInterval, k.fireAfter);
        EXPECT_EQ(b->isAlert(), k.alerted);
        EXPECT_TRUE(c.contains(Condition::WALK) && c.contains(Condition::STAND)) << "always both";
        // Clears the world, so the boss and foe pointers of this row must not be used after it.
        again();
    }
}

// The last row is the only one with a foe in reach: its interval of 10 would be enough, so a
// missing salvo there comes from the fist's priority.
TEST_F(RobobotBossFight, the_salvo_is_kept_for_the_hero_himself_after_4_4_s_and_gives_way_to_the_fist) {
    // The target is set by hand and nothing is in sight (the hero stands out of view), so
    // that only the rule itself decides.
    Player* player = realHero(1300);
    frame(6);
    struct Case {
        const char* name;
        BasicObject* target;
        double rocketInterval;
        bool foeInReach;
        bool rocket;
    } cases[] = {
        {"the hero after 4.4 s", player, 4.4, false, true},
        {"not before", player, 4.3, false, false},
        {"never his foot wheel", player->wheel, 10, false, false},
        {"nor a body of his side that is not the hero", nullptr, 10, false, false},
        {"not with a foe in reach of the fist", player, 10, true, false},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        EnemyRobobotBoss* b = boss(600);
        // A body on the hero's side but of another kind. It is made anew in each row because the
        // row before killed it, which is also why the table holds nullptr in its place.
        Target* friendOfHis = target(Kind::ENEMY_FINA, Kind::GROUP_PLAYER, 1300, FLOOR - 20);
        BasicObject* aim = k.target ? k.target : friendOfHis;
        // Given before the think, which weighs the rocket rule against the target it finds already
        // set.
        b->targetToAttack = aim;
        b->rocketInterval = k.rocketInterval;
        if (k.foeInReach) {
            Target* foe = target(Kind::ENEMY_ROBOT, Kind::GROUP_ROBOT, 530, b->y, 18, 40);
            VorContact touch;
            // Here the boss is the collider and the foe the collidee; the crate test below gives
            // the contact the other way round. Sensing has to work with the boss on either side.
            touch.collider = b;
            touch.collidee = foe;
            b->addSensorContact(touch);
        }
        const VorCondition c = think(b);
        EXPECT_EQ(c.contains(Condition::CAN_ROCKET), k.rocket);
        // Checks that the foe really was sensed, so the refused salvo in the last row is not just
        // a contact that went unnoticed.
        EXPECT_EQ(c.contains(Condition::CAN_ATTACK), k.foeInReach);
        // Only this row's bodies are killed. The scene is not cleared, because the table still
        // points at the hero and his wheel.
        b->kill();
        friendOfHis->kill();
    }
}

// The hero in view and a long enough interval would give a fireball, as an interval of 6 does in
// the test of the interval above. The crate in front has to take that away.
TEST_F(RobobotBossFight, a_breakable_thing_in_reach_in_front_cancels_the_fireball_and_becomes_the_target) {
    EnemyRobobotBoss* b = boss(600);
    hero(350);
    Target* crate = target(Kind::BOX_BIG, Kind::GROUP_BREAKABLE, 530, b->y, 30, 30);
    // Same size, kind and distance as the crate, 70 px from the centre but on the right. The boss
    // faces left, so only the side tells the two apart.
    Target* behind = target(Kind::BOX_BIG, Kind::GROUP_BREAKABLE, 670, b->y, 30, 30);
    b->fireInterval = 7;
    // Both things are sensed before the single think, so it has to choose between them.
    for (Target* t : {crate, behind}) {
        VorContact touch;
        touch.collider = t;
        touch.collidee = b;
        b->addSensorContact(touch);
    }
    const VorCondition c = think(b);
    EXPECT_TRUE(c.contains(Condition::CAN_BREAK));
    EXPECT_TRUE(c.contains(Condition::OBSTACLE));
    EXPECT_FALSE(c.contains(Condition::CAN_FIRE));
    EXPECT_EQ(b->targetToAttack, crate) << "the one behind it is not in front";
    EXPECT_TRUE(b->senseObjects().empty()) << "the sensed list is emptied at each think";
}

TEST_F(RobobotBossFight, each_point_of_the_sweep_strikes_on_its_own_frame_and_one_swing_strikes_several) {
    // One small foe at a time on attack point k: struck once, on frame 15 + k, by (27, -30)
    // pushed away from the boss (facing left, so toward -x) with damage 2.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        EnemyRobobotBoss* b = boss(600);
        // The attack points are offsets from the boss's centre, as they lie when it faces left.
        const VorPoint at = b->meleeAttackPoints[size_t(k)];
        // At 4 by 4 px the foe is small enough for one point of the sweep to reach it and its
        // neighbours to miss.
        Target* foe = target(Kind::ENEMY_ROBOT, Kind::GROUP_ROBOT, b->x + at.x, b->y + at.y, 4, 4);
        b->targetToAttack = nullptr; // no turn toward it: the last point lies right of the centre
        b->brain->setSchedule("attack");
        std::vector<int> struck;
        // The bound of 40 ends the loop even if the attack state never does.
        for (int i = 0; i < 40 && b->brain->state == State::ATTACK; ++i) {
            const size_t before = foe->blows.size();
            // Read before the frame runs, so a blow is booked to the clip frame that was showing
            // when it was dealt, not to the one that follows.
            const int shown = int(b->currentFrame);
            frame();
            if (foe->blows.size() > before) struck.push_back(shown);
        }
        // The whole list is compared, so a second strike fails as surely as a late one. Point 0
        // must give exactly {15} and point 7 exactly {22}.
        ASSERT_EQ(struck, std::vector<int>{15 + k});
        EXPECT_DOUBLE_EQ(foe->blows[0].force.x, -27);
        EXPECT_DOUBLE_EQ(foe->blows[0].force.y, -30);
        EXPECT_DOUBLE_EQ(foe->blows[0].damage, 2);
        again();
    }
    EnemyRobobotBoss* b = boss(600, -1); // facing right: the points mirrored
    std::vector<Target*> foes;
    // The first and last points of the sweep, seven frames apart. Facing right mirrors x, so the
    // offset is subtracted, while the height stays as it is.
    for (const VorPoint& at : {b->meleeAttackPoints[0], b->meleeAttackPoints[7]})
        foes.push_back(target(Kind::ENEMY_ROBOT, Kind::GROUP_ROBOT, b->x - at.x, b->y + at.y, 4, 4));
    b->targetToAttack = foes[0];
    // Plays are counted from the start of the test, and the eight swings above have already
    // sounded, so only the difference belongs to this swing.
    const int sounds = plays("attack_robobot_boss");
    b->brain->setSchedule("attack");
    // 40 frames go well past frame 22, where the last point strikes.
    frame(40);
    for (Target* f : foes) {
        ASSERT_EQ(f->blows.size(), 1u) << "each foe once in the swing";
        // Both foes get the same push to the right, so the push follows the facing and not the
        // place of the point that struck.
        EXPECT_DOUBLE_EQ(f->blows[0].force.x, 27);
    }
    EXPECT_EQ(plays("attack_robobot_boss") - sounds, 1) << "the first strike of the swing sounds";
}

TEST_F(RobobotBossFight, the_fireball_leaves_the_cannon_on_frame_16_lobbed_25_degrees_above_the_line) {
    for (int32_t facing : {1, -1}) {
        SCOPED_TRACE(facing);
        EnemyRobobotBoss* b = boss(600, facing);
        Target* foe = target(Kind::ENEMY_ROBOT, Kind::GROUP_ROBOT, 600 - 300 * facing, b->y, 18, 40);
        b->targetToAttack = foe;
        // Any value well above 0 would do: the launch has to bring it back to 0, which is checked
        // at the moment the fireball appears.
        b->fireInterval = 9;
        const int sounds = plays("fire_robobot_boss");
        b->brain->setSchedule("fire");
        std::vector<int> launches;
        double heading = 0, lx = 0, ly = 0;
        // The boss alone, the world's clock and physics standing: no think ends the schedule,
        // and each fireball is seen as it was launched.
        for (int i = 0; i < 30; ++i) {
            const int shown = int(b->currentFrame);
            const size_t before = projectiles(BulletRocket::FIREBALL).size();
            // Only the boss's own update runs, which moves its clip on and launches. The fireball
            // does not move, so its place and velocity are still those of the launch.
            b->update();
            if (projectiles(BulletRocket::FIREBALL).size() > before) {
                launches.push_back(shown);
                BulletRocket* f = projectiles(BulletRocket::FIREBALL).back();
                lx = f->x, ly = f->y;
                heading = headingOf(f);
                EXPECT_EQ(f->launchedBy, Kind::ENEMY_ROBOBOT_BOSS);
                EXPECT_DOUBLE_EQ(f->damage, 2);
                EXPECT_NEAR(b->fireInterval, 0, 1e-9);
            }
        }
        // One launch in 30 updates, so the fireball is not repeated while the clip goes on.
        ASSERT_EQ(launches, std::vector<int>{EnemyRobobotBoss::FIRE_FRAME});
        // The cannon lies 102 px in front of the centre and 28 px above it: x is 498 when facing
        // left and 702 when facing right.
        EXPECT_NEAR(lx, 600 - 102 * facing, 0.5);
        EXPECT_NEAR(ly, b->y - 28, 0.5);
        const double line = VorMath::getAngleDeg(600 - 102 * facing, b->y - 28, foe->x, foe->y);
        // With y growing downward, adding degrees lifts a line that points left, and subtracting
        // lifts one that points right; hence the factor of the facing. The gap is folded, so a
        // crossing of 360 does no harm.
        EXPECT_LT(angleGap(heading, line + 25 * facing), 1.0);
        EXPECT_EQ(plays("fire_robobot_boss") - sounds, 1);
        again();
    }
}

TEST_F(RobobotBossFight, the_salvo_fires_three_rockets_on_frames_19_27_35_from_the_three_tubes) {
    // Tubes are x offsets from the centre in firing order, and lifts are degrees added to the line
    // from each tube to the target. The tubes mirror exactly with the facing; the lifts do not,
    // being 5 degrees larger to the right.
    struct Case {
        int32_t facing;
        double tubes[3];
        double lift[3];
    } cases[] = {{1, {-6, 6, 20}, {44, 37, 30}}, {-1, {6, -6, -20}, {-49, -42, -35}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.facing);
        // The boss starts with its back to the foe, so the salvo has something to turn.
        EnemyRobobotBoss* b = boss(600, -k.facing); // the salvo turns the facing, not the direction
        Target* foe = target(Kind::PLAYER, Kind::GROUP_PLAYER, 600 - 300 * k.facing, b->y, 18, 40);
        // Kept to show that the two notions of side part here: the scale changes to face the foe
        // while the walking direction stays.
        const int32_t dirBefore = b->dir();
        b->targetToAttack = foe;
        b->rocketInterval = 8;
        b->brain->setSchedule("rocket");
        std::vector<int> launches;
        std::vector<std::pair<double, double>> from;
        std::vector<double> headings;
        // 45 updates go past the last launch on frame 35, so a fourth rocket on the same spacing
        // of 8 frames, at 43, would be caught.
        for (int i = 0; i < 45; ++i) {
            const int shown = int(b->currentFrame);
            const size_t before = projectiles(BulletRocket::ROBOT_ROCKET).size();
            b->update();
            if (projectiles(BulletRocket::ROBOT_ROCKET).size() > before) {
                BulletRocket* r = projectiles(BulletRocket::ROBOT_ROCKET).back();
                launches.push_back(shown);
                from.emplace_back(r->x, r->y);
                headings.push_back(headingOf(r));
                EXPECT_EQ(r->launchedBy, Kind::ENEMY_ROBOBOT_BOSS);
            }
        }
        EXPECT_EQ(b->scale.x, k.facing);
        EXPECT_EQ(b->dir(), dirBefore);
        EXPECT_LT(b->rocketInterval, 2) << "restarted when the salvo began";
        // An ASSERT, because the loop below reads three entries from each list and fewer launches
        // would run past their ends.
        ASSERT_EQ(launches, (std::vector<int>{19, 27, 35}));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(from[size_t(i)].first, 600 + k.tubes[i], 0.5) << i;
            // The three tubes share one height, 48 px above the centre; they differ in x alone.
            EXPECT_NEAR(from[size_t(i)].second, b->y - 48, 0.5) << i;
            const double line = VorMath::getAngleDeg(600 + k.tubes[i], b->y - 48, foe->x, foe->y);
            // Each rocket has its own line, drawn from its own tube. Facing left the lifts fall
            // from 44 to 37 to 30, so the first rocket climbs most and the third least.
            EXPECT_LT(angleGap(headings[size_t(i)], line + k.lift[i]), 1.0) << i;
        }
        again();
    }
}

TEST_F(RobobotBossFight, a_projectile_frame_without_a_target_passes_and_the_clip_still_plays_out) {
    EnemyRobobotBoss* b = boss(600);
    b->targetToAttack = nullptr;
    b->brain->setSchedule("rocket");
    int n = 0;
    // Here whole frames run, with the thinks that can end the schedule. The bound of 80 stops the
    // loop if the state never changes.
    while (b->brain->state == State::ROCKET && n < 80) {
        frame();
        ++n;
    }
    EXPECT_TRUE(projectiles(BulletRocket::ROBOT_ROCKET).empty());
    // Two frames of slack for the start and end of the state. A salvo broken off at its first
    // launch would end near frame 19 and fail.
    EXPECT_GE(n, 38) << "the 40 frames of the salvo clip";
}

TEST_F(RobobotBossFight, the_head_is_a_sensor_exactly_while_the_salvo_runs) {
    EnemyRobobotBoss* b = boss(600);
    ASSERT_NE(b->head, nullptr);
    EXPECT_EQ(b->head->tag, int32_t(Kind::ENEMY_ROBOBOT_BOSS_HEAD));
    // Solid before any salvo, which shows that the sensor below is the salvo's doing.
    EXPECT_FALSE(b->head->shapes().front()->isSensor());
    b->brain->setSchedule("rocket");
    // The shape changes in the boss's frame and not in setSchedule, so each switch needs one frame
    // before it is read.
    frame();
    EXPECT_TRUE(b->head->shapes().front()->isSensor());
    // The salvo is cut short by another schedule rather than played out; the head has to become
    // solid again on that path too.
    b->brain->setSchedule("fire");
    frame();
    EXPECT_FALSE(b->head->shapes().front()->isSensor());
}

TEST_F(RobobotBossFight, bullets_cost_their_damage_wherever_they_land_and_blows_or_blasts_on_the_head_cost_nothing) {
    struct Case {
        const char* name;
        double cost;
    };
    // One boss takes all the hits in turn. Together they cost 3 x 0.7 + 1.05 + 2 = 5.15 of its 80,
    // so it is never near death and the order does not matter.
    EnemyRobobotBoss* b = boss(600);
    const double full = b->health;
    EXPECT_DOUBLE_EQ(full, 80);
    // The hits are stored as calls and run one by one in the loop, so each reads the boss's place
    // and health at its own turn.
    std::vector<std::pair<Case, std::function<void()>>> hits = {
        {{"a bullet on the body", 0.7}, [&] { shoot(b, 0.7); }},
        {{"a bullet on the head, no head-shot bonus", 0.7}, [&] { shoot(b->head, 0.7); }},
        {{"a bullet on the foot wheel", 0.7}, [&] { shoot(b->wheel, 0.7); }},
        {{"a blow on the head", 0}, [&] { b->head->blow(VorPoint(30, -30), VorPoint(b->x, b->y - 48), 5); }},
        {{"a blast on the head", 0},
         [&] {
             // The blast takes its strength from the source object's damage. 3 would show clearly
             // if the head passed it on to the boss.
             Target* src = target(Kind::BULLET_ROCKET, Kind::GROUP_UNKNOWN, b->x, b->y - 70, 4, 4);
             src->damage = 3;
             b->head->explode(src, VorPoint(5, 5), VorPoint(b->x, b->y - 48));
         }},
        {{"a blast of 3 from 60 px, 2 m", 1.05},
         [&] {
             Target* src = target(Kind::BULLET_ROCKET, Kind::GROUP_UNKNOWN, b->x - 60, b->y, 4, 4);
             src->damage = 3;
             // The result is false although the blast costs health, unlike the blow below, which
             // returns true. At this distance 1.05 of the 3 arrives, or 35 percent.
             EXPECT_FALSE(b->explode(src, VorPoint(5, 5), VorPoint(b->x - 40, b->y)));
         }},
        {{"a blow of 2", 2}, [&] { EXPECT_TRUE(b->blow(VorPoint(27, -30), VorPoint(b->x - 40, b->y), 2)); }},
    };
    for (auto& [k, hit] : hits) {
        SCOPED_TRACE(k.name);
        const double before = b->health;
        hit();
        // The cost is the difference around this one hit, with a small tolerance because sums such
        // as 80 - 0.7 are not exact in doubles.
        EXPECT_NEAR(before - b->health, k.cost, 1e-9);
        EXPECT_FALSE(b->dead);
    }
}

TEST_F(RobobotBossFight, crushing_falls_and_doors_never_hurt_it) {
    EnemyRobobotBoss* b = boss(600);
    for (uint32_t kind : {Kind::BOX_BIG, Kind::ROCK, Kind::DOOR_PART, Kind::OPENING_PLATFORM, Kind::CAR}) {
        Target* heavy = target(kind, Kind::GROUP_UNKNOWN, b->x, b->y - 120, 40, 40, true);
        // Fast, spinning and coming from above: speed is given both to the body and, below, to the
        // contact, so a crushing rule that read either one would be met.
        heavy->setVelocity(VorPoint(0, 900));
        heavy->setAngularVelocity(10);
        VorContact c;
        c.collider = heavy;
        c.collidee = b;
        c.position.setPoint(b->x, b->y - 65);
        c.velocity.setPoint(0, 900);
        b->addContact(c);
        // Removed before the next kind is made, so that two heavy bodies never overlap above the
        // boss.
        heavy->kill();
    }
    b->setVelocity(VorPoint(0, 1000)); // its own fall
    VorContact landing;
    // The landing contact names the boss alone and leaves the other side unset.
    landing.collider = b;
    b->addContact(landing);
    EXPECT_FALSE(b->dead);
    EXPECT_DOUBLE_EQ(b->health, 80);
}

TEST_F(RobobotBossFight, its_own_rockets_blasts_spare_it_where_anyone_elses_hurt_it) {
    // The second launcher is 0, no kind of launcher at all; the rocket is otherwise the same, so
    // the launcher alone decides between the two outcomes.
    for (uint32_t launcher : {uint32_t(Kind::ENEMY_ROBOBOT_BOSS), 0u}) {
        SCOPED_TRACE(launcher);
        EnemyRobobotBoss* b = boss(600);
        // A rocket dropping onto the floor 60 px in front of the boss.
        BulletRocket* r = BulletRocket::make(BulletRocket::ROBOT_ROCKET, b->x - 60, FLOOR - 20, 1, VorPoint(0, 5),
                                             launcher);
        r->damage = 2;
        r->launchedBy = launcher;
        // 20 frames let the rocket fall the last 20 px, strike the floor and blast. Here the real
        // physics has to run, unlike in the bullet tests.
        frame(20);
        if (launcher)
            EXPECT_DOUBLE_EQ(b->health, 80);
        else
            EXPECT_LT(b->health, 80);
        again();
    }
}

// The first part blows with 2 damage at a healthy boss, once for each blood colour; the second
// gives the same blow to a boss with 1 health left.
TEST_F(RobobotBossFight, a_blow_that_does_not_kill_bleeds_and_pushes_and_one_that_kills_records_30_times_its_force) {
    for (bool green : {false, true}) {
        // A global setting, so it is put back to false after the loop; otherwise the green blood
        // would carry over to what runs next.
        G::greenBlood = green;
        EnemyRobobotBoss* b = boss(600);
        b->joint->setEnableLimit(false);
        SparkCount blood(green ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD), any("");
        blood.look(*world);
        any.look(*world);
        // The first looks take in the sparks already in the world. Zeroing the counts after them
        // leaves only those born of the blow.
        blood.born = any.born = 0;
        b->blow(VorPoint(-27, -30), VorPoint(b->x - 40, b->y), 2);
        blood.look(*world);
        any.look(*world);
        EXPECT_EQ(blood.born, 3);
        EXPECT_EQ(any.born, 3);
        EXPECT_LT(b->getVelocity().x, 0) << "pushed";
        again();
    }
    G::greenBlood = false;
    EnemyRobobotBoss* b = boss(600);
    b->health = 1;
    b->blow(VorPoint(-27, -30), VorPoint(b->x - 40, b->y), 2);
    EXPECT_TRUE(b->dead);
    // The blow's force of (-27, -30) becomes (-810, -900). It is recorded at once, while the boss
    // waits for its next update to die.
    EXPECT_DOUBLE_EQ(b->hitForce().x, -27 * 30);
    EXPECT_DOUBLE_EQ(b->hitForce().y, -30 * 30);
}

TEST_F(RobobotBossFight, unwoken_it_calls_a_respawn_alias_15_s_after_it_was_made_then_every_15_to_20_whole_seconds) {
    CallCounter spawnA("spawnA"), spawnB("spawnB");
    world->objects->add(&spawnA);
    world->objects->add(&spawnB);
    // Made directly instead of through boss(), so that frame i of the loop below is counted from
    // the moment of making.
    EnemyRobobotBoss* b = EnemyRobobotBoss::make(600, FLOOR - BOSS_STAND);
    b->enemyRespawn1 = "spawnA";
    b->enemyRespawn2 = "spawnB";
    std::vector<int> callFrames;
    // 60 seconds at 35 frames each, 2100 frames. Both counters are summed, since which alias is
    // called is a matter of chance.
    for (int i = 1; i <= 35 * 60; ++i) {
        const int before = spawnA.calls + spawnB.calls;
        frame();
        if (spawnA.calls + spawnB.calls > before) callFrames.push_back(i);
    }
    // Even with the longest gaps the calls come at 15, 35 and 55 s, so three always fit in the
    // minute. The check also guards the reading of callFrames[0].
    ASSERT_GE(callFrames.size(), 3u);
    EXPECT_NEAR(callFrames[0], 15 * 35, 1);
    std::set<int> gaps;
    for (size_t i = 1; i < callFrames.size(); ++i) {
        const double seconds = (callFrames[i] - callFrames[i - 1]) / 35.0;
        EXPECT_GE(seconds, 15 - 0.05);
        EXPECT_LE(seconds, 20 + 0.05);
        // 0.05 s is under two frames, enough for rounding to frames but far too little to let a
        // fractional number of seconds pass.
        EXPECT_NEAR(seconds, std::round(seconds), 0.05) << "whole seconds";
    }
    // Either alias, at even odds.
    spawnA.calls = spawnB.calls = 0;
    for (int i = 0; i < 400; ++i) {
        // Put back to 0 before each update, so a call is due every time and the wait between calls
        // drops out.
        b->respawnInterval = 0;
        b->update();
    }
    // About 200 of 400 are expected for each alias. The spread of a fair coin over 400 throws is
    // 10, so 150 lies five spreads below and a chance failure is very unlikely.
    EXPECT_GT(spawnA.calls, 150);
    EXPECT_GT(spawnB.calls, 150);
    // The registry holds pointers to objects on this test's stack, so they are taken out before
    // they go.
    world->objects->remove(&spawnA);
    world->objects->remove(&spawnB);
}

TEST_F(RobobotBossFight, waking_turns_it_to_its_attack_direction_and_keeps_it_seeing_for_8_5_s) {
    EnemyRobobotBoss* b = boss(600);
    b->setAlias("robobot1");
    // -1 stands for right, the opposite of the way the boss faces when made by boss(600), so the
    // turn can be seen.
    b->attackDir = -1;
    bool called = false;
    world->objects->callAction("robobot1", [&] { called = true; });
    EXPECT_FALSE(called) << "the callback is not called";
    EXPECT_EQ(b->dir(), BasicEnemy::DIR_RIGHT);
    EXPECT_TRUE(b->isAlert());
    EXPECT_TRUE(think(b).contains(Condition::SEE_ENEMY)) << "nothing in sight, yet alerted";
    // 280 frames bring the time to 8 s, where it still sees; 35 more bring it to 9 s, where it no
    // longer does. The two checks bracket the 8.5 s.
    frame(35 * 8);
    EXPECT_TRUE(think(b).contains(Condition::SEE_ENEMY));
    frame(35);
    EXPECT_FALSE(think(b).contains(Condition::SEE_ENEMY));
    EXPECT_FALSE(b->isAlert());
}

TEST_F(RobobotBossFight, the_bar_is_set_when_made_shown_when_woken_fed_by_its_health_and_hidden_at_its_death) {
    EnemyRobobotBoss* b = boss(600);
    b->setAlias("robobot1");
    EXPECT_TRUE(gui.bigBarCalls.empty()) << "made: set, not shown";
    EXPECT_EQ(barFrame(), barFrameFor(80, 80));
    // Without a parent the bar is not attached to the screen, although its frame is already that
    // of full health.
    EXPECT_EQ(gui.bigBar->parent(), nullptr);
    world->objects->callAction("robobot1");
    // Waking a boss that is already awake shows the bar again, so the list below holds two
    // entries.
    world->objects->callAction("robobot1");
    EXPECT_EQ(gui.bigBarCalls, (std::vector<std::string>{"show BOSS", "show BOSS"}));
    EXPECT_EQ(gui.bigBar->caption()->text(), "BOSS");
    shoot(b, 30);
    // The bullet lowers the health at once, but the bar follows in the boss's update. 80 - 30
    // gives the frame for 50.
    frame();
    EXPECT_EQ(barFrame(), barFrameFor(50, 80));
    // 60 is more than the 50 left, so this shot kills; the bar is hidden in the frames that
    // follow, once.
    shoot(b, 60);
    frame(2);
    EXPECT_EQ(gui.bigBarCalls.back(), "hide");
    EXPECT_EQ(std::count(gui.bigBarCalls.begin(), gui.bigBarCalls.end(), "hide"), 1);
}

TEST_F(RobobotBossFight, with_the_bar_off_it_is_set_once_when_made_and_never_shown_moved_or_hidden) {
    // Moves the bar away from full first. Otherwise the frame for 80 of 80 would prove nothing
    // about the making of the boss.
    gui.bigBar->update(10, 80);
    EnemyRobobotBoss* b = boss(600);
    EXPECT_EQ(barFrame(), barFrameFor(80, 80)) << "set once, whatever the setting";
    // Switched off only after the making, which has already set the bar; from here on the boss
    // must leave it alone.
    b->setShowHealthBar(false);
    b->setAlias("robobot1");
    world->objects->callAction("robobot1");
    shoot(b, 30);
    frame();
    // Health is 50 by now, yet the bar still stands at full.
    EXPECT_EQ(barFrame(), barFrameFor(80, 80));
    shoot(b, 60);
    frame(2);
    EXPECT_FALSE(b->exists);
    EXPECT_TRUE(gui.bigBarCalls.empty());
}

TEST_F(RobobotBossFight, death_makes_the_wreck_spills_eleven_24s_calls_its_target_once_and_counts_whoever_killed_it) {
    CallCounter after("bossDead");
    world->objects->add(&after);
    EnemyRobobotBoss* b = boss(600);
    b->targetAlias = "bossDead";
    // Head and wheel are kept in pointers of the test, so their end can be checked after the boss
    // itself has gone.
    PartOf* head = b->head;
    EnemyWheel* wheel = b->wheel;
    shoot(b, 100, false); // not the hero's
    EXPECT_TRUE(b->dead);
    EXPECT_TRUE(b->exists) << "the death waits for its next update";
    frame();
    EXPECT_FALSE(b->exists);
    EXPECT_FALSE(head->exists);
    EXPECT_FALSE(wheel->exists);
    EXPECT_EQ(inWorld<RobobotBossPart>().size(), 11u);
    // Eleven pieces hang together by ten joints, each of strength 230. This is read one frame
    // after the death, since the fall may tear some of them.
    EXPECT_EQ(strengthsOf<RobobotBossPart>(), std::vector<double>(10, 230)) << "before the wreck lands";
    // Time for the spill and the target's call to happen, and for a second call to show itself if
    // there were one.
    frame(10);
    EXPECT_EQ(after.calls, 1);
    std::vector<int32_t> coins;
    for (ThingCoin* c : livingIn<ThingCoin>(Universe::LAYER_FG_OBJECTS))
        coins.push_back(c->getCost());
    // Both the number and the worth of the coins are fixed: eleven of 24, or 264 in all.
    EXPECT_EQ(coins, std::vector<int32_t>(11, 24));
    EXPECT_TRUE(livingIn<ThingAmmo>(Universe::LAYER_FG_OBJECTS).empty());
    EXPECT_TRUE(livingIn<ThingAmmo>(Universe::LAYER_OBJECTS).empty());
    EXPECT_EQ(plays("kill_robobot_boss"), 1);
    EXPECT_EQ(stats.count(Tracker::KILLS), 1) << "a kill whoever made it";
    // An ASSERT, because the next line reads the first call. It also rules out a second report of
    // the same death.
    ASSERT_EQ(achievements.calls.size(), 1u);
    EXPECT_EQ(achievements.calls[0], std::make_tuple(AchiController::DEFAT_BOSS, 1, true));
    world->objects->remove(&after);
}

TEST_F(RobobotBossFight, the_wreck_lists_its_pieces_in_order_and_hangs_the_legs_on_the_body) {
    const std::vector<BasicObject*> parts = RobobotBossPart::make(600, 200, 1);
    std::vector<uint32_t> varieties;
    for (BasicObject* p : parts)
        varieties.push_back(p->variety);
    using P = RobobotBossPart;
    EXPECT_EQ(varieties, (std::vector<uint32_t>{P::BODY, P::RIGHT_HAND, P::RIGHT_BRUSH, P::HEAD, P::LEFT_HAND,
                                                P::LEFT_BRUSH, P::LEFT_LEG, P::LEFT_FOOT, P::RIGHT_LEG, P::RIGHT_FOOT,
                                                P::BOTTOM}));
    for (BasicObject* p : parts) {
        EXPECT_DOUBLE_EQ(p->health, 4);
        EXPECT_EQ(p->group, Kind::GROUP_ENEMY_PART);
        EXPECT_EQ(p->tag, int32_t(Kind::EMEMY_ROBOBOT_BOSS_PART));
    }
    // A multiset, so a pair joined twice would show as an extra entry instead of melting into one.
    std::multiset<std::pair<uint32_t, uint32_t>> joined;
    for (const JointRecord& r : world->joints->members) {
        // The joint may be null and its bodies may be other things than pieces; both cases end in
        // a null pointer and are left out.
        auto* a = dynamic_cast<RobobotBossPart*>(r.joint ? r.joint->body1 : nullptr);
        auto* c = dynamic_cast<RobobotBossPart*>(r.joint ? r.joint->body2 : nullptr);
        // The smaller variety goes first, so it does not matter which piece is body1 and which
        // body2.
        if (a && c) joined.insert({std::min(a->variety, c->variety), std::max(a->variety, c->variety)});
    }
    // Ten pairs, each written with the smaller variety constant first, as the collected ones are.
    // A pair written the other way round would never match.
    const std::multiset<std::pair<uint32_t, uint32_t>> expected = {
        {P::HEAD, P::BODY},         {P::BODY, P::BOTTOM},         {P::BODY, P::LEFT_HAND},
        {P::LEFT_HAND, P::LEFT_BRUSH}, {P::BODY, P::RIGHT_HAND},  {P::RIGHT_HAND, P::RIGHT_BRUSH},
        {P::BODY, P::RIGHT_LEG},    {P::RIGHT_LEG, P::RIGHT_FOOT}, {P::BODY, P::LEFT_LEG},
        {P::LEFT_LEG, P::LEFT_FOOT}};
    EXPECT_EQ(joined, expected);
}

TEST_F(RobobotBossFight, a_torn_joint_sparks_twice_at_each_piece_and_crackles_at_each) {
    const std::vector<BasicObject*> parts = RobobotBossPart::make(600, 200, 1);
    auto* body = dynamic_cast<RobobotBossPart*>(parts[0]);
    // Index 10 is the last of the eleven pieces, the bottom, in the order the test above pins.
    auto* bottom = dynamic_cast<RobobotBossPart*>(parts[10]);
    SparkCount sparks("");
    sparks.look(*world);
    sparks.born = 0;
    int shocks = 0;
    auto countShocks = [&] {
        int n = 0;
        // The shock may be any of the four sounds, so their plays are added up and the choice does
        // not matter.
        for (const char* id : {"electro_shock1", "electro_shock2", "electro_shock3", "electro_shock4"})
            n += plays(id);
        return n;
    };
    // The loss of a joint is told to the two pieces by hand, so no force has to tear one.
    body->jointDies(nullptr);
    bottom->jointDies(nullptr);
    shocks = countShocks();
    for (int i = 0; i < 10; ++i) {
        frame();
        // Looking after each frame catches sparks that are born later than the call, and those too
        // short-lived to last until the tenth frame.
        sparks.look(*world);
    }
    // Two pieces with two sparks each make 4, and one crackle each makes the 2 below.
    EXPECT_EQ(sparks.born, 4);
    EXPECT_EQ(shocks, 2);
}

TEST_F(RobobotBossFight, a_killed_piece_leaves_the_objects_group_and_is_never_reused) {
    const std::vector<BasicObject*> first = RobobotBossPart::make(600, 200, 1);
    BasicObject* piece = first[3];
    piece->kill();
    // Gone from the group as soon as kill() returns, with no frame in between.
    EXPECT_FALSE(world->objectsGroup.contains(piece));
    const std::vector<BasicObject*> second = RobobotBossPart::make(600, 200, 1);
    // Compares each new piece with all eleven of the first wreck, the killed one included, so none
    // of the old objects may come back.
    for (BasicObject* p : second)
        EXPECT_EQ(std::count(first.begin(), first.end(), p), 0);
}

TEST_F(RobobotBossFight, no_fireball_or_rocket_goes_to_a_target_that_died_or_left_since_it_was_seen) {
    // The target is taken at a think; the fireball leaves on frame 16, the rockets later still.
    const struct {
        const char* name;
        void (*end)(BasicObject*);
    } cases[] = {
        {"dead", [](BasicObject* t) { t->dead = true; }},
        {"gone", [](BasicObject* t) { t->kill(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool salvo : {false, true}) {
            // Cleared at the start of each round, so a projectile or target of the round before
            // cannot decide this one.
            again();
            EnemyRobobotBoss* b = boss(600);
            b->targetToAttack = target(Kind::PLAYER, Kind::GROUP_PLAYER, 300, FLOOR - 24, 16, 48);
            // Two ways to lose a target: the flag alone leaves it in the world, while kill() takes
            // it out. Either must be noticed.
            c.end(b->targetToAttack);
            // The launches are called directly, with no think between the loss and the shot, so
            // the check has to sit in the launch itself.
            if (salvo)
                b->rocket(0);
            else
                b->fireball();
            EXPECT_TRUE(inWorld<BulletRocket>().empty()) << (salvo ? "rocket" : "fireball");
            EXPECT_EQ(b->targetToAttack, nullptr) << "the lost target is forgotten";
        }
    }
}
