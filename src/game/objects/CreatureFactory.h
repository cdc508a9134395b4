#pragma once
// The creatures' factories as the back doors reach them (ICreatureFactory::current, set by
// G::initialize): each makes a created creature at (x, y) facing by the horizontal scale.
#include "game/interfaces/ICreatureFactory.h"

class CreatureFactory : public ICreatureFactory {
public:
    // The one instance of the run.
    static CreatureFactory* instance();

    BasicEnemy* makeZombie(double x, double y, int32_t scaleX, bool helmet = false) override;
    BasicEnemy* makeZombieBomb(double x, double y, int32_t scaleX) override;
    BasicEnemy* makeHulk(double x, double y, int32_t scaleX) override;
    BasicEnemy* makeMutant(double x, double y, int32_t scaleX) override;
    BasicEnemy* makeSkeleton(int32_t variety, double x, double y, int32_t scaleX) override;
    BasicEnemy* makeRobot(int32_t variety, double x, double y, int32_t scaleX) override;
    BasicEnemy* makeRobotShooter(double x, double y, int32_t scaleX) override;
    BasicEnemy* makeEvilProfessor(double x, double y, int32_t scaleX, const std::string& alias, bool allowAttack,
                                  const std::string& targetAlias) override;
};
