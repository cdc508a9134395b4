/*
 * Checks the enemy table in two halves: the fighting values and coins of each kind, and the groups
 * that each group attacks. The first half passes a bare Target through EnemySettings::apply, which
 * needs no physics or world. The second half reads the lists from enemiesFor, where a null pointer
 * means that the group attacks nobody. Coins are drawn at random, so they are tested as ranges,
 * while the other values are tested exactly.
 */
#include "game/core/EnemySettings.h"
#include "game/core/Kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The fields a physics-backed object takes from the table.
struct Target {
    // Carries the kind into apply, which receives no other hint of what the object is.
    int32_t tag = 0;
    // The expected values are zero or more, so a field that apply left alone would still hold -1
    // and fail the comparison.
    double damage = -1, health = -1, armor = -1, power = -1;
    int32_t cost = -1;
};

// Runs the table on a fresh Target, so nothing carries over from one case to the next.
Target applied(uint32_t kind, uint32_t variety = 0) {
    Target t;
    t.tag = int32_t(kind);
    EnemySettings::apply(t, variety);
    return t;
}

// One direction only: whether group has other in its list. A group without a list gives false,
// which lets callers ask about any number without checking for null first.
bool attacks(uint32_t group, uint32_t other) {
    const auto* list = EnemySettings::enemiesFor(group);
    return list && std::find(list->begin(), list->end(), other) != list->end();
}

TEST(EnemySettingsTest, RowsOfEveryKind) {
    struct Case {
        // The variety picks between rows for robots: ROBOT_SPADE expects health 1.4 and ROBOT_PICK
        // 1.9, both under the same kind.
        uint32_t kind, variety;
        double damage, health, armor, power;
        // Both ends are allowed values. Equal ends, as in the cases with 0 and 0, demand exactly
        // that cost.
        int32_t coinsFrom, coinsTo;
    };
    const Case cases[] = {
        {Kind::ENEMY_ZOMBIE, 0, 0.3, 1, 1, 0, 11, 16},
        {Kind::ENEMY_ZOMBIE_BOMB, 0, 2, 0.7, 0, 2, 11, 16},
        {Kind::ENEMY_SPIDER_SHOOTER, 0, 0.6, 1.2, 0, 0.6, 28, 33},
        {Kind::ENEMY_SPIDER_MINI, 0, 0.2, 0.5, 0, 0, 2, 6},
        {Kind::ENEMY_SPIDER_BOSS, 0, 0.4, 25, 0, 0, 349, 384},
        {Kind::ENEMY_SKELETON, 0, 0.7, 1.2, 0.6, 0, 34, 39},
        {Kind::ENEMY_ROBOT, EnemySettings::ROBOT_SPADE, 0.4, 1.4, 0, 0, 28, 33},
        {Kind::ENEMY_ROBOT, EnemySettings::ROBOT_PICK, 0.5, 1.9, 0, 0, 32, 37},
        {Kind::ENEMY_ROBOT_SHOOTER, 0, 1.4, 2, 0, 1, 35, 40},
        {Kind::ENEMY_WOLF_BOSS, 0, 1.4, 40, 0, 0, 356, 371},
        {Kind::ENEMY_ROBOBOT_BOSS, 0, 2, 80, 0, 0, 564, 569},
        {Kind::ENEMY_HULK, 0, 2, 6, 0, 0, 52, 57},
        {Kind::ENEMY_BARNACLE, 0, 0.3, 3, 0, 0, 45, 60},
        {Kind::ENEMY_FINA, 0, 0.45, 6, 0, 0, 65, 70},
        {Kind::ENEMY_SPIDER, 0, 0.3, 1.2, 0, 0, 23, 28},
        {Kind::ENEMY_MUTANT, 0, 0.45, 1.5, 0, 0, 65, 70},
        {Kind::ENEMY_BIOBOT, 0, 0.45, 2, 0, 0, 65, 70},
        {Kind::ENEMY_PROFESSOR_EVIL, 0, 0.3, 15, 0, 0, 145, 150},
        // A robot of another variety, and kinds without a row, keep the defaults.
        {Kind::ENEMY_ROBOT, 2, 0.3, 1, 0, 0, 0, 0},
        {Kind::BOX_BIG, 0, 0.3, 1, 0, 0, 0, 0},
        {Kind::BASIC_NPC, 0, 0.3, 1, 0, 0, 0, 0},
        {Kind::ENEMY_PROFESSOR, 0, 0.3, 1, 0, 0, 0, 0},
        {Kind::ENEMY_ZOMBIE_PART, 0, 0.3, 1, 0, 0, 0, 0},
    };
    // Each message names kind and variety, since the robot rows share a kind and could not be told
    // apart by it alone.
    for (const Case& c : cases) {
        Target t = applied(c.kind, c.variety);
        EXPECT_DOUBLE_EQ(t.damage, c.damage) << c.kind << "/" << c.variety;
        EXPECT_DOUBLE_EQ(t.health, c.health) << c.kind << "/" << c.variety;
        EXPECT_DOUBLE_EQ(t.armor, c.armor) << c.kind << "/" << c.variety;
        EXPECT_DOUBLE_EQ(t.power, c.power) << c.kind << "/" << c.variety;
        // A single draw can only be checked against the limits; that every value in between turns
        // up is tested separately with many draws.
        EXPECT_GE(t.cost, c.coinsFrom) << c.kind << "/" << c.variety;
        EXPECT_LE(t.cost, c.coinsTo) << c.kind << "/" << c.variety;
    }
}

