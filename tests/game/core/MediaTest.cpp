/*
 * Checks the sound and music tables of Media as plain data, without playing anything. The entries
 * are collected into sets and maps, so a repeated id or key shows as a failed insert or a smaller
 * count. The last test draws random electro shock ids from a seeded generator and checks how
 * evenly they fall.
 */
#include "game/core/Media.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorMathTestHook.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

TEST(Media, TheCatalogueHoldsEachIdOnceInItsFamily) {
    std::set<std::string> ids;
    std::map<std::string, int> perFamily;
    for (const auto& e : Media::SOUNDS) {
        // insert reports false for an id already present, so the message names the duplicate
        // itself.
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        perFamily[e.family]++;
    }
    // Equals the sum of the family counts below, so a new sound changes both.
    EXPECT_EQ(129u, ids.size());
    const std::map<std::string, int> expected = {
        {"weapons", 24},  {"radio", 5},     {"collisions", 8}, {"deaths", 13},    {"hits", 9},
        {"attacks", 11},  {"fire", 6},      {"headshots", 3},  {"jumps", 3},      {"vehicles", 4},
        {"pickups", 4},   {"actions", 15},  {"explosions", 6}, {"electro", 4},    {"interface", 4},
        {"ambience", 2},  {"progress", 3},  {"streaks", 4},    {"dialogue", 1},
    };
    EXPECT_EQ(expected, perFamily);
    EXPECT_EQ(19u, Media::FAMILIES.size());
    // Ids as the layouts and the other classes name them.
    for (const char* id : {"attack_revolver", "shotgun_attack", "machine_gun_reload", "terminal_sound", "jointDead",
                           "actionSpaceShipDoor", "actionOpenLocker", "hit_ground", "car_gas", "moti_mega_kill"})
        EXPECT_EQ(1u, ids.count(id)) << id;
    EXPECT_EQ("attack_revolver", Media::ATTACK_MAGNUM_357);
    EXPECT_EQ("hit_ground", Media::HIT_TO_GROUND);
}

TEST(Media, OnlyTheRobotBossAndTheSkeletonShareADeathSound) {
    std::map<std::string, std::set<std::string>> byRecipe;
    for (const auto& e : Media::SOUNDS)
        byRecipe[e.recipe].insert(e.id);
    // One fewer than the 129 ids, since two of them use the kill_skeleton recipe.
    EXPECT_EQ(128u, byRecipe.size());
    EXPECT_EQ((std::set<std::string>{"kill_robobot_boss", "kill_skeleton"}), byRecipe["kill_skeleton"]);
}

TEST(Media, TheTwentyMusicKeys) {
    std::set<std::string> keys(Media::MUSIC.begin(), Media::MUSIC.end());
    EXPECT_EQ(20u, keys.size());
    for (const char* k : {"menu", "action_music3", "normal_music4", "quiet_music1", "boss_music3", "transition5"})
        EXPECT_EQ(1u, keys.count(k)) << k;
}

TEST(Media, ElectroShocksAreDrawnEvenly) {
    // A fixed seed makes the counts the same on each run.
    VorMathTestHook::seed(12345);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; i++)
        drawn[Media::getElectroShock()]++;
    ASSERT_EQ(4u, drawn.size());
    for (const auto& [id, n] : drawn) {
        EXPECT_TRUE(id == "electro_shock1" || id == "electro_shock2" || id == "electro_shock3" || id == "electro_shock4")
            << id;
        // 4000 draws over four ids give 1000 each on average; 880 to 1120 passes.
        EXPECT_NEAR(1000, n, 120) << id;
    }
}
