#pragma once
// The walking melee robot with a spade (SPADE) or a pick (PICK): patrols, walks toward a
// hostile it sees (or an alerted robot it sees), swings its tool at what is in reach in
// front, breaks crates in its way and turns at other obstacles (RobotAI). Killed, it falls
// apart into the robot ragdoll in its tool's colour; the tool falls loose or, when
// allowDropWeapon holds, in 30 deaths of 101 as a weapon the hero can take; then the robot
// calls the action of its targetAlias ("null" calls nobody).
//
// Pooled in the objects layer by its tag (make); create gives every life allowDropWeapon on
// and no death target, whatever the reused instance did before.
#include "game/objects/BasicRobot.h"

#include <cstdint>
#include <string>

class EnemyRobot : public BasicRobot {
public:
    static constexpr uint32_t SPADE = 0;
    static constexpr uint32_t PICK = 1;
    static constexpr uint32_t GUN = 2; // only the gun robot's ragdoll colour

    EnemyRobot();
    ~EnemyRobot() override;

    // A robot of the variety from the pool (or a new one) facing left (1) or right (-1) at
    // (x, y), created.
    static EnemyRobot* make(uint32_t variety, double x, double y, int32_t dir = 1);
    static std::string getStat();

    bool allowDropWeapon = true;      // the tool may drop as a weapon (create: true)
    std::string targetAlias = "null"; // called when it dies (create: "null")

    void create() override;
    // When dead: the kill, the ragdoll (tool or weapon), loot, streak, sound, statistic, then
    // the death target's action.
    void makeDeadBody() override;
    // The key with the variety digit ("stand0", "attack1").
    void switchAnimation(const std::string& key, bool force = false) override;
    void getConditions() override;
};
