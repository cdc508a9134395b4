#include "game/invisible/SpawnKinds.h"

std::vector<SpawnKinds::Row>& SpawnKinds::rows() {
    // Skeletons stand 10 pixels lower than the others.
    static std::vector<Row> table = {
        {"zombieBomb", "EnemyZombieBomb", 0, nullptr},
        {"zombieArmor", "EnemyZombie with helmet", 0, nullptr},
        {"zombieHulk", "EnemyHulk", 0, nullptr},
        {"spider", "EnemySpider", 0, nullptr},
        {"spiderShooter", "EnemySpiderShooter", 0, nullptr},
        {"spiderMini", "EnemySpiderMini", 0, nullptr},
        {"robotSpade", "EnemyRobot SPADE", 0, nullptr},
        {"robotPick", "EnemyRobot PICK", 0, nullptr},
        {"robotGun", "EnemyRobotShooter", 0, nullptr},
        {"skeletonBasic", "EnemySkeleton BASIC", 10, nullptr},
        {"skeletonHelmet", "EnemySkeleton HELMET", 10, nullptr},
        {"skeletonSheild", "EnemySkeleton SHEILD", 10, nullptr},
        {"skeletonArmored", "EnemySkeleton ARMORED", 10, nullptr},
        {"mutant", "EnemyMutant", 0, nullptr},
        {"", "EnemyZombie", 0, nullptr},
    };
    return table;
}

SpawnKinds::Row& SpawnKinds::find(const std::string& word) {
    std::vector<Row>& all = rows();
    for (Row& r : all)
        if (!r.word.empty() && r.word == word) return r;
    return all.back();
}
