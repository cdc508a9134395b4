#pragma once
// The shooter world with what the robots, the armed professor and the bystanders need: their
// body and ragdoll models from the game's assets, stand-ins of their clips with the art's
// frame counts, their sounds and the weapon pick-up looks.
#include "ShooterFixture.h"

#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobotShooter.h"

#include <utility>
#include <vector>

class RobotTest : public ShooterTest {
public:
    // The robots' clips with the frame counts of the art.
    static const std::vector<std::pair<const char*, uint32_t>>& robotClips() {
        static const std::vector<std::pair<const char*, uint32_t>> clips = {
            {Art::ROBOT_SPADE_STAND, 24}, {Art::ROBOT_SPADE_WALK, 24}, {Art::ROBOT_SPADE_ATTACK, 26},
            {Art::ROBOT_PICK_STAND, 24},  {Art::ROBOT_PICK_WALK, 24},  {Art::ROBOT_PICK_ATTACK, 24},
            {Art::ROBOT_GUN_STAND, 24},   {Art::ROBOT_GUN_WALK, 24},   {Art::ROBOT_GUN_ATTACK, 24},
            {Art::ROBOT_GUN_FIRE, 26},    {Art::ROBOT_PARTS, 20},
            {Art::PROFESSOR_EVIL_STAND, 24}, {Art::PROFESSOR_EVIL_WALK, 20}, {Art::PROFESSOR_EVIL_ATTACK, 19},
            {Art::PROFESSOR_EVIL_GUN, 3},    {Art::PROFESSOR_EVIL_HEAD, 1},  {Art::PROFESSOR_PARTS, 7},
            {Art::PROFESSOR_STAND, 24},      {Art::MINNER_STAND, 24},        {Art::DRIVER_STAND, 24}};
        return clips;
    }
    // The height of a robot's centre standing on the floor (its wheel's radius and offset).
    static constexpr double STAND = 39;

protected:
    void SetUp() override {
        ShooterTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_ROBOT_BODY, ModelCollection::ENEMY_ROBOT_RAGDOLL,
                                ModelCollection::ENEMY_PROFESSOR_BODY, ModelCollection::ENEMY_PROFESSOR_RAGDOLL,
                                ModelCollection::ENEMY_DRIVER_BODY})
            models.add(key, key);
        for (const auto& [key, frames] : robotClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"attack_robot", "fire_robot", "kill_robot", "headshot_robot", "electro_shock1",
                               "electro_shock2", "electro_shock3", "electro_shock4", "attack_mp5"})
            sound->addSound(
                id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
    }

    // A level load's clearing, and the floor again.
    void again() {
        fresh();
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
    }
    EnemyRobot* robot(uint32_t variety, double x, int32_t facing = 1) {
        EnemyRobot* r = EnemyRobot::make(variety, x, FLOOR - STAND, facing);
        frame(3);
        return r;
    }
    EnemyRobotShooter* gunRobot(double x, int32_t facing = 1) {
        EnemyRobotShooter* r = EnemyRobotShooter::make(x, FLOOR - STAND, facing);
        frame(3);
        return r;
    }
};
