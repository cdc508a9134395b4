/*
 * Pins the numeric constants of Kind to the numbers written out in this test. A single table,
 * built on first use by kinds(), pairs each constant with its literal value; one test compares the
 * two columns, and another groups the rows by number to find constants that coincide. The faction
 * group constants have a small table of their own, because their numbers overlap those of the
 * kinds.
 */
#include "game/core/Kind.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes the identifier once and uses it both as text and as the Kind member, so the name in a
// failure message cannot drift from the constant under test. K(ROPE, 404) becomes { "ROPE",
// Kind::ROPE, 404 }, and a name Kind does not declare fails to compile.
#define K(name, value)                                                                                       \
    { #name, Kind::name, value }

// The code and value fields are kept apart on purpose: the first follows the header, the second is
// typed in by hand, so renumbering a constant shows up as a difference.
struct Row {
    const char* name;
    uint32_t code; // the constant as the code has it
    uint32_t value;
};

// Every kind with the value the game's tables give it.
const std::vector<Row>& kinds() {
    // Built on the first call and shared by reference afterwards. Row order matters where two
    // constants have one number: the names are later collected in this order and compared as
    // ordered lists.
    static const std::vector<Row> rows = {
        K(NONE, 0),
        K(PLAYER, 1),
        K(PLAYER_CAR_PART, 2),
        K(PLAYER_PART, 3),
        K(SOFT_WHEEL, 4),
        K(SHADOW, 91),
        K(GROUND, 100),
        K(WIRE_CONNECTION, 101),
        K(ROCK, 102),
        K(ROCK_PART, 103),
        K(TRANSPORTER, 104),
        K(WALL, 105),
        K(SHOP_TERMINAL, 110),
        K(SHOP_STORAGE, 111),
        K(SHOP_STORAGE_DOOR, 112),
        K(PLAYER_WHEEL, 200),
        K(ENEMY_WHEEL, 201),
        K(SPIDER_WHEEL, 202),
        K(ROBOT_WHEEL, 203),
        K(BIOBOT_WHEEL, 204),
        K(FINA_WHEEL, 205),
        K(NPC_WHEEL, 206),
        K(BOX_BIG, 300),
        K(BOX_SMALL, 301),
        K(BARREL, 302),
        K(WOOD, 303),
        K(BRIDGE, 304),
        K(CORPSE, 305),
        K(CHEST, 306),
        K(GEAR, 307),
        K(CART, 308),
        K(BAG, 309),
        K(LOCKER, 310),
        K(DOOR_DOUBLE, 361),
        K(DOOR_UP, 362),
        K(DOOR_DOWN, 363),
        K(DOOR_PART, 364),
        K(BOX_BIG_PART, 400),
        K(BOX_SMALL_PART, 401),
        K(BARREL_PART, 402),
        K(WOOD_PART, 403),
        K(ROPE, 404),
        K(ZOMBIE_BOMB, 405),
        K(CART_PART, 406),
        K(ENEMY_ZOMBIE, 500),
        K(ENEMY_ZOMBIE_HELMET, 501),
        K(ENEMY_ZOMBIE_PART, 502),
        K(ENEMY_ZOMBIE_BOMB, 503),
        K(ENEMY_ZOMBIE_BOMB_PART, 504),
        K(ENEMY_SPIDER, 505),
        K(ENEMY_SPIDER_PART, 506),
        K(ENEMY_SKELETON, 510),
        K(ENEMY_SKELETON_HELMET, 511),
        K(ENEMY_SKELETON_SHEILD, 512),
        K(ENEMY_SKELETON_PART, 513),
        K(ENEMY_SPIDER_SHOOTER, 514),
        K(ENEMY_SPIDER_MINI, 515),
        K(ENEMY_ROBOT, 516),
        K(ENEMY_ROBOT_SHOOTER, 517),
        K(ENEMY_ROBOT_PART, 518),
        K(ENEMY_MUTANT, 519),
        K(ENEMY_MUTANT_PART, 520),
        K(ENEMY_BIOBOT, 521),
        K(ENEMY_BIOBOT_PART, 522),
        K(ENEMY_MINNER, 529),
        K(ENEMY_PROFESSOR, 530),
        K(ENEMY_SPIDER_BOSS, 531),
        K(ENEMY_SPIDER_BOSS_HEAD, 532),
        K(ENEMY_SPIDER_BOSS_PART, 533),
        K(ENEMY_WOLF_BOSS, 534),
        K(ENEMY_WOLF_BOSS_HEAD, 535),
        K(ENEMY_WOLF_BOSS_PART, 536),
        K(ENEMY_ROBOBOT_BOSS, 537),
        K(EMEMY_ROBOBOT_BOSS_PART, 538),
        K(ENEMY_ROBOBOT_BOSS_WHEEL, 539),
        K(ENEMY_ZOMBIE_TRIGGER, 540),
        K(ENEMY_ROBOT_TRIGGER, 541),
        K(ENEMY_SKELETON_TRIGGER, 542),
        K(ENEMY_MUTANT_TRIGGER, 543),
        K(ENEMY_BIOBOT_TRIGGER, 544),
        K(ENEMY_PROFESSOR_TRIGGER, 545),
        K(ENEMY_BARNACLE, 546),
        K(ENEMY_BARNACLE_TONGUE, 547),
        K(ENEMY_BARNACLE_PART, 548),
        K(CAR, 550),
        K(CAR_AXLE, 551),
        K(CAR_PART, 552),
        K(TRANSPORT_WHEEL, 552),
        K(ENEMY_DRIVER, 553),
        K(TRUCK, 554),
        K(TRUCK_PART, 555),
        K(TROLLEY, 556),
        K(TROLLEY_PART, 557),
        K(TRAILER, 558),
        K(TRAILER_PART, 559),
        K(DRILLING_RIG, 560),
        K(DRILLING_RIG_PART, 561),
        K(PART_OF, 570),
        K(SPACE_SHIP, 571),
        K(SPACE_SHIP_DOOR, 572),
        K(STATIC_OBJECT, 604),
        K(STATIC_LIGHT, 605),
        K(STATIC_FOG, 606),
        K(STATIC_FOG_OF_WAR, 607),
        K(STATIC_EFFECT, 650),
        K(STATIC_FIRE, 651),
        K(STATIC_INSECTS, 652),
        K(BULLET, 700),
        K(BULLET_ROCKET, 702),
        K(BUTTON, 800),
        K(BUTTON_KEY, 801),
        K(VELEVATOR, 803),
        K(VELEVATOR_PART, 804),
        K(HELEVATOR, 805),
        K(HELEVATOR_PART, 806),
        K(VPULLOUT_PLATFORM, 900),
        K(OPENING_PLATFORM, 950),
        K(BACK_DOOR, 951),
        K(FLASHER, 952),
        K(TIME_MACHINE, 953),
        K(TIME_MACHINE_CARGO, 954),
        K(TIME_MACHINE_PART, 955),
        K(ACTION_MARKER, 960),
        K(WORK_MARKER, 961),
        K(COIN, 1010),
        K(AMMO, 1011),
        K(WEAPON, 1012),
        K(COLOR_KEY, 1013),
        K(STUFF, 1014),
        K(CAMERA_ANCHOR, 1500),
        K(TUTORIAL, 1501),
        K(ENEMY_FINA, 5000),
        K(ENEMY_FINA_PART, 5001),
        K(ENEMY_FINA_TRIGGER, 5001),
        K(BASIC_NPC, 5002),
        K(ENEMY_HULK, 5055),
        K(ENEMY_HULK_PART, 5056),
        K(ENEMY_PROFESSOR_EVIL, 5311),
        K(ENEMY_PROFESSOR_EVIL_PART, 5312),
        K(ENEMY_ROBOBOT_BOSS_HEAD, 5371),
    };
    return rows;
}

TEST(KindTest, EveryKindHasItsValue) {
    // The row count is fixed so that a row dropped by accident is noticed. Adding a kind means
    // adding its row and raising this number together.
    EXPECT_EQ(kinds().size(), 140u);
    // EXPECT lets the loop go on after a mismatch, so one run lists all the constants that moved,
    // each by name.
    for (const Row& r : kinds())
        EXPECT_EQ(r.code, r.value) << r.name;
}

TEST(KindTest, OnlyTheTwoKnownPairsShareAValue) {
    // Grouped by the constant's real number, not by the expected column, so a clash is found even
    // if the table is wrong in the same place.
    std::map<uint32_t, std::vector<std::string>> byValue;
    for (const Row& r : kinds())
        byValue[r.code].push_back(r.name);
    // Keeps the numbers that have more than one name. 552 collects CAR_PART and then
    // TRANSPORT_WHEEL and is kept; 550 has just CAR and is left out.
    std::map<uint32_t, std::vector<std::string>> shared;
    for (auto& [value, names] : byValue)
        if (names.size() > 1) shared[value] = names;
    // Names stand in table order within each list; swapping the two 552 rows in the table would
    // break the comparison.
    const std::map<uint32_t, std::vector<std::string>> expected = {
        {552, {"CAR_PART", "TRANSPORT_WHEEL"}},
        {5001, {"ENEMY_FINA_PART", "ENEMY_FINA_TRIGGER"}},
    };
    // Comparing whole maps fails on a new clash, on a third name for 552 or 5001, and also when
    // one of the two known pairs is split apart.
    EXPECT_EQ(shared, expected);
    // 666 marks a rocket fired by the hero and must never be a kind.
    EXPECT_FALSE(byValue.count(666));
}

TEST(KindTest, FactionGroupsAreTheirOwnScale) {
    // Groups count from 0 to 15 and so reuse numbers of kinds: GROUP_SPIDER and SOFT_WHEEL are
    // both 4. A group must not be compared with a kind, nor these rows merged into the table
    // above.
    const std::pair<uint32_t, uint32_t> groups[] = {
        {Kind::GROUP_UNKNOWN, 0},   {Kind::GROUP_PLAYER, 1},    {Kind::GROUP_ZOMBIE, 2},
        {Kind::GROUP_BREAKABLE, 3}, {Kind::GROUP_SPIDER, 4},    {Kind::GROUP_ENEMY_PART, 5},
        {Kind::GROUP_PROFESSOR, 6}, {Kind::GROUP_ROBOT, 7},     {Kind::GROUP_WOLF, 8},
        {Kind::GROUP_SKELETON, 9},  {Kind::GROUP_MUTANT, 10},   {Kind::GROUP_MINNER, 11},
        {Kind::GROUP_ROBOBOT, 12},  {Kind::GROUP_BARNACLE, 13}, {Kind::GROUP_BIOBOT, 14},
        {Kind::GROUP_CAR, 15},
    };
    for (auto& [code, value] : groups)
        EXPECT_EQ(code, value);
}

} // namespace
