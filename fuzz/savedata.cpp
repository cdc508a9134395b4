// The save data's records: any value stored under a key is read (what is wrong in it reported
// and left out), the game plays on from what was read, and what it then writes reads back
// exactly as it was written.
#include "FuzzSupport.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/LevelRecord.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"

#include <cstdlib>

using nlohmann::json;

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    if (size < 1) return 0;
    // The first byte picks the key, the rest is the stored value's text.
    static const char* const keys[] = {"levels", "pref", "stats", "achi25", "level"};
    const std::string key = keys[data[0] % 5];
    const int32_t level = 1 + (data[0] / 5) % 16;
    json value = json::parse(data + 1, data + size, nullptr, false);
    if (value.is_discarded()) return 0;

    Tracker statistic;
    AchiController achievements;
    PlayerController controls;
    G::statistic = &statistic;
    G::achievements = &achievements;
    G::controls = &controls;
    {
        SaveData save;
        save.eraseSaves();
        save.cookie.write(key == "level" ? SaveData::levelKey(level) : key, value);
        save.readPreferences();
        save.readAchievements();
        save.readStatistic();
        save.read(nullptr, level);

        // Played on: counts pushed on from what was read.
        statistic.track(Tracker::MONEY, INT32_MAX);
        statistic.track(Tracker::KILLS);
        statistic.trackWeapon(3);
        statistic.trackTrophy(level);
        achievements.updateAchievement(AchiController::CRUSHER, INT32_MAX);
        save.writePreferences();
        save.writeStatistic();
        save.writeAchievements();
        LevelRecord r = *save.data;
        save.cookie.write(SaveData::levelKey(level), r.toJson());

        // What was written reads back unchanged and whole.
        const Tracker before = statistic;
        const std::string achi = achievements.data();
        const std::string keysBefore = controls.keyboard();
        save.readPreferences();
        save.readAchievements();
        save.readStatistic();
        check(statistic.basicList == before.basicList && statistic.weaponKinds == before.weaponKinds &&
              statistic.weaponKills == before.weaponKills && statistic.trophyList == before.trophyList);
        check(achievements.data() == achi);
        check(controls.keyboard() == keysBefore);
        std::string fault;
        auto back = LevelRecord::fromJson(save.cookie.read(SaveData::levelKey(level)), uint32_t(level), fault);
        check(back && fault.empty() && *back == r);
    }
    G::statistic = nullptr;
    G::achievements = nullptr;
    G::controls = nullptr;
    return 0;
}
