/*
 * Forwards each request to the make function of the matching enemy class and returns the result as
 * a BasicEnemy, so callers need no concrete enemy headers. The factory holds no state; the methods
 * that do more than forward translate a signed variety or set extra fields on the finished
 * creature.
 */
#include "game/objects/CreatureFactory.h"

#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobotShooter.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"

CreatureFactory* CreatureFactory::instance() {
    static CreatureFactory factory;
    return &factory;
}

BasicEnemy* CreatureFactory::makeZombie(double x, double y, int32_t scaleX, bool helmet) {
    return EnemyZombie::make(x, y, scaleX, helmet);
}

BasicEnemy* CreatureFactory::makeZombieBomb(double x, double y, int32_t scaleX) {
    return EnemyZombieBomb::make(x, y, scaleX);
}

BasicEnemy* CreatureFactory::makeHulk(double x, double y, int32_t scaleX) {
    return EnemyHulk::make(x, y, scaleX);
}

BasicEnemy* CreatureFactory::makeMutant(double x, double y, int32_t scaleX) {
    return EnemyMutant::make(x, y, scaleX);
}

BasicEnemy* CreatureFactory::makeSkeleton(int32_t variety, double x, double y, int32_t scaleX) {
    // Negatives are caught before the cast, since -1 as a uint32_t would become 4294967295. Zero
    // and above pass through unchanged.
    return EnemySkeleton::make(variety < 0 ? EnemySkeleton::BASIC : uint32_t(variety), x, y, scaleX);
}

BasicEnemy* CreatureFactory::makeRobot(int32_t variety, double x, double y, int32_t scaleX) {
    // Any variety other than ROBOT_PICK yields the spade robot, unknown values included.
    return EnemyRobot::make(variety == ROBOT_PICK ? EnemyRobot::PICK : EnemyRobot::SPADE, x, y, scaleX);
}

BasicEnemy* CreatureFactory::makeRobotShooter(double x, double y, int32_t scaleX) {
    return EnemyRobotShooter::make(x, y, scaleX);
}

BasicEnemy* CreatureFactory::makeEvilProfessor(double x, double y, int32_t scaleX, const std::string& alias,
                                               bool allowAttack, const std::string& targetAlias) {
    EnemyEvilProfessor* p = EnemyEvilProfessor::make(x, y, scaleX);
    // These three are assigned after make has returned, so code running inside make cannot depend
    // on them.
    p->setAlias(alias);
    p->allowAttack = allowAttack;
    p->targetAlias = targetAlias;
    return p;
}
