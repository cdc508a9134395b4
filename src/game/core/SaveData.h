#pragma once
// Everything the game keeps between runs, in the local store "haldrun2_tm":
//   "levels"            {availableLevels}: levels 1 to this number are unlocked
//   "level1".."level16" the hero's state at the start of that level (LevelRecord)
//   "pref"              {music, sound, lang, blood, keyboard, smoothing, autoPause}
//   "stats"             {basicList[10], weaponKinds, weaponKills, trophyList[16]}
//   "achi25"            {achi}: the achievements' text form
// Every write puts its record under its key and saves the store at once. A record that is
// damaged (a field missing, of the wrong type or out of range) is logged by its key and
// gives that key's defaults; the other keys are read as they are.
#include "game/core/LevelRecord.h"
#include "vorrel/VorCookie.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Player;
class BasicWeapon;
class VorConsole;

class SaveData {
public:
    static constexpr const char* STORE_NAME = "haldrun2_tm";
    static constexpr int32_t LEVEL_COUNT = 16;

    // Unlocked levels; 0 until the preferences are read.
    int32_t availableLevels = 0;
    // The level record last written or read; read reuses it for the same level.
    std::optional<LevelRecord> data;
    VorCookie cookie;

    // Binds the store and registers the console commands "erasesaves" and "eraseachi".
    SaveData();
    ~SaveData();
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // Deletes every key of the store. What this run holds in memory stays as it is.
    void eraseSaves();
    // Resets the achievements in memory; the store keeps them until their next write.
    void eraseAchi();

    // Records the hero's state for level n and unlocks it; then writes "levels", the
    // level's record, the statistics and the achievements, in that order.
    void write(Player& hero, int32_t n);
    // Applies the record of level n (the default kit when there is none) to the hero, when
    // one is given, and to the heads-up display.
    void read(Player* hero, int32_t n);

    void writePreferences();
    // Reads "levels" and "pref" and applies the settings.
    void readPreferences();
    void writeStatistic();
    // Resets the statistics, then fills them from "stats".
    void readStatistic();
    void writeAchievements();
    // Resets the achievements, then fills them from "achi25".
    void readAchievements();

    // Whether both a statistics and an achievements record were read or written in this
    // run: a game was saved before.
    bool isExistsSaveData() const { return _isExistsStats && _isExistsAchievements; }

    // A new weapon of the entry's kind with its rounds, or none when the kind makes none.
    std::unique_ptr<BasicWeapon> getWeapon(const LevelRecord::Weapon& entry) const;

    static std::string levelKey(int32_t n) { return "level" + std::to_string(n); }

private:
    // Logs that the record under the key is damaged and why.
    // whole: the record is not used at all; else only what is wrong in it is left out.
    void reportDamaged(const std::string& key, const std::string& fault, bool whole = true) const;
    std::optional<LevelRecord> readLevel(int32_t n) const;
    // What writeStatistic and writeAchievements store.
    nlohmann::json statisticValues() const;
    nlohmann::json achievementValues() const;

    bool _isExistsStats = false;
    bool _isExistsAchievements = false;
    VorConsole* _console = nullptr;
};
