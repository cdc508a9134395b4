#pragma once
// The gun robot: patrols while it stands on ground, and whenever it sees a hostile it stands
// and fires slow robot rockets at it, one per pass of its fire animation (at frame FIRE_FRAME)
// for as long as it keeps seeing it (RobotShooterAI, RobotShooterAttack). Something hostile
// or breakable right in front of it, at its height, stops the rockets: it clubs it with its
// gun instead. Blasts hurt it half as much as other robots; its rocket's blast spares
// nobody, itself included. Killed, it falls apart into the robot ragdoll in the gun colour,
// without a tool.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicRobot.h"

#include <cstdint>
#include <string>

class EnemyRobotShooter : public BasicRobot {
public:
    // The launch point from the centre (x mirrored by the facing), the frame of the fire
    // animation that launches, the muzzle effect's angles, the lift of the aim (degrees) and
    // the launch impulse.
    static constexpr double MUZZLE_X = -34;
    static constexpr double MUZZLE_Y = -4;
    static constexpr int32_t FIRE_FRAME = 19;
    static constexpr double SHOT_ANGLE_LEFT = 190;
    static constexpr double SHOT_ANGLE_RIGHT = 350;
    static constexpr double LIFT = 25;
    static constexpr double LAUNCH = 10;
    static constexpr double BLAST_FACTOR_OF_GUN = 0.5;

    EnemyRobotShooter();
    ~EnemyRobotShooter() override;

    static EnemyRobotShooter* make(double x, double y, int32_t dir = 1);
    static std::string getStat();

    void create() override;
    void makeDeadBody() override;
    // The bullet's damage; a lethal one records the bullet's present velocity as the hit.
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // The base's look, but a hostile seen gives CAN_FIRE too and becomes the target.
    void vision() override;
    // CAN_BREAK (and the target) for a breakable or hostile object in reach in front,
    // OBSTACLE for one at its height; never CAN_ATTACK, CAN_JUMP or the odd obstacles.
    void sense() override;
    // Vision, sense when anything touched the sensor, WALK and STAND only with ground under
    // the wheel since the last update.
    void getConditions() override;
    // One robot rocket from the launch point toward the target, aimed LIFT degrees above it.
    void fireRocket();

protected:
    // The wheel's ground counters cleared after the brain.
    void updateCharacter() override;
};
