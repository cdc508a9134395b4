#pragma once
// The physics model catalogue: every model clip read once, at start, into one shared VorModel
// under its key (the clip's class name). Objects fetch their model with get and one of the
// constants below, and build their shapes, bodies, wheels, pieces and joints from its parts.
#include "vorrel/utils/VorCollection.h"

#include <string>

class VorModel;

class ModelCollection {
public:
    // The keys, in the order create reads them.
    static constexpr const char* PLAYER_BODY = "PlayerBody_mc";
    static constexpr const char* CAR_BODY = "CarBody_mc";
    static constexpr const char* PLAYER_RAGDOLL = "PlayerRagdoll_mc";
    static constexpr const char* TRUCK_BODY = "TruckBody_mc";
    static constexpr const char* TROLLEY_BODY = "TrolleyBody_mc";
    static constexpr const char* DRILLING_RIG_BODY = "DrillingRigBody_mc";
    static constexpr const char* ENEMY_ZOMBIE_BODY = "ZombieBody_mc";
    static constexpr const char* ENEMY_ZOMBIE_RAGDOLL = "ZombieRagdoll_mc";
    static constexpr const char* ENEMY_ZOMBIE_BOMB_BODY = "ZombieBombBody_mc";
    static constexpr const char* ENEMY_ZOMBIE_BOMB_RAGDOLL = "ZombieBombRagdoll_mc";
    static constexpr const char* ENEMY_HULK_BODY = "HulkBody_mc";
    static constexpr const char* ENEMY_HULK_RAGDOLL = "HulkRagdoll_mc";
    static constexpr const char* ENEMY_SPIDER_BODY = "SpiderBody_mc";
    static constexpr const char* ENEMY_SPIDER_RAGDOLL = "SpiderRagdoll_mc";
    static constexpr const char* ENEMY_SPIDER_MINI_BODY = "SpiderMiniBody_mc";
    static constexpr const char* ENEMY_SPIDER_BOSS_BODY = "SpiderBossBody_mc";
    static constexpr const char* ENEMY_SPIDER_BOSS_RAGDOLL = "SpiderBossRagdoll_mc";
    static constexpr const char* ENEMY_PROFESSOR_BODY = "ProfessorBody_mc";
    static constexpr const char* ENEMY_PROFESSOR_RAGDOLL = "ProfessorRagdoll_mc";
    static constexpr const char* ENEMY_ROBOT_BODY = "RobotBody_mc";
    static constexpr const char* ENEMY_ROBOT_RAGDOLL = "RobotRagdoll_mc";
    static constexpr const char* ENEMY_WOLF_BOSS_BODY = "WolfBossBody_mc";
    static constexpr const char* ENEMY_WOLF_BOSS_RAGDOLL = "WolfBossRagdoll_mc";
    static constexpr const char* ENEMY_SKELETON_BODY = "SkeletonBody_mc";
    static constexpr const char* ENEMY_SKELETON_RAGDOLL = "SkeletonRagdoll_mc";
    static constexpr const char* ENEMY_MUTANT_BODY = "MutantBody_mc";
    static constexpr const char* ENEMY_MUTANT_RAGDOLL = "MutantRagdoll_mc";
    static constexpr const char* ENEMY_BIOBOT_RAGDOLL = "BiobotRagdoll_mc";
    static constexpr const char* ENEMY_ROBOBOT_BOSS_BODY = "RobobotBossBody_mc";
    static constexpr const char* ENEMY_ROBOBOT_BOSS_RAGDOLL = "RobobotBossRagdoll_mc";
    static constexpr const char* ENEMY_BARNACLE_BODY = "BarnacleBody_mc";
    static constexpr const char* ENEMY_BARNACLE_RAGDOLL = "BarnacleRagdoll_mc";
    static constexpr const char* ENEMY_FINA_BODY = "FinaBody_mc";
    static constexpr const char* ENEMY_FINA_RAGDOLL = "FinaRagdoll_mc";
    static constexpr const char* ENEMY_DRIVER_BODY = "DriverBody_mc";
    static constexpr const char* BOX_BIG_RAGDOLL = "BoxBigRagdoll_mc";
    static constexpr const char* BOX_SMALL_RAGDOLL = "BoxSmallRagdoll_mc";
    static constexpr const char* BARREL_RAGDOLL = "BarrelRagdoll_mc";
    static constexpr const char* WOOD_RAGDOLL = "WoodRagdoll_mc";
    static constexpr const char* CART_BODY = "CartBody_mc";
    static constexpr const char* CART_RAGDOLL = "CartRagdoll_mc";
    static constexpr const char* CAR_RAGDOLL = "CarRagdoll_mc";
    static constexpr const char* TROLLEY_RAGDOLL = "TrolleyRagdoll_mc";
    static constexpr const char* TRAILER_BODY = "TrailerBody_mc";
    static constexpr const char* TRAILER_RAGDOLL = "TrailerRagdoll_mc";
    static constexpr const char* TIME_MACHINE_BODY = "TimeMachineBody_mc";
    static constexpr const char* VPULLOUT_PLATFORM_BODY = "VPulloutPlatformBody_mc";
    static constexpr const char* OPENING_PLATFORM_SMALL_BODY = "OpeningPlatformSmallBody_mc";
    static constexpr const char* OPENING_PLATFORM_BIG_BODY = "OpeningPlatformBigBody_mc";
    static constexpr const char* HELEVATOR_BODY = "HelevatorBody_mc";
    static constexpr const char* SHOP_STORAGE = "ShopStorageBody_mc";
    static constexpr const char* VELEVATOR_RAGDOLL = "VelevatorRagdoll_mc";
    static constexpr const char* TIME_MACHINE_RAGDOLL = "TimeMachineRagdoll_mc";

    VorCollection _collection; // key -> std::shared_ptr<VorModel>

    // Reads the 53 model clips, in the order above.
    void create();
    // Reads the clip into a new model stored under the key, unless the key holds one already:
    // then nothing is read and the first model stays.
    void add(const std::string& key, const std::string& clip);
    // The model stored under the key, the same instance for every caller; throws
    // "ModelCollection::get() - Model with "KEY" not found." when there is none.
    VorModel* get(const std::string& key) const;
};
