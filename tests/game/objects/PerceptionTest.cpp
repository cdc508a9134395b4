// What a creature makes of the world at a think: whom it sees (through open space, not
// through a wall or a crate), how it takes over an ally's alert and when it keeps its own,
// how long it remembers, and what its sensor tells it about the space in front.
#include "../ai/EnemyFixture.h"

#include "game/ai/Condition.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/physics/VorContact.h"

#include <string>
#include <vector>

using doubles::TestCreature;

namespace {

// Checks perception one think at a time, with the world clock set by hand and no frames run. Each
// test places props or allies around one looker that starts facing left, lets it think, and reads
// its conditions, direction and alert. An alert's strength starts at 1000 and loses a term for
// distance to the hero, so the expected strengths follow from the positions. Touches are fed
// straight into the sensor list, which a think empties, so they must be added before the think
// that is to use them.
class PerceptionTest : public EnemyBaseTest {
protected:
    void SetUp() override {
        EnemyBaseTest::SetUp();
        looker = creature(400);
        looker->setDir(BasicEnemy::DIR_LEFT);
    }
    // One think's conditions of a creature (vision and sense, as its brain asks them).
    VorCondition think(TestCreature* c) {
        // Cleared first, so that conditions left from an earlier think cannot pass for new ones.
        // The result is returned by value and stays as it was when the creature thinks again.
        c->brain->conditions.clear();
        c->getConditions();
        return c->brain->conditions;
    }
    // Also makes the prop the world's player; without that it would be a mere body of the player's
    // kind. It stands at the looker's height, so distances are purely horizontal.
    BoxProp* hero(double x) {
        BoxProp* h = prop(Kind::PLAYER, Kind::GROUP_PLAYER, x, looker->y, 18, 36);
        world->player = h;
        return h;
    }
    void TearDown() override {
        // The player is a prop of this test, so the world lets go of it before the base class
        // tears down.
        world->player = nullptr;
        EnemyBaseTest::TearDown();
    }