// These are the same numbers that the rows above expect for variety 0, so a stray variety on
// another kind must not send it to the defaults.
TEST(EnemySettingsTest, TheVarietyOnlyMattersForRobots) {
    EXPECT_DOUBLE_EQ(applied(Kind::ENEMY_ZOMBIE, 1).health, 1);
    EXPECT_DOUBLE_EQ(applied(Kind::ENEMY_ZOMBIE, 7).armor, 1);
    EXPECT_DOUBLE_EQ(applied(Kind::ENEMY_MUTANT, 3).damage, 0.45);
}

// Coins are the base plus a whole number drawn from the range, both ends included.
TEST(EnemySettingsTest, CoinValuesCoverTheWholeRangeAndNothingElse) {
    struct Case {
        uint32_t kind;
        int32_t from, to;
    };
    const Case cases[] = {
        {Kind::ENEMY_SPIDER_MINI, 2, 6},
        {Kind::ENEMY_ZOMBIE, 11, 16},
        {Kind::ENEMY_SPIDER_BOSS, 349, 384},
        {Kind::ENEMY_WOLF_BOSS, 356, 371},
    };
    // The widest range, 349 to 384, has 36 values. With even draws the chance that 4000 of them
    // miss a given value is (35/36)^4000, about e^-113, so the test does not fail by bad luck in
    // practice.
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 4000; ++i)
            seen.insert(EnemySettings::settingsFor(int32_t(c.kind)).cost);
        // A std::set is sorted, so its first and last elements are the smallest and largest cost
        // drawn.
        EXPECT_EQ(*seen.begin(), c.from) << c.kind;
        EXPECT_EQ(*seen.rbegin(), c.to) << c.kind;
        // The two ends alone would not reveal a gap. For 2 to 6 the set must hold 6 - 2 + 1 = 5
        // different costs, so each whole number between them was drawn.
        EXPECT_EQ(seen.size(), size_t(c.to - c.from + 1)) << c.kind;
    }
}

// Hostility need not be mutual: a zombie does not attack the barnacle, yet the barnacle's list in
// the full table below names the zombie. Changing one list therefore says nothing about the other.
TEST(EnemySettingsTest, HostileGroups) {
    EXPECT_TRUE(attacks(Kind::GROUP_PLAYER, Kind::GROUP_ROBOT));
    EXPECT_TRUE(attacks(Kind::GROUP_PLAYER, Kind::GROUP_ROBOBOT));
    EXPECT_TRUE(attacks(Kind::GROUP_PLAYER, Kind::GROUP_PROFESSOR));
    EXPECT_FALSE(attacks(Kind::GROUP_PLAYER, Kind::GROUP_CAR));
    EXPECT_TRUE(attacks(Kind::GROUP_ZOMBIE, Kind::GROUP_CAR));
    EXPECT_FALSE(attacks(Kind::GROUP_ZOMBIE, Kind::GROUP_BARNACLE));
    EXPECT_TRUE(attacks(Kind::GROUP_MUTANT, Kind::GROUP_BARNACLE));
    EXPECT_FALSE(attacks(Kind::GROUP_BARNACLE, Kind::GROUP_CAR));
    EXPECT_TRUE(attacks(Kind::GROUP_BIOBOT, Kind::GROUP_CAR));
    // The pointer is used without a null check, which relies on both groups having a list.
    EXPECT_EQ(EnemySettings::enemiesFor(Kind::GROUP_PLAYER)->size(), 10u);
    EXPECT_EQ(EnemySettings::enemiesFor(Kind::GROUP_BIOBOT)->size(), 9u);
}

