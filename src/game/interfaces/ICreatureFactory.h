#pragma once
// The creature factories that a back door lets its enemies out through: each makes a
// created character standing at (x, y) and facing by the horizontal scale (1 faces left,
// -1 right). The creatures' subsystem sets `current` to its own factories; while none is set
// a back door releases nobody.
#include <cstdint>
#include <string>

class BasicEnemy;

class ICreatureFactory {
public:
    // Varieties of the skeletons and the robots.
    static constexpr int32_t SKELETON_BASIC = 0;
    static constexpr int32_t SKELETON_SHEILD = 1;
    static constexpr int32_t SKELETON_HELMET = 2;
    static constexpr int32_t SKELETON_ARMORED = 3;
    static constexpr int32_t ROBOT_SPADE = 0;
    static constexpr int32_t ROBOT_PICK = 1;

    virtual ~ICreatureFactory() = default;

    virtual BasicEnemy* makeZombie(double x, double y, int32_t scaleX, bool helmet = false) = 0;
    virtual BasicEnemy* makeZombieBomb(double x, double y, int32_t scaleX) = 0;
    virtual BasicEnemy* makeHulk(double x, double y, int32_t scaleX) = 0;
    virtual BasicEnemy* makeMutant(double x, double y, int32_t scaleX) = 0;
    virtual BasicEnemy* makeSkeleton(int32_t variety, double x, double y, int32_t scaleX) = 0;
    virtual BasicEnemy* makeRobot(int32_t variety, double x, double y, int32_t scaleX) = 0;
    virtual BasicEnemy* makeRobotShooter(double x, double y, int32_t scaleX) = 0;
    // The armed professor, given its alias, whether it may attack and the alias it calls.
    virtual BasicEnemy* makeEvilProfessor(double x, double y, int32_t scaleX, const std::string& alias,
                                          bool allowAttack, const std::string& targetAlias) = 0;

    // The factories in use (not owned); none until the creatures' subsystem sets them.
    static inline ICreatureFactory* current = nullptr;
};