    TestCreature* looker = nullptr;
};

TEST_F(PerceptionTest, ACreatureSeesTheHeroThroughOpenSpaceAndTurnsToHim) {
    hero(600);
    const VorCondition c = think(looker);
    EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_EQ(looker->dir(), BasicEnemy::DIR_RIGHT);
    EXPECT_TRUE(looker->isAlert());
    // 200 * 0.033 is 6.6, cut to 6, which leaves 994.
    EXPECT_EQ(looker->alertId(), 1000 - 6) << "200 px: a distance term of 6";
}

TEST_F(PerceptionTest, AWallOrACrateBetweenHidesTheHero) {
    struct Case {
        const char* what;
        uint32_t kind, group;
    };
    for (const Case& k : {Case{"a wall", Kind::GROUND, Kind::GROUP_UNKNOWN},
                          Case{"a crate", Kind::BOX_SMALL, Kind::GROUP_BREAKABLE}}) {
        BoxProp* h = hero(600);
        BoxProp* between = prop(k.kind, k.group, 500, looker->y - 10, 20, 120);
        const VorCondition c = think(looker);
        EXPECT_FALSE(c.contains(Condition::SEE_ENEMY)) << k.what;
        EXPECT_FALSE(looker->isAlert()) << k.what;
        // Still facing left, as set up: a hero who is hidden does not turn it either.
        EXPECT_EQ(looker->dir(), BasicEnemy::DIR_LEFT) << k.what;
        // Both are removed so that the wall cannot hide the hero in the crate's case.
        h->kill();
        between->kill();
    }
}

TEST_F(PerceptionTest, AHeroOutsideTheSquareOfFourHundredIsNotLookedFor) {
    hero(400 + 410);
    EXPECT_FALSE(think(looker).contains(Condition::SEE_ENEMY));
}

TEST_F(PerceptionTest, ACreatureTakesOverTheAlertOfAnAllyItSeesInWholeSecondsLessTheDistanceToTheHero) {
    hero(1000); // 400 px from the ally, 600 from the looker: out of the looker's sight
    TestCreature* ally = creature(600);
    world->elapsedTime = 3.7;
    ally->action();
    // 400 * 0.033 is 13.2, cut to 13, so the ally's alert has strength 987.
    ASSERT_EQ(ally->alertId(), 1000 - 13);
    world->elapsedTime = 4.2;
    const VorCondition c = think(looker);
    EXPECT_TRUE(c.contains(Condition::SEE_ENEMY));
    EXPECT_EQ(looker->dir(), BasicEnemy::DIR_RIGHT) << "towards the ally";
    // The ally's alert was raised at 3.7 and is kept as second 3. A fresh alert at 4.2 would have
    // given 4, so this shows that the time is taken over. The strength falls from 987 by 19 to
    // 968.
    EXPECT_EQ(looker->alertTime(), 3);
    EXPECT_EQ(looker->alertId(), 1000 - 13 - 19) << "less its own distance term to the hero (600 px)";
    ASSERT_FALSE(looker->visionList().empty());
    EXPECT_EQ(looker->visionList().front().object, ally) << "an alerted ally comes first";
}

// The looker has no alert of its own when it thinks, so the ally's 989 wins over the hero in plain
// sight, and the looker's own 150 px take off another 4, leaving 985. The second creature has
// raised its own alert to 999 before it thinks; that is above 989, so it keeps it unchanged and
// faces the hero.
TEST_F(PerceptionTest, WithTheHeroAndAnAlertedAllyInSightItFollowsTheAllyUnlessItsOwnAlertIsStronger) {
    hero(250);
    TestCreature* ally = creature(600);
    ally->action(); // 350 px from the hero: 1000 - 11
    think(looker);
    EXPECT_EQ(looker->dir(), BasicEnemy::DIR_RIGHT) << "the ally's alert, not the hero";
    EXPECT_EQ(looker->alertId(), 1000 - 11 - 4);

    TestCreature* near = creature(300);
    near->setDir(BasicEnemy::DIR_RIGHT);
    near->action(); // 50 px: 1000 - 1, above the ally's
    think(near);
    EXPECT_EQ(near->dir(), BasicEnemy::DIR_LEFT) << "it looks at the hero itself";
    EXPECT_EQ(near->alertId(), 1000 - 1);
}

// The alert starts at second 10. At 18.4 it is 8.4 seconds old and still held; at 18.5 it is
// exactly 8.5 and gone, so the limit itself already counts as forgotten.
TEST_F(PerceptionTest, AnAlertIsRememberedForEightAndAHalfSecondsThenForgottenAndThePatrolLimitStaysOff) {
    BoxProp* h = hero(600);
    looker->enableLimit = true;
    world->elapsedTime = 10;
    think(looker);
    ASSERT_TRUE(looker->isAlert());
    EXPECT_FALSE(looker->enableLimit);
    h->setTransform(2000, looker->y, 0); // gone out of sight
    h->setPosition(2000, looker->y);
    world->elapsedTime = 18.4;
    // Read before the think, which lowers it: 1600 * 0.033 is 52.8, so 52 come off.
    const int32_t id = looker->alertId();
    EXPECT_TRUE(think(looker).contains(Condition::SEE_ENEMY));
    EXPECT_EQ(looker->alertId(), id - int32_t(1600 * 0.033)) << "lowered by the distance term to the hero";
    world->elapsedTime = 18.5;
    EXPECT_FALSE(think(looker).contains(Condition::SEE_ENEMY));
    EXPECT_FALSE(looker->isAlert());
    EXPECT_EQ(looker->alertId(), 0);
    looker->enableLimit = true; // nothing turns it off again without an alert
    think(looker);
    EXPECT_TRUE(looker->enableLimit);
}

// The creature faces left, so a negative dx is in front. The conditions are compared as a list, so
// each row also fixes the order in which they are raised. A crate 30 lower can be broken but does
// not block, while the platform and the truck block even at 40.
TEST_F(PerceptionTest, TheSensorTellsWhatLiesInFrontOnly) {
    struct Case {
        const char* what;
        uint32_t kind, group;
        double dx, dy; // from the creature, which walks left
        bool canJump, onGround;
        std::vector<uint32_t> raised;
    };
    using C = Condition;
    const Case cases[] = {
        {"the hero behind", Kind::PLAYER, Kind::GROUP_PLAYER, 20, 0, false, false, {}},
        {"the hero in front", Kind::PLAYER, Kind::GROUP_PLAYER, -20, 0, false, false, {C::CAN_ATTACK, C::OBSTACLE}},
        {"the hero in front, too far", Kind::PLAYER, Kind::GROUP_PLAYER, -70, 0, false, false, {C::OBSTACLE}},
        {"a crate in front", Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, -20, 0, false, false, {C::CAN_BREAK, C::OBSTACLE}},
        {"a crate below the band", Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, -20, 30, false, false, {C::CAN_BREAK}},
        {"an ally in front", Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, -20, 0, false, false, {C::OBSTACLE}},
        {"an ally in front, jumping allowed, on ground", Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, -20, 0, true, true,
         {C::OBSTACLE, C::CAN_JUMP}},
        {"an ally in front, jumping allowed, in the air", Kind::ENEMY_ZOMBIE, Kind::GROUP_ZOMBIE, -20, 0, true, false,
         {C::OBSTACLE}},
        {"a pull-out platform low in front", Kind::VPULLOUT_PLATFORM, Kind::GROUP_UNKNOWN, -20, 40, false, false,
         {C::OBSTACLE}},
        {"the truck low in front", Kind::TRUCK, Kind::GROUP_BREAKABLE, -20, 40, false, false,
         {C::CAN_BREAK, C::OBSTACLE}},
    };
    for (const Case& k : cases) {
        BoxProp* p = prop(k.kind, k.group, looker->x + k.dx, looker->y + k.dy, 4, 4);
        looker->setDir(BasicEnemy::DIR_LEFT);
        looker->canJump = k.canJump;
        // The wheel's contact count is what tells ground from air here, and jumping needs it as
        // well as canJump.
        looker->wheel->numContacts = k.onGround ? 1 : 0;
        // Cleared so that a row which expects no target cannot find the killed prop of the row
        // before.
        looker->targetToAttack = nullptr;
        VorContact touch;
        touch.collider = p;
        touch.collidee = looker;
        looker->addSensorContact(touch);
        looker->addSensorContact(touch); // heard at every step: kept once
        ASSERT_EQ(looker->senseObjects().size(), 1u) << k.what;
        looker->brain->conditions.clear();
        // Called directly, without vision, so only the sensor's conditions are in the list.
        looker->sense();
        std::vector<uint32_t> raised;
        for (int64_t code : looker->brain->conditions.list)
            raised.push_back(uint32_t(code));
        EXPECT_EQ(raised, k.raised) << k.what;
        // A target is expected just when the row's first condition is an attack or a break. This
        // relies on the rows listing those first, and on the empty test coming before raised[0].
        const bool target = !k.raised.empty() && (k.raised[0] == C::CAN_ATTACK || k.raised[0] == C::CAN_BREAK);
        EXPECT_EQ(looker->targetToAttack, target ? p : nullptr) << k.what;
        think(looker); // empties the sensed list
        EXPECT_TRUE(looker->senseObjects().empty());
        p->kill();
    }
}

TEST_F(PerceptionTest, WithNothingSensedAWalkerReportsWalkAndStandAndWithSomethingOnlyWalk) {
    VorCondition c = think(looker);
    EXPECT_TRUE(c.contains(Condition::WALK));
    EXPECT_TRUE(c.contains(Condition::STAND));
    BoxProp* p = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, looker->x + 20, looker->y, 4, 4); // behind
    VorContact touch;
    // The looker is the collider here and the collidee in the test above; the sensor takes the
    // other body in either role.
    touch.collider = looker;
    touch.collidee = p;
    looker->addSensorContact(touch);
    c = think(looker);
    EXPECT_TRUE(c.contains(Condition::WALK));
    // A crate behind raises no obstacle, yet its mere presence in the sensed list takes STAND
    // away.
    EXPECT_FALSE(c.contains(Condition::STAND));
}

// The rows sit close to the steps: 30 gives 0.99 and so 0, 31 gives 1.023 and so 1, and 600 gives
// 19.8 and so 19. A null object gets 1000 instead of being measured.
TEST_F(PerceptionTest, TheDistanceTermIsTheFlooredDistanceTimesPointZeroThreeThree) {
    struct Row {
        double dx;
        int32_t term;
    };
    for (const Row& r : {Row{0, 0}, Row{30, 0}, Row{31, 1}, Row{300, 9}, Row{600, 19}}) {
        BoxProp* p = prop(Kind::PLAYER, Kind::GROUP_PLAYER, looker->x + r.dx, looker->y, 2, 2);
        EXPECT_EQ(looker->distanceToObject(p), r.term) << r.dx;
        p->kill();
    }
    EXPECT_EQ(looker->distanceToObject(nullptr), 1000);
}

} // namespace
