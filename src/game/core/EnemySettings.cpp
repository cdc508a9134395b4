/*
 * Answers two lookups from constant data: a character's combat values by kind, and the groups that
 * a faction group attacks. The first scans an array of rows and copies the match into a fresh
 * Values, adding a random part to the coin value. The second indexes a table that is built on
 * first use and then shared by its callers. Both treat a missing entry as a normal case, giving
 * defaults or a null pointer, so callers of the second must check its result.
 */
#include "game/core/EnemySettings.h"

#include "game/core/Kind.h"
#include "vorrel/VorMath.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace {

// One kind's values, in the order in which the ROWS initialisers list them; the three doubles
// before the coin fields and the one after them are easy to swap unnoticed.
struct Row {
    uint32_t kind;
    uint32_t variety; // compared only for ENEMY_ROBOT
    double damage, health, armor;
    int32_t coinBase, coinFrom, coinTo; // base plus a whole number drawn from [from, to]
    double power;
};

// The size must match the number of rows. Too many rows fail to compile, but too few leave
// zero-filled ones at the end, which would match a kind of 0 and give it zero health.
constexpr std::array<Row, 18> ROWS = {{
    {Kind::ENEMY_ZOMBIE, 0, 0.3, 1, 1, 11, 0, 5, 0},
    {Kind::ENEMY_ZOMBIE_BOMB, 0, 2, 0.7, 0, 11, 0, 5, 2},
    {Kind::ENEMY_HULK, 0, 2, 6, 0, 52, 0, 5, 0},
    {Kind::ENEMY_SPIDER, 0, 0.3, 1.2, 0, 23, 0, 5, 0},
    {Kind::ENEMY_SPIDER_SHOOTER, 0, 0.6, 1.2, 0, 28, 0, 5, 0.6},
    {Kind::ENEMY_SPIDER_MINI, 0, 0.2, 0.5, 0, 2, 0, 4, 0},
    {Kind::ENEMY_SPIDER_BOSS, 0, 0.4, 25, 0, 334, 15, 50, 0},
    {Kind::ENEMY_SKELETON, 0, 0.7, 1.2, 0.6, 34, 0, 5, 0},
    {Kind::ENEMY_ROBOT, EnemySettings::ROBOT_SPADE, 0.4, 1.4, 0, 28, 0, 5, 0},
    {Kind::ENEMY_ROBOT, EnemySettings::ROBOT_PICK, 0.5, 1.9, 0, 32, 0, 5, 0},
    {Kind::ENEMY_ROBOT_SHOOTER, 0, 1.4, 2, 0, 35, 0, 5, 1},
    {Kind::ENEMY_WOLF_BOSS, 0, 1.4, 40, 0, 356, 0, 15, 0},
    {Kind::ENEMY_MUTANT, 0, 0.45, 1.5, 0, 65, 0, 5, 0},
    {Kind::ENEMY_BIOBOT, 0, 0.45, 2, 0, 65, 0, 5, 0},
    {Kind::ENEMY_ROBOBOT_BOSS, 0, 2, 80, 0, 564, 0, 5, 0},
    {Kind::ENEMY_PROFESSOR_EVIL, 0, 0.3, 15, 0, 145, 0, 5, 0},
    {Kind::ENEMY_BARNACLE, 0, 0.3, 3, 0, 45, 0, 15, 0},
    {Kind::ENEMY_FINA, 0, 0.45, 6, 0, 65, 0, 5, 0},
}};

// The kind's row; none for a kind without one, whose characters keep the defaults.
const Row* rowFor(int32_t kind, uint32_t variety) {
    for (const Row& row : ROWS) {
        // Both sides are widened because the argument is signed and the row's kind is not: a kind
        // of -1 converted to uint32_t would turn into 4294967295 and could match a row.
        if (int64_t(row.kind) != int64_t(kind)) continue;
        // ENEMY_ROBOT has one row per variety, so the scan goes on past the wrong one. A variety
        // in neither row ends in null.
        if (row.kind == Kind::ENEMY_ROBOT && row.variety != variety) continue;
        return &row;
    }
    return nullptr;
}

using Groups = std::vector<uint32_t>;

} // namespace

EnemySettings::EnemySettings() {
    throw std::runtime_error("EnemySettings is static class.");
}

