#pragma once
// The statistics: what the player did over all games. Ten basic counters, the kills per
// weapon kind and the level trophies found. Some counts lead on to achievements and to
// sponsor keys (track).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tracker {
public:
    // The basic counters by index.
    static constexpr int32_t HEADSHOTS = 0;
    static constexpr int32_t PLAY_TIME = 1; // milliseconds
    static constexpr int32_t MONEY = 2;     // coins collected
    static constexpr int32_t SHOTS = 3;     // shots fired by the hero
    static constexpr int32_t KILLS = 4;     // kills by the hero
    static constexpr int32_t OBJECTS = 5;   // objects destroyed
    static constexpr int32_t DEATHS = 6;    // deaths of the hero
    static constexpr int32_t ACCURACY = 7;  // hits by the hero's bullets
    static constexpr int32_t BRONZE_CHESTS = 8;
    static constexpr int32_t GIANTS = 9; // giant zombies killed

    static constexpr size_t BASIC_COUNT = 10;
    // Counts stay within 0 to this (well inside the numbers every reader of the store file
    // takes exactly): a count that would pass it stops there, and the store reads it back.
    static constexpr int64_t MAX_COUNT = int64_t(1) << 53;
    static constexpr size_t LEVEL_COUNT = 16;
    // The counts of bronze chests and giants from which every further count submits the
    // sponsor key again.
    static constexpr int64_t EXPLORER_CHESTS = 10;
    static constexpr int64_t GIANT_MASTER_GIANTS = 15;

    std::array<int64_t, BASIC_COUNT> basicList{};
    // Weapon kinds that made kills, in the order of their first kill, and their kills.
    std::vector<int32_t> weaponKinds;
    std::vector<int64_t> weaponKills;
    // Per level 1 to 16 (index = level - 1): 1 when the level's trophy was found.
    std::array<int32_t, LEVEL_COUNT> trophyList{};

    Tracker();
    virtual ~Tracker() = default;

    // Ten counters 0, no weapon kills, no trophies.
    void reset();
    // Adds the amount to the counter, or sets the counter to it when add is false; then the
    // follow-ups: OBJECTS and KILLS step their achievements by one (whatever the amount),
    // BRONZE_CHESTS from 10 on submits "explorer", GIANTS from 15 on "giant_master".
    // Nothing for an index outside the counters.
    virtual void track(int32_t index, int32_t amount = 1, bool add = true);
    // The counter, or 0 for an index outside.
    int64_t getStat(int32_t index) const;
    // Counts one kill for the weapon kind; its first kill also steps ARMS_GEEK.
    void trackWeapon(int32_t kind);
    // The weapon kind with most kills (the earlier kind on equal counts); 0 without kills.
    int32_t favouriteWeapon() const;
    // Marks the level's trophy as found (levels 1 to 16) and sets TROPHY_HUNTER to the
    // trophies found.
    void trackTrophy(int32_t level);
    int32_t numTrophies() const;
    // The play time as H:MM:SS.
    std::string playTime() const;
};
