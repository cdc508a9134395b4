#pragma once
// The spider shooter: a ranged spider that never bites. Whenever it sees a hostile it lobs
// a toxic rocket at it (SpiderShooterAttack), unless something touching its sensor on the
// target's side blocks the shot; a hostile nearer than RUNAWAY_RANGE metres makes it run
// away first, until an obstacle on its flight side stops it and it turns to shoot. Killed,
// it bursts in a toxic blast that throws everything near it about (the blast's source, the
// ragdoll's body, carries no damage) and falls apart into the spider ragdoll with the gun.
// It shares the spider's body model, foot wheel, update, jump zones and damage hooks.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicSpider.h"

#include <cstdint>
#include <string>

class EnemySpiderShooter : public BasicSpider {
public:
    static constexpr uint32_t COLOR_SHOOTER = 2;
    // Whole metres (distance x 0.033) below which a seen hostile makes it flee.
    static constexpr int32_t RUNAWAY_RANGE = 6;
    // The muzzle from the body's position (for a body facing left), the flash's angles, the
    // lift of the aim above the line to the target (degrees) on each side, the launch push.
    static constexpr double MUZZLE_X = -12;
    static constexpr double MUZZLE_Y = -22;
    static constexpr double SHOT_ANGLE_LEFT = 230;
    static constexpr double SHOT_ANGLE_RIGHT = 310;
    static constexpr double LIFT_LEFT = 30;
    static constexpr double LIFT_RIGHT = 35;
    static constexpr double LAUNCH = 10;
    static constexpr int32_t FIRE_FRAME = 10;
    static constexpr double BLAST_RADIUS = 3; // metres

    EnemySpiderShooter();
    ~EnemySpiderShooter() override;

    static EnemySpiderShooter* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    void create() override;
    // When dead: the kill, the ragdoll with the gun, the blast, its effects, loot, streak.
    void makeDeadBody() override;
    // The base's vision, but a seen hostile always gives SEE_ENEMY and CAN_ATTACK, and
    // RUNAWAY (facing away from it) when nearer than RUNAWAY_RANGE.
    void vision() override;
    // Something in front cancels the shot at a target on that side; at about its height it
    // is an obstacle (jumpable inside a jump zone).
    void sense() override;
    // One toxic rocket from the muzzle, aimed above the line to the target.
    void fireRocket();

protected:
    bool coloured() const override { return false; }
};
