/*
 * Maps a layout's kind word to the function that makes that creature. The helpers adapt each
 * class's make() to the one Maker signature, rows() holds them in a table built at the first call,
 * and find() picks a row by its word. The table is shared and changeable, so an edit through a
 * returned reference shows in later lookups.
 */
#include "game/invisible/SpawnKinds.h"

#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobotShooter.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/EnemySpiderMini.h"
#include "game/objects/EnemySpiderShooter.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"

namespace {
// The helmet choice is fixed when the row is built, so one class fills two rows, zombieArmor and
// the fallback, while the caller passes just place and direction.
SpawnKinds::Maker zombie(bool helmet) {
    return [helmet](double x, double y, int32_t dir) -> BasicEnemy* { return EnemyZombie::make(x, y, dir, helmet); };
}
// The variety is captured by value, and each skeleton row calls this with its own.
SpawnKinds::Maker skeleton(uint32_t variety) {
    return [variety](double x, double y, int32_t dir) -> BasicEnemy* {
        return EnemySkeleton::make(variety, x, y, dir);
    };
}
BasicEnemy* zombieBomb(double x, double y, int32_t dir) {
    return EnemyZombieBomb::make(x, y, dir);
}
BasicEnemy* hulk(double x, double y, int32_t dir) {
    return EnemyHulk::make(x, y, dir);
}
BasicEnemy* spider(double x, double y, int32_t dir) {
    return EnemySpider::make(x, y, dir);
}
BasicEnemy* spiderShooter(double x, double y, int32_t dir) {
    return EnemySpiderShooter::make(x, y, dir);
}
BasicEnemy* spiderMini(double x, double y, int32_t dir) {
    return EnemySpiderMini::make(x, y, dir);
}
BasicEnemy* mutant(double x, double y, int32_t dir) {
    return EnemyMutant::make(x, y, dir);
}
SpawnKinds::Maker robot(uint32_t variety) {
    return [variety](double x, double y, int32_t dir) -> BasicEnemy* { return EnemyRobot::make(variety, x, y, dir); };
}
BasicEnemy* robotShooter(double x, double y, int32_t dir) {
    return EnemyRobotShooter::make(x, y, dir);
}
} // namespace

// The last place in the table has a meaning: find() returns that row for unknown words, so new
// rows go before it.
std::vector<SpawnKinds::Row>& SpawnKinds::rows() {
    // Skeletons stand 10 pixels lower than the others.
    static std::vector<Row> table = {
        {"zombieBomb", "EnemyZombieBomb", 0, zombieBomb},
        {"zombieArmor", "EnemyZombie with helmet", 0, zombie(true)},
        {"zombieHulk", "EnemyHulk", 0, hulk},
        {"spider", "EnemySpider", 0, spider},
        {"spiderShooter", "EnemySpiderShooter", 0, spiderShooter},
        {"spiderMini", "EnemySpiderMini", 0, spiderMini},
        {"robotSpade", "EnemyRobot SPADE", 0, robot(EnemyRobot::SPADE)},
        {"robotPick", "EnemyRobot PICK", 0, robot(EnemyRobot::PICK)},
        {"robotGun", "EnemyRobotShooter", 0, robotShooter},
        {"skeletonBasic", "EnemySkeleton BASIC", 10, skeleton(EnemySkeleton::BASIC)},
        {"skeletonHelmet", "EnemySkeleton HELMET", 10, skeleton(EnemySkeleton::HELMET)},
        {"skeletonSheild", "EnemySkeleton SHEILD", 10, skeleton(EnemySkeleton::SHEILD)},
        {"skeletonArmored", "EnemySkeleton ARMORED", 10, skeleton(EnemySkeleton::ARMORED)},
        {"mutant", "EnemyMutant", 0, mutant},
        {"", "EnemyZombie", 0, zombie(false)},
    };
    return table;
}

// Compares whole words with case: "spider" does not match "spiderMini", and "Spider" falls to the
// plain zombie. An empty word also ends there, past the loop.
SpawnKinds::Row& SpawnKinds::find(const std::string& word) {
    std::vector<Row>& all = rows();
    for (Row& r : all)
        if (!r.word.empty() && r.word == word) return r;
    return all.back();
}