TEST(EnemySettingsTest, EveryGroupsHostileGroups) {
    using K = Kind;
    // The right-hand sides are sets, so the order in which groups are written here does not
    // matter. A new hostile group has to be added to the row of every group that is to attack it.
    const std::pair<uint32_t, std::set<uint32_t>> table[] = {
        {K::GROUP_PLAYER,
         {K::GROUP_ZOMBIE, K::GROUP_SPIDER, K::GROUP_PROFESSOR, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON,
          K::GROUP_MUTANT, K::GROUP_ROBOBOT, K::GROUP_BIOBOT, K::GROUP_BARNACLE}},
        {K::GROUP_ZOMBIE,
         {K::GROUP_PLAYER, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_MUTANT,
          K::GROUP_BIOBOT, K::GROUP_CAR}},
        {K::GROUP_SPIDER,
         {K::GROUP_PLAYER, K::GROUP_ZOMBIE, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_MUTANT,
          K::GROUP_BIOBOT, K::GROUP_CAR}},
        {K::GROUP_ROBOT,
         {K::GROUP_PLAYER, K::GROUP_ZOMBIE, K::GROUP_SPIDER, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_MUTANT,
          K::GROUP_BIOBOT, K::GROUP_CAR}},
        {K::GROUP_WOLF,
         {K::GROUP_PLAYER, K::GROUP_ZOMBIE, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_SKELETON, K::GROUP_MUTANT,
          K::GROUP_BIOBOT, K::GROUP_CAR}},
        {K::GROUP_SKELETON,
         {K::GROUP_PLAYER, K::GROUP_ZOMBIE, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_MUTANT,
          K::GROUP_BIOBOT, K::GROUP_CAR}},
        {K::GROUP_MUTANT,
         {K::GROUP_PLAYER, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_ZOMBIE,
          K::GROUP_BIOBOT, K::GROUP_CAR, K::GROUP_BARNACLE}},
        {K::GROUP_ROBOBOT,
         {K::GROUP_PLAYER, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_ZOMBIE,
          K::GROUP_BIOBOT, K::GROUP_CAR, K::GROUP_BARNACLE}},
        {K::GROUP_BARNACLE,
         {K::GROUP_PLAYER, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_ZOMBIE,
          K::GROUP_BIOBOT, K::GROUP_MUTANT}},
        {K::GROUP_BIOBOT,
         {K::GROUP_PLAYER, K::GROUP_SPIDER, K::GROUP_ROBOT, K::GROUP_WOLF, K::GROUP_SKELETON, K::GROUP_ZOMBIE,
          K::GROUP_CAR, K::GROUP_MUTANT, K::GROUP_BARNACLE}},
    };
    for (const auto& [group, expected] : table) {
        const auto* list = EnemySettings::enemiesFor(group);
        // ASSERT stops the test here, because the next lines dereference the list.
        ASSERT_NE(list, nullptr) << group;
        EXPECT_EQ(std::set<uint32_t>(list->begin(), list->end()), expected) << group;
        // Turning the list into a set hides repeats. If the zombies' list named the car twice, the
        // set would still equal its 8 expected groups, but the list would have 9 entries.
        EXPECT_EQ(list->size(), expected.size()) << group << " lists a group twice";
    }
}

// Besides groups that have no enemies, this asks for numbers beyond the 0 to 15 range used further
// down. They must give null and not an entry read from past the end of a table.
TEST(EnemySettingsTest, GroupsThatAttackNobody) {
    for (uint32_t group : {Kind::GROUP_UNKNOWN, Kind::GROUP_BREAKABLE, Kind::GROUP_ENEMY_PART,
                           Kind::GROUP_PROFESSOR, Kind::GROUP_MINNER, Kind::GROUP_CAR, 16u, 40u, UINT32_MAX})
        EXPECT_EQ(EnemySettings::enemiesFor(group), nullptr) << group;
}

// Compares addresses and not contents: a list built anew for each call would fail even with equal
// entries.
TEST(EnemySettingsTest, TheSameListEveryCall) {
    EXPECT_EQ(EnemySettings::enemiesFor(Kind::GROUP_SKELETON),
              EnemySettings::enemiesFor(Kind::GROUP_SKELETON));
}

// Nobody attacks its own group; only the hero's group attacks the professor and the robot
// boss; nobody attacks the miner, breakables, ragdoll parts or group 0.
TEST(EnemySettingsTest, WhoIsNeverAttacked) {
    // Groups without a list pass these checks trivially, because attacks gives false for them.
    for (uint32_t group = 0; group < 16; ++group) {
        EXPECT_FALSE(attacks(group, group)) << group;
        for (uint32_t never :
             {Kind::GROUP_MINNER, Kind::GROUP_BREAKABLE, Kind::GROUP_ENEMY_PART, Kind::GROUP_UNKNOWN})
            EXPECT_FALSE(attacks(group, never)) << group << " attacks " << never;
        // The hero's group is left out because it does list both of these, as HostileGroups shows.
        if (group != Kind::GROUP_PLAYER) {
            EXPECT_FALSE(attacks(group, Kind::GROUP_PROFESSOR)) << group;
            EXPECT_FALSE(attacks(group, Kind::GROUP_ROBOBOT)) << group;
        }
    }
}

} // namespace