const std::vector<uint32_t>* EnemySettings::enemiesFor(uint32_t group) {
    // Indexed by faction group 0 to 14; GROUP_CAR (15) lies outside the table.
    static const std::array<std::optional<Groups>, 15> table = [] {
        // Groups that get no list below stay empty optionals and are reported as null. Attacks
        // need not be mutual: the barnacle group lists zombies, but the zombie list has no
        // barnacles. No list holds its own group. Indexing is unchecked, so a group of 15 or more
        // needs a larger array before it can be assigned here.
        std::array<std::optional<Groups>, 15> t;
        t[Kind::GROUP_PLAYER] =
            Groups{Kind::GROUP_ZOMBIE, Kind::GROUP_SPIDER,   Kind::GROUP_PROFESSOR, Kind::GROUP_ROBOT,
                   Kind::GROUP_WOLF,   Kind::GROUP_SKELETON, Kind::GROUP_MUTANT,    Kind::GROUP_ROBOBOT,
                   Kind::GROUP_BIOBOT, Kind::GROUP_BARNACLE};
        t[Kind::GROUP_ZOMBIE] =
            Groups{Kind::GROUP_PLAYER,   Kind::GROUP_SPIDER, Kind::GROUP_ROBOT,  Kind::GROUP_WOLF,
                   Kind::GROUP_SKELETON, Kind::GROUP_MUTANT, Kind::GROUP_BIOBOT, Kind::GROUP_CAR};
        t[Kind::GROUP_SPIDER] =
            Groups{Kind::GROUP_PLAYER,   Kind::GROUP_ZOMBIE, Kind::GROUP_ROBOT,  Kind::GROUP_WOLF,
                   Kind::GROUP_SKELETON, Kind::GROUP_MUTANT, Kind::GROUP_BIOBOT, Kind::GROUP_CAR};
        t[Kind::GROUP_ROBOT] =
            Groups{Kind::GROUP_PLAYER,   Kind::GROUP_ZOMBIE, Kind::GROUP_SPIDER, Kind::GROUP_WOLF,
                   Kind::GROUP_SKELETON, Kind::GROUP_MUTANT, Kind::GROUP_BIOBOT, Kind::GROUP_CAR};
        t[Kind::GROUP_WOLF] =
            Groups{Kind::GROUP_PLAYER,   Kind::GROUP_ZOMBIE, Kind::GROUP_SPIDER, Kind::GROUP_ROBOT,
                   Kind::GROUP_SKELETON, Kind::GROUP_MUTANT, Kind::GROUP_BIOBOT, Kind::GROUP_CAR};
        t[Kind::GROUP_SKELETON] =
            Groups{Kind::GROUP_PLAYER, Kind::GROUP_ZOMBIE, Kind::GROUP_SPIDER, Kind::GROUP_ROBOT,
                   Kind::GROUP_WOLF,   Kind::GROUP_MUTANT, Kind::GROUP_BIOBOT, Kind::GROUP_CAR};
        t[Kind::GROUP_MUTANT] = Groups{Kind::GROUP_PLAYER, Kind::GROUP_SPIDER,   Kind::GROUP_ROBOT,
                                       Kind::GROUP_WOLF,   Kind::GROUP_SKELETON, Kind::GROUP_ZOMBIE,
                                       Kind::GROUP_BIOBOT, Kind::GROUP_CAR,      Kind::GROUP_BARNACLE};
        t[Kind::GROUP_ROBOBOT] = Groups{Kind::GROUP_PLAYER, Kind::GROUP_SPIDER,   Kind::GROUP_ROBOT,
                                        Kind::GROUP_WOLF,   Kind::GROUP_SKELETON, Kind::GROUP_ZOMBIE,
                                        Kind::GROUP_BIOBOT, Kind::GROUP_CAR,      Kind::GROUP_BARNACLE};
        t[Kind::GROUP_BARNACLE] =
            Groups{Kind::GROUP_PLAYER,   Kind::GROUP_SPIDER, Kind::GROUP_ROBOT,  Kind::GROUP_WOLF,
                   Kind::GROUP_SKELETON, Kind::GROUP_ZOMBIE, Kind::GROUP_BIOBOT, Kind::GROUP_MUTANT};
        t[Kind::GROUP_BIOBOT] = Groups{Kind::GROUP_PLAYER, Kind::GROUP_SPIDER,   Kind::GROUP_ROBOT,
                                       Kind::GROUP_WOLF,   Kind::GROUP_SKELETON, Kind::GROUP_ZOMBIE,
                                       Kind::GROUP_CAR,    Kind::GROUP_MUTANT,   Kind::GROUP_BARNACLE};
        return t;
    }();
    // The range check has to come first, since table[group] does no check of its own.
    if (group >= table.size() || !table[group]) return nullptr;
    // Points into the static table, so the caller must not free it.
    return &*table[group];
}

EnemySettings::Values EnemySettings::settingsFor(int32_t kind, uint32_t variety) {
    Values v;
    const Row* row = rowFor(kind, variety);
    // Returns before the draw, so a kind without a row takes no number from the generator and
    // costs 0.
    if (!row) return v;
    v.damage = row->damage;
    v.health = row->health;
    v.armor = row->armor;
    // For ENEMY_SPIDER_BOSS this is 334 plus 15 to 50, so 349 to 384 coins.
    v.cost = row->coinBase + VorMath::randomRangeInt(row->coinFrom, row->coinTo);
    v.power = row->power;
    return v;
}
