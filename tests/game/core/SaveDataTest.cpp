/*
 * Checks that SaveData stores a game and gives it back in a later run. The fixture gives each test
 * a store directory, and fresh() stands for a restart: it replaces the objects in memory while the
 * files stay. One set of helpers plays and saves a known game, another reads everything back into
 * a Loaded value, and the tests compare the two. Further tests damage single records, push counts
 * to their limits, and kill a child process during its saves to see that the next run still finds
 * a complete level.
 */
#include "game/core/SaveData.h"

#include "game/core/LevelRecord.h"
#include "game/core/Music.h"

#include "game/gui/InventoryItem.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <random>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Everything the save data hands the game at start-up and when level 5 is applied.
struct Loaded {
    int32_t availableLevels = 0;
    bool music = false, sound = false, blood = false, smoothing = false, autoPause = false;
    std::string lang, keys;
    // The statistics, in the form Tracker keeps them: weaponKinds and weaponKills run side by
    // side, so the kill count at one index belongs to the weapon kind at the same index.
    std::array<int64_t, 10> basicList{};
    std::vector<int32_t> weaponKinds;
    std::vector<int64_t> weaponKills;
    std::array<int32_t, 16> trophyList{};
    std::string achievements;
    double health = 0, armor = 0;
    int32_t coins = 0, weaponIndex = 0, weaponMax = 0;
    // Kind, rounds in the charger and rounds in supply, in that order.
    std::vector<std::array<int32_t, 3>> weapons;
    // Kind and quantity of each stack, in the order the inventory shows them.
    std::vector<std::pair<uint32_t, int32_t>> inventory;
    std::vector<uint32_t> trophies;
    bool exists = false;
    // Compares every field, doubles exactly. A field added to this struct is therefore checked in
    // all whole-state comparisons, but it must also be filled in startAndEnterLevel5 and
    // expectedAfterPlay.
    bool operator==(const Loaded&) const = default;
};

// Googletest finds this function by its name and argument type and uses it when a comparison
// fails, so the two states appear as readable JSON and not as raw bytes.
void PrintTo(const Loaded& l, std::ostream* os) {
    json j = {{"availableLevels", l.availableLevels},
              {"prefs", {l.music, l.sound, l.blood, l.smoothing, l.autoPause, l.lang, l.keys}},
              {"stats", {l.basicList, l.weaponKinds, l.weaponKills, l.trophyList}},
              {"achievements", l.achievements},
              {"hero",
               {l.health, l.armor, l.coins, l.weaponIndex, l.weaponMax, l.weapons, l.inventory, l.trophies}},
              {"exists", l.exists}};
    *os << j.dump();
}

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run at the same time in separate
        // directories. A directory left by an earlier run with the same id is removed first.
        dir = fs::path(::testing::TempDir()) /
              ("savedata_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The store directory must be set before fresh(), which constructs the SaveData that uses
        // it.
        rt::setStoreDir(dir.string());
        fresh();
    }
    void TearDown() override {
        // The save data goes first, while the objects it works with still exist, and the directory
        // is deleted only after the store has been let go.
        save.reset();
        wiring.reset();
        music.reset();
        VorG::sound = nullptr;
        rt::setStoreDir("");
        fs::remove_all(dir);
    }

    // A new run: fresh singletons and a save data that binds the store anew.
    void fresh() {
        save.reset();
        // The old wiring is destroyed before the new one is made. Assigning alone would construct
        // the new one first and destroy the old one after it, with both alive in between.
        wiring.reset();
        wiring = std::make_unique<doubles::GameWiring>();
        sound = std::make_unique<VorSoundManager>();
        VorG::sound = sound.get();
        music = std::make_unique<Music>();
        G::music = music.get();
        // Made after the wiring, sound and music and entered in the registry last of them, so the
        // game objects are in place before any read can reach them.
        save = std::make_unique<SaveData>();
        G::saveData = save.get();
        looks.install();
        hero = std::make_unique<doubles::FakePlayer>();
    }

    // What the heads-up display's construction and entering level 5 read.
    Loaded startAndEnterLevel5() {
        // The three start-up reads come before the level is applied, as in a real start. The
        // results are then taken from the game objects, not from SaveData's own copies, so a value
        // that was read but never handed on shows up as a difference.
        save->readPreferences();
        save->readAchievements();
        save->readStatistic();
        save->read(hero.get(), 5);
        Loaded l;
        l.availableLevels = save->availableLevels;
        l.music = music->enable();
        l.sound = sound->enable;
        l.blood = G::greenBlood;
        l.smoothing = G::smoothing;
        l.autoPause = G::autoPause;
        l.lang = G::lang;
        l.keys = wiring->controls.keyboard();
        l.basicList = wiring->statistic.basicList;
        l.weaponKinds = wiring->statistic.weaponKinds;
        l.weaponKills = wiring->statistic.weaponKills;
        l.trophyList = wiring->statistic.trophyList;
        l.achievements = wiring->achievements.data();
        l.health = hero->health;
        l.armor = hero->armor;
        l.coins = G::numCoins;
        l.weaponIndex = hero->weaponIndex;
        l.weaponMax = hero->weaponMax;
        // Each slot is dereferenced, so the weapon list must hold no empty slot at this point.
        for (auto& w : hero->weaponList)
            l.weapons.push_back({int32_t(w->kind), w->charger, w->supply});
        for (auto& i : wiring->gui.inventory.items)
            l.inventory.emplace_back(i->kind(), i->quantity());
        l.trophies = hero->trophyList;
        l.exists = save->isExistsSaveData();
        return l;
    }

    // A game in progress: settings switched, counts made, achievements earned, and the hero
    // entering level 5 with two weapons, keys, aid kits and trophies.
    void playAndSave() {
        // Every setting is given a value that differs from its default, so a preference that was
        // lost in storage cannot pass unnoticed.
        G::lang = "ru";
        G::greenBlood = false;
        G::smoothing = false;
        G::autoPause = false;
        sound->enable = false;
        music->setEnable(false);
        wiring->controls.setKeyboard(std::string("Z,X,C,V,B,N,M,L"));
        // Preferences are stored by this call of their own, ahead of the level's write at the end.
        save->writePreferences();

        Tracker& t = wiring->statistic;
        // Gives the ten counts the values 100 to 109, all different, so two that change places
        // would be noticed.
        for (int32_t i = 0; i < 10; ++i)
            t.track(i, 100 + i);
        // Kind 5 comes before kind 2, and kind 2 is counted twice, which gives the kinds {5, 2}
        // with the kills {1, 2}: the order of first use is kept.
        t.trackWeapon(5);
        t.trackWeapon(2);
        t.trackWeapon(2);
        // Trophy numbers start at 1, so 2 and 16 set the entries 1 and 15, the second being the
        // last of the list.
        t.trackTrophy(2);
        t.trackTrophy(16);
        wiring->achievements.updateAchievement(AchiController::DEFAT_BOSS);

        G::numCoins = 1234;
        hero->health = 0.75;
        hero->armor = 0.5;
        hero->weaponMax = 3;
        hero->giveWeapon(2, 7, 20);
        hero->giveWeapon(4, 30, 90);
        hero->weaponIndex = 1;
        hero->addTrophy(ShopData::TROPHY_SUIT_SCIENTIST);
        hero->addTrophy(ShopData::TROPHY_BELT);
        // Kind 4 is added three times and ends up as one stack of 3, not as three entries.
        for (uint32_t kind : {1u, 4u, 4u, 4u})
            wiring->gui.inventory.addItem(kind);
        save->write(*hero, 5);
    }

    // The state that playAndSave must leave behind, written out by hand. Whoever changes one of
    // the two has to change the other.
    Loaded expectedAfterPlay() const {
        Loaded l;
        l.availableLevels = 5;
        l.music = l.sound = false;
        l.blood = l.smoothing = l.autoPause = false;
        l.lang = "ru";
        l.keys = "Z,X,C,V,B,N,M,L";
        l.basicList = {101, 101, 102, 103, 104, 105, 106, 107, 108, 109};
        // Together with the line above this gives 100, 101, 102 and so on up to 109.
        l.basicList[0] = 100;
        l.weaponKinds = {5, 2};
        l.weaponKills = {1, 2};
        l.trophyList[1] = l.trophyList[15] = 1;
        // Kills 104 and objects 105 stepped their achievements once; two weapon kinds and two
        // trophies; the boss.
        l.achievements = "0|0,0|0,0|0,0|0,2|0,1|0,0|0,2|0,1|0,1|1";
        l.health = 0.75;
        l.armor = 0.5;
        l.coins = 1234;
        l.weaponIndex = 1;
        l.weaponMax = 3;
        l.weapons = {{2, 7, 20}, {4, 30, 90}};
        l.inventory = {{1, 1}, {4, 3}};
        l.trophies = {ShopData::TROPHY_SUIT_SCIENTIST, ShopData::TROPHY_BELT};
        l.exists = true;
        return l;
    }

    fs::path dir;
    std::unique_ptr<doubles::GameWiring> wiring;
    std::unique_ptr<VorSoundManager> sound;
    std::unique_ptr<Music> music;
    std::unique_ptr<SaveData> save;
    doubles::HeroLooks looks;
    std::unique_ptr<doubles::FakePlayer> hero;
};

TEST_F(SaveDataTest, AFreshStoreGivesTheDefaults) {
    // The switches are turned the wrong way first, so the defaults below can only come from the
    // reads.
    G::smoothing = false; // the registry's value before the preferences are read
    sound->enable = false;
    music->setEnable(false);
    // A new SaveData knows of no level until it has read the store; an empty store then makes the
    // first level available.
    EXPECT_EQ(save->availableLevels, 0);
    Loaded l = startAndEnterLevel5();
    EXPECT_EQ(l.availableLevels, 1);
    EXPECT_TRUE(l.music);
    EXPECT_TRUE(l.sound);
    EXPECT_TRUE(l.blood);
    EXPECT_TRUE(l.smoothing);
    EXPECT_TRUE(l.autoPause);
    EXPECT_EQ(l.lang, "en");
    EXPECT_EQ(l.keys, "W,S,A,D,E,R,Q,H");
    EXPECT_FALSE(l.exists);
    EXPECT_EQ(l.achievements, AchiController().data());
    // A missing record is the normal state of a new player, so unlike a damaged one it is not
    // reported.
    EXPECT_TRUE(wiring->logs.empty());
}

TEST_F(SaveDataTest, ALevelWithoutARecordGivesTheDefaultKit) {
    // The hero is first given values and items that the default kit does not have, so anything
    // read() leaves in place would be seen.
    hero->health = 0.2;
    hero->armor = 3;
    hero->armored = true;
    hero->giveWeapon(11, 1, 1);
    hero->addTrophy(ShopData::TROPHY_LIFE);
    G::numCoins = 77;
    // The store holds nothing for level 7, so the default record is applied: full health, no
    // armor, no coins and one weapon of kind 2 with 16 rounds loaded and 32 in supply.
    save->read(hero.get(), 7);
    EXPECT_EQ(hero->health, 1);
    EXPECT_EQ(hero->armor, 0);
    EXPECT_FALSE(hero->armored);
    EXPECT_EQ(G::numCoins, 0);
    ASSERT_EQ(hero->weaponList.size(), 1u);
    EXPECT_EQ(hero->weaponList[0]->kind, 2);
    EXPECT_EQ(hero->weaponList[0]->charger, 16);
    EXPECT_EQ(hero->weaponList[0]->supply, 32);
    EXPECT_EQ(hero->weaponIndex, 0);
    EXPECT_EQ(hero->weaponMax, 2);
    EXPECT_TRUE(hero->trophyList.empty());
    EXPECT_TRUE(wiring->gui.inventory.items.empty());
    EXPECT_EQ(wiring->gui.weapons.max, 2);
    EXPECT_EQ(wiring->gui.weapons.count, 1);
    EXPECT_EQ(wiring->gui.weapons.index, 0);
    // The coin display is told once, even though the amount is zero.
    EXPECT_EQ(wiring->gui.coins.shown, std::vector<int32_t>{0});
    ASSERT_TRUE(save->data.has_value());
    EXPECT_EQ(*save->data, LevelRecord::defaults(7));
    // Applying does not store anything.
    EXPECT_TRUE(save->cookie.read("level7").is_null());
}

TEST_F(SaveDataTest, EnteringALevelWritesItsRecordTheUnlockedLevelsStatisticsAndAchievements) {
    playAndSave();
    EXPECT_EQ(save->cookie.read("levels"), (json{{"availableLevels", 5}}));
    json level = save->cookie.read("level5");
    EXPECT_EQ(level["id"], 5);
    EXPECT_EQ(level["coins"], 1234);
    // The weapons keep the order of the hero's slots, on which the stored weaponIndex depends.
    EXPECT_EQ(level["weapons"], (json::array({{{"kind", 2}, {"charger", 7}, {"supply", 20}},
                                              {{"kind", 4}, {"charger", 30}, {"supply", 90}}})));
    EXPECT_EQ(level["inventory"],
              (json::array({{{"kind", 1}, {"quantity", 1}}, {{"kind", 4}, {"quantity", 3}}})));
    // The numbers follow the order in which the trophies were added, not their size.
    EXPECT_EQ(level["trophies"], (json::array({405, 401})));
    EXPECT_EQ(level["missions"], json::array());
    EXPECT_EQ(level["weaponIndex"], 1);
    EXPECT_EQ(level["weaponMax"], 3);
    EXPECT_EQ(save->cookie.read("achi25")["achi"], wiring->achievements.data());
    EXPECT_EQ(save->cookie.read("stats")["basicList"].size(), 10u);
    EXPECT_TRUE(save->isExistsSaveData());

    // A lower level never takes unlocked levels back.
    save->availableLevels = 9;
    // Saving level 3 with 9 levels available keeps the 9, both in memory and in the store.
    save->write(*hero, 3);
    EXPECT_EQ(save->availableLevels, 9);
    EXPECT_EQ(save->cookie.read("levels")["availableLevels"], 9);
}

TEST_F(SaveDataTest, TheWeaponInHandIsFoundAgainWhenEmptySlotsAreLeftOut) {
    // The slots are empty, kind 3, empty, kind 6, with the weapon at index 3 in hand. Only the two
    // real weapons are stored, so the index has to be counted anew: kind 6 becomes index 1.
    // Storing the old 3 would point past the end of the list.
    hero->weaponList.push_back(nullptr);
    hero->giveWeapon(3, 5, 10);
    hero->weaponList.push_back(nullptr);
    hero->giveWeapon(6, 6, 12);
    hero->weaponIndex = 3;
    save->write(*hero, 4);
    EXPECT_EQ(save->cookie.read("level4")["weapons"].size(), 2u);
    EXPECT_EQ(save->cookie.read("level4")["weaponIndex"], 1);
    fresh();
    save->read(hero.get(), 4);
    ASSERT_EQ(hero->weaponList.size(), 2u);
    EXPECT_EQ(hero->weaponList[size_t(hero->weaponIndex)]->kind, 6);
    EXPECT_TRUE(wiring->logs.empty());
}

TEST_F(SaveDataTest, ARecordWithoutAWeaponLeavesTheHeroTheWrenchHeStartsWith) {
    // The record exists but its weapon list is empty, which is not the same as having no record:
    // the hero is left with the wrench here, while a missing record gives him the default weapon.
    // The values are id, health, armor, coins, trophies, inventory, weapons, weapon index and
    // weapon slots.
    save->cookie.write("level8", LevelRecord{8, 1, 0, 0, {}, {}, {}, 0, 2}.toJson());
    hero->giveWeapon(6, 6, 12);
    fresh();
    save->read(hero.get(), 8);
    ASSERT_EQ(hero->weaponList.size(), 1u);
    EXPECT_EQ(hero->weaponList[0]->kind, ShopData::WEAPON_WENCH_NAKED);
    EXPECT_EQ(hero->weaponIndex, 0);
}

TEST_F(SaveDataTest, ApplyingResetsTrophiesBeforeAddingThemSoALifeTrophyFillsHealth) {
    save->cookie.write(
        "level6", LevelRecord{6, 0.3, 0, 0, {ShopData::TROPHY_LIFE}, {{4, 3}}, {{2, 1, 2}}, 0, 2}.toJson());
    hero->addTrophy(ShopData::TROPHY_ACCURACY);
    // Drops the call made by the addTrophy above, so that the list compared below holds only what
    // read() does.
    hero->calls.clear();
    save->read(hero.get(), 6);
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"resetTrophies", "addTrophy 403", "updateEquipment"}));
    // The stored health is 0.3, and adding the life trophy lifts it to 1.1. If the trophies were
    // applied before the stored health, the 0.3 would win.
    EXPECT_DOUBLE_EQ(hero->health, 1.1);
    EXPECT_EQ(hero->trophyList, std::vector<uint32_t>{ShopData::TROPHY_LIFE});
    // Three aid kits from one entry of quantity 3.
    ASSERT_EQ(wiring->gui.inventory.items.size(), 1u);
    EXPECT_EQ(wiring->gui.inventory.items[0]->kind(), InventoryItem::AIDKIT);
    EXPECT_EQ(wiring->gui.inventory.items[0]->quantity(), 3);
    // The health bar was shown before the trophies were applied.
    ASSERT_EQ(wiring->gui.health.shown.size(), 1u);
    EXPECT_EQ(wiring->gui.health.shown[0], (std::pair<double, double>{0.3, 1}));
}

TEST_F(SaveDataTest, TheCachedRecordServesTheSameLevelAndTheStoreAnyOther) {
    playAndSave();
    // The store now disagrees with the record SaveData keeps in memory, so the coin count tells
    // which of the two was used: 1234 from memory, 0 from the store.
    save->cookie.write("level5", LevelRecord::defaults(5).toJson()); // behind the cache's back
    save->read(hero.get(), 5);
    EXPECT_EQ(G::numCoins, 1234);
    save->read(hero.get(), 6); // no record: the default kit
    EXPECT_EQ(G::numCoins, 0);
    save->read(hero.get(), 5); // now from the store
    // Reading level 6 replaced the one record kept in memory, so level 5 is fetched from the store
    // again, where the default kit with its single weapon now lies.
    EXPECT_EQ(hero->weaponList.size(), 1u);
    // Without a hero only the cache is filled.
    save->read(nullptr, 8);
    EXPECT_EQ(save->data->id, 8u);
}

TEST_F(SaveDataTest, PreferencesOfAnOlderVersionTurnTheMissingSwitchesOn) {
    save->cookie.write("pref", json{{"music", true}, {"sound", false}, {"lang", "en"}});
    // All three are switched off first, so finding them on proves that the missing entries set
    // them and did not merely leave them alone.
    G::greenBlood = G::smoothing = G::autoPause = false;
    save->readPreferences();
    EXPECT_TRUE(G::greenBlood);
    EXPECT_TRUE(G::smoothing);
    EXPECT_TRUE(G::autoPause);
    EXPECT_TRUE(music->enable());
    EXPECT_FALSE(sound->enable);
    EXPECT_EQ(wiring->controls.keyboard(), "W,S,A,D,E,R,Q,H");
    // Missing music and sound switches read as off.
    save->cookie.write("pref", json::object());
    save->readPreferences();
    EXPECT_FALSE(music->enable());
    EXPECT_FALSE(sound->enable);
    EXPECT_EQ(G::lang, "en");
    // Absent preference entries are not treated as damage, so nothing is reported for either
    // record.
    EXPECT_TRUE(wiring->logs.empty());
}

TEST_F(SaveDataTest, ErasingDeletesEveryKeyButThisRunKeepsWhatItKnows) {
    playAndSave();
    save->eraseSaves();
    // Erasing empties the store, but the running game still answers from memory. Only after
    // fresh() does the loss show.
    EXPECT_TRUE(save->isExistsSaveData());
    save->read(hero.get(), 5); // the cached record
    EXPECT_EQ(G::numCoins, 1234);
    fresh();
    EXPECT_TRUE(save->cookie.data.empty());
    Loaded l = startAndEnterLevel5();
    EXPECT_FALSE(l.exists);
    EXPECT_EQ(l.availableLevels, 1);
    EXPECT_EQ(l.coins, 0);
}

TEST_F(SaveDataTest, EraseAchiResetsTheAchievementsInMemoryOnly) {
    playAndSave();
    save->eraseAchi();
    // Back to the state of a newly made controller, while the stored text still has the earlier
    // progress; only another write would replace it.
    EXPECT_EQ(wiring->achievements.data(), AchiController().data());
    EXPECT_EQ(save->cookie.read("achi25")["achi"], expectedAfterPlay().achievements);
}

TEST_F(SaveDataTest, ASecondProcessReadsBackEveryRecordFieldForField) {
    // Released before the fork, so the child does not start with a copy of the parent's open save
    // data.
    save.reset(); // the first run happens in a process of its own
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        fresh();
        playAndSave();
        // Released by hand because _exit runs no destructors. That same property keeps the child
        // from running the fixture's teardown, which would delete the directory the parent is
        // about to read.
        save.reset();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Waits for the child to finish and end normally; otherwise the parent could read a store that
    // is only half written.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    fresh();
    EXPECT_EQ(startAndEnterLevel5(), expectedAfterPlay());
    EXPECT_TRUE(wiring->logs.empty());
}

// A damaged record is reported once. What is no record, or the record of another level, gives
// the record's defaults; in a record, only what is wrong is left out (a list entry) or takes
// its default (a field), and the rest is used.
TEST_F(SaveDataTest, ADamagedRecordIsReportedAndOnlyWhatIsWrongInItLeftOut) {
    // What a fresh store gives, key by key.
    const Loaded defaults = startAndEnterLevel5();
    // The reads above left their default record in memory, so a new run is begun before the real
    // game is played and saved.
    fresh();
    playAndSave();
    const Loaded good = expectedAfterPlay();
    const json levelGood = save->cookie.read("level5");
    // Builds a level record with one field changed and all others intact. A null value removes the
    // field, so this helper cannot put a stored null to the test.
    auto level = [&](const char* field, json value) {
        json r = levelGood;
        if (value.is_null())
            r.erase(field);
        else
            r[field] = value;
        return r;
    };
    // Of stored weapons that are all left out, the hero keeps the wrench he starts with.
    const std::array<int32_t, 3> wrench = [] {
        // Asked from the weapon factory, so the test does not repeat the wrench's numbers and
        // follows them if they change.
        auto w = BasicWeapon::make(ShopData::WEAPON_WENCH_NAKED);
        return std::array<int32_t, 3>{int32_t(w->kind), w->charger, w->supply};
    }();
    using Fix = std::function<void(Loaded&)>;
    // An empty function marks the cases in which the whole record is given up. The loop below
    // tests for it and then takes the defaults for exactly the fields that this record holds.
    const Fix whole = nullptr; // the record's defaults, as when it is missing
    const Fix same = [](Loaded&) {};
    // A store key, the damaged value put there, and how the loaded state then differs from the
    // good one.
    struct Case {
        std::string key;
        json value;
        Fix fix;
    };
    // The cases keep as much as can be read. A weaponIndex of 2 is out of range for two weapons
    // and becomes 0, and a quantity of 1000000000 is cut to 999. An id of 6 under level5 gives the
    // record up, while an id that is a text is reported and the rest used. In the preferences a
    // short keyboard text ends in the default keys, so there it is the log that shows the damage
    // was noticed.
    const Case cases[] = {
        {"levels", 5, whole},
        {"levels", json{{"availableLevels", "5"}}, whole},
        {"levels", json{{"availableLevels", 17}}, whole},
        {"levels", json{{"availableLevels", -2}}, whole},
        {"levels", json{{"availableLevels", 2.5}}, whole},
        {"level5", json::array({1, 2}), whole},
        {"level5", level("id", 6), whole},
        {"level5", level("id", "5"), same},
        {"level5", level("weaponMax", nullptr), [](Loaded& l) { l.weaponMax = 2; }},
        {"level5", level("weaponMax", 0), [](Loaded& l) { l.weaponMax = 2; }},
        {"level5", level("health", "full"), [](Loaded& l) { l.health = 1; }},
        {"level5", level("coins", -1), [](Loaded& l) { l.coins = 0; }},
        {"level5", level("weaponIndex", 2), [](Loaded& l) { l.weaponIndex = 0; }},
        {"level5", level("trophies", json::array({999, ShopData::TROPHY_BELT})),
         [](Loaded& l) { l.trophies = {ShopData::TROPHY_BELT}; }},
        {"level5", level("inventory", json::array({{{"kind", 4}, {"quantity", 1000000000}}})),
         [](Loaded& l) { l.inventory = {{4, 999}}; }},
        {"level5", level("inventory", json::array({{{"kind", 9}, {"quantity", 1}}, {{"kind", 2}, {"quantity", 1}}})),
         [](Loaded& l) { l.inventory = {{2, 1}}; }},
        {"level5", level("inventory", json::array({{{"kind", 4}}})), [](Loaded& l) { l.inventory = {}; }},
        // A weapon of a kind that makes no weapon is skipped alone; the one in hand is found again.
        {"level5",
         level("weapons", json::array({{{"kind", 99}, {"charger", 1}, {"supply", 1}},
                                       {{"kind", 4}, {"charger", 30}, {"supply", 90}}})),
         [](Loaded& l) { l.weapons = {{4, 30, 90}}, l.weaponIndex = 0; }},
        {"level5", level("weapons", json::array({{{"kind", 2}, {"charger", -5}, {"supply", 1}}})),
         [&](Loaded& l) { l.weapons = {wrench}, l.weaponIndex = 0; }},
        {"level5", level("weapons", "none"), [&](Loaded& l) { l.weapons = defaults.weapons, l.weaponIndex = 0; }},
        {"level5", level("missions", "none"), same},
        {"pref", "on", whole},
        {"pref", json{{"music", "yes"}, {"sound", true}, {"lang", "en"}},
         [&](Loaded& l) { l.music = l.sound = true, l.lang = "en", l.keys = defaults.keys, l.blood = l.smoothing = l.autoPause = true; }},
        {"pref", json{{"music", true}, {"sound", true}, {"lang", "de"}},
         [&](Loaded& l) { l.music = l.sound = true, l.lang = "en", l.keys = defaults.keys, l.blood = l.smoothing = l.autoPause = true; }},
        {"pref", json{{"music", false}, {"sound", true}, {"lang", "ru"}, {"keyboard", "W,S"}},
         [&](Loaded& l) { l.sound = true, l.keys = defaults.keys, l.blood = l.smoothing = l.autoPause = true; }},
        {"pref", json{{"music", true}, {"sound", false}, {"lang", "ru"}, {"keyboard", "W,S,A,D,E,R,Q,1"}},
         [&](Loaded& l) { l.music = true, l.keys = defaults.keys, l.blood = l.smoothing = l.autoPause = true; }},
        {"pref", json{{"music", true}, {"sound", true}, {"lang", "en"}, {"blood", 1}, {"keyboard", "Z,X,C,V,B,N,M,L"}},
         [&](Loaded& l) { l.music = l.sound = true, l.lang = "en", l.blood = l.smoothing = l.autoPause = true; }},
        {"stats", json::array(), whole},
        {"stats", json{{"basicList", json::array({1, 2, 3})}, {"trophyList", json(std::vector<int>(16, 0))}},
         [](Loaded& l) {
             // The three stored counts are kept and the seven that are missing are 0. The lists
             // this record lacks altogether come out empty or zero.
             l.basicList = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
             l.weaponKinds = {}, l.weaponKills = {}, l.trophyList = {};
         }},
        {"stats", json{{"basicList", json({7, -1, 7, 7, 7, 7, 7, 7, 7, 7})}, {"trophyList", json(std::vector<int>(16, 0))}},
         [](Loaded& l) {
             // Only the negative count falls to 0; its neighbours stay in their places.
             l.basicList = {7, 0, 7, 7, 7, 7, 7, 7, 7, 7};
             l.weaponKinds = {}, l.weaponKills = {}, l.trophyList = {};
         }},
        {"stats", json{{"basicList", json(std::vector<int>(10, 1))}, {"trophyList", json({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}},
         [](Loaded& l) {
             l.basicList.fill(1);
             l.weaponKinds = {}, l.weaponKills = {};
             // A trophy entry is either 0 or 1, so the stored 2 is taken as not owned while the
             // other fifteen stay.
             l.trophyList.fill(1), l.trophyList[0] = 0;
         }},
        {"stats", json{{"basicList", json(std::vector<int>(10, 1))}},
         [](Loaded& l) { l.basicList.fill(1), l.weaponKinds = {}, l.weaponKills = {}, l.trophyList = {}; }},
        {"stats", json{{"basicList", json(std::vector<int>(10, 1))},
                       {"weaponKinds", json::array({2, 3})},
                       {"weaponKills", json::array({4})},
                       {"trophyList", json(std::vector<int>(16, 0))}},
         [](Loaded& l) { l.basicList.fill(1), l.weaponKinds = {2}, l.weaponKills = {4}, l.trophyList = {}; }},
        // The text's items are read one by one; achievements without an item keep their values.
        {"achi25", json{{"achi", "12|0,1|1"}}, [](Loaded& l) { l.achievements = "12|0,1|1,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0"; }},
        {"achi25", json{{"achi", "x|0,3|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0"}},
         [](Loaded& l) { l.achievements = "0|0,3|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0"; }},
        {"achi25", json{{"achi", "4|2,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|1"}},
         [](Loaded& l) { l.achievements = "4|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|1"; }},
        {"achi25", json{{"achi", "0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,5|0,9|1"}},
         [](Loaded& l) { l.achievements = "0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,0|0,5|0"; }},
    };
    for (const Case& c : cases) {
        // The intact value is kept and put back at the end of the round, so each case damages
        // exactly one record in an otherwise good store.
        const json original = save->cookie.read(c.key);
        save->cookie.write(c.key, c.value);
        // Starts a new run, because the SaveData that wrote the damage still has the good record
        // in memory and would answer from there.
        fresh();
        Loaded got = startAndEnterLevel5();

        Loaded expected = good;
        if (c.fix) {
            c.fix(expected);
        } else {
            // Only the fields held by the damaged record go to their defaults. All others keep the
            // good values, so the comparison also shows that damage in one record does not spread
            // to the rest.
            if (c.key == "levels") expected.availableLevels = defaults.availableLevels;
            if (c.key == "level5") {
                expected.health = defaults.health;
                expected.armor = defaults.armor;
                expected.coins = defaults.coins;
                expected.weaponIndex = defaults.weaponIndex;
                expected.weaponMax = defaults.weaponMax;
                expected.weapons = defaults.weapons;
                expected.inventory = defaults.inventory;
                expected.trophies = defaults.trophies;
            }
            if (c.key == "pref") {
                expected.music = defaults.music;
                expected.sound = defaults.sound;
                expected.blood = defaults.blood;
                expected.smoothing = defaults.smoothing;
                expected.autoPause = defaults.autoPause;
                expected.lang = defaults.lang;
                expected.keys = defaults.keys;
            }
            if (c.key == "stats") {
                expected.basicList = defaults.basicList;
                expected.weaponKinds = defaults.weaponKinds;
                expected.weaponKills = defaults.weaponKills;
                expected.trophyList = defaults.trophyList;
            }
        }
        // Compares the whole state, including the parts that come from other records.
        EXPECT_EQ(got, expected) << c.key << " " << c.value.dump();
        // The report must name the damaged key, say whether the rest or the defaults are used, and
        // be the only line logged. A record with several things wrong still gives just one report.
        EXPECT_EQ(wiring->logsWith("\"" + c.key + "\"", 2), 1u) << c.key << " " << c.value.dump();
        EXPECT_EQ(wiring->logsWith(c.fix ? "the rest of it is used" : "its defaults are used", 2), 1u)
            << c.key << " " << c.value.dump();
        EXPECT_EQ(wiring->logs.size(), 1u) << c.key << " " << c.value.dump();
        // A damaged record is a record all the same: the game was saved before.
        EXPECT_TRUE(got.exists) << c.key << " " << c.value.dump();

        save->cookie.write(c.key, original);
    }
}

TEST_F(SaveDataTest, AnAchievementsRecordWithoutItsTextCountsAsNone) {
    playAndSave();
    // An object without the text, one whose text is a number, and a record that is no object at
    // all. The other records stay intact, yet the save counts as not existing, so that answer
    // hangs on the achievements record. This is why these cases are not in the table above, which
    // expects it to exist each time.
    for (const json& damaged : {json{{"other", 1}}, json{{"achi", 5}}, json("12|0")}) {
        save->cookie.write("achi25", damaged);
        fresh();
        Loaded l = startAndEnterLevel5();
        EXPECT_FALSE(l.exists) << damaged.dump();
        EXPECT_EQ(l.achievements, AchiController().data());
        EXPECT_EQ(wiring->logsWith("\"achi25\"", 2), 1u) << damaged.dump();
    }
}

// What the game counts stops at the ends the store reads back: coins and reserve rounds given
// past them, an aid kit more than a stack holds, statistics past their largest count. Each
// once overflowed or was refused on reading, and the whole record was lost.
TEST_F(SaveDataTest, CountsPushedToTheirEndsAreWrittenAndReadBackUnchanged) {
    playAndSave();
    // Giving 10 coins when only 3 more fit must stop at the limit and neither pass it nor wrap
    // around.
    G::numCoins = int32_t(LevelRecord::MAX_COINS) - 3;
    G::giveCoins(10, false);
    EXPECT_EQ(G::numCoins, LevelRecord::MAX_COINS);
    hero->weaponList.clear();
    // One round below the limit, so any supply that giveAmmo adds reaches it and the surplus is
    // dropped.
    hero->giveWeapon(4, 30, int32_t(LevelRecord::MAX_ROUNDS) - 1);
    hero->giveAmmo(4);
    EXPECT_EQ(hero->weaponList[0]->supply, LevelRecord::MAX_ROUNDS);
    // The list was rebuilt with a single weapon, so the index left at 1 by playAndSave would no
    // longer fit.
    hero->weaponIndex = 0;
    // With the 3 aid kits already held this would make 1008, but the stack stops at 999.
    for (int i = 0; i < 1005; ++i)
        wiring->gui.inventory.addItem(4);
    Tracker& t = wiring->statistic;
    // One below the limit plus 2 to the power of 30 must give the limit itself.
    t.basicList[Tracker::PLAY_TIME] = Tracker::MAX_COUNT - 1;
    t.track(Tracker::PLAY_TIME, 1 << 30);
    // Entry 0 belongs to weapon kind 5, the first one used, so the trackWeapon(5) below counts on
    // a value that is already full.
    t.weaponKills[0] = Tracker::MAX_COUNT;
    t.trackWeapon(5);
    save->write(*hero, 5);
    const std::vector<std::pair<uint32_t, int32_t>> inventory = {{1, 1}, {4, 999}};
    // Copied here because t refers into the wiring, which fresh() destroys.
    const auto kills = t.weaponKills;
    const auto basic = t.basicList;

    fresh();
    Loaded l = startAndEnterLevel5();
    // Turns each logged line into a failure that shows its text, so a limit that the reading side
    // refuses is named at once.
    for (const auto& line : wiring->logs)
        ADD_FAILURE() << line.first;
    EXPECT_EQ(l.coins, LevelRecord::MAX_COINS);
    ASSERT_EQ(l.weapons.size(), 1u);
    EXPECT_EQ(l.weapons[0][2], LevelRecord::MAX_ROUNDS);
    EXPECT_EQ(l.inventory, inventory);
    EXPECT_EQ(l.basicList[Tracker::PLAY_TIME], Tracker::MAX_COUNT);
    EXPECT_EQ(l.basicList, basic);
    EXPECT_EQ(l.weaponKills, kills);
}

// Any state the game can reach is written and read back unchanged: records drawn at random
// within the game's limits, their ends included, go through the store's text and back.
TEST(LevelRecordTest, AnyRecordWithinTheLimitsIsReadBackUnchanged) {
    // A constant seed, so a failing round comes up again on the next run with the same standard
    // library.
    std::mt19937 rng(45);
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    // Favours the ends of the range: a quarter of the draws give the upper limit, three sixteenths
    // give 0, and the rest are spread evenly between the two.
    auto count = [&](int64_t hi) { return pick(0, 3) == 0 ? hi : pick(0, 3) == 0 ? 0 : pick(0, hi); };
    for (int round = 0; round < 300; ++round) {
        const uint32_t id = uint32_t(pick(1, 16));
        LevelRecord r;
        r.id = id;
        // A quotient of two random whole numbers seldom has a short decimal form, so this also
        // tests that a double survives being written as text. Half of the records get plain full
        // health.
        r.health = pick(0, 1) ? 1 : double(pick(0, 1 << 20)) / double(pick(1, 1 << 20));
        r.armor = double(pick(0, 1000)) / 1000;
        r.coins = int32_t(count(LevelRecord::MAX_COINS));
        for (int64_t n = pick(0, 10); n > 0; --n)
            r.trophies.push_back(uint32_t(pick(ShopData::TROPHY_BELT, ShopData::TROPHY_BELT + 9)));
        // Each kind is drawn at most once, so there is never more than one stack of a kind, and a
        // third of the stacks are full.
        for (uint32_t kind = 1; kind <= 4; ++kind)
            if (pick(0, 1)) r.inventory.push_back({kind, int32_t(pick(1, 3) == 1 ? LevelRecord::MAX_QUANTITY : pick(1, LevelRecord::MAX_QUANTITY))});
        r.weaponMax = int32_t(pick(1, LevelRecord::MAX_WEAPON_SLOTS));
        r.weapons.clear();
        // At most as many weapons as there are slots, with zero weapons allowed as well.
        for (int64_t n = pick(0, r.weaponMax); n > 0; --n)
            r.weapons.push_back({uint32_t(pick(ShopData::WEAPON_SWORD, ShopData::WEAPON_PICK)),
                                 int32_t(count(LevelRecord::MAX_ROUNDS)), int32_t(count(LevelRecord::MAX_ROUNDS))});
        // The index has to name an existing weapon, and 0 is the value for an empty list; any
        // other would be outside the limits this test claims.
        r.weaponIndex = r.weapons.empty() ? 0 : int32_t(pick(0, int64_t(r.weapons.size()) - 1));
        // Goes through actual text and not just a JSON value in memory, as the numbers would
        // otherwise never be converted to decimal and back.
        const json stored = json::parse(r.toJson().dump());
        std::string fault;
        const std::optional<LevelRecord> back = LevelRecord::fromJson(stored, id, fault);
        ASSERT_TRUE(back) << stored.dump();
        // An equal record is not enough: nothing may have been found wrong with it either.
        EXPECT_EQ(fault, "") << stored.dump();
        EXPECT_EQ(*back, r) << stored.dump();
    }
}

} // namespace

namespace {

// What the hero carries on entering level n of the killed campaign.
int32_t coinsAt(int32_t n) { return n * 100 + 1; }
// Ten kills are added before each save and the first save is level 2, so on entering level n the
// total is killsAt(n - 1).
int64_t killsAt(int32_t n) { return n * 10; }

} // namespace

// The game killed at random moments of a campaign, saves included: the next start continues
// from the last level it had entered whole (or the one it was saving), with that level's coins,
// weapons and counts, never a level without its kit. Seeded, so a failing round can be run again.
TEST_F(SaveDataTest, AGameKilledDuringItsSavesContinuesFromTheLastLevelWithItsKit) {
    const uint32_t seed = 44;
    std::mt19937 random(seed);
    // A pause of up to 30 milliseconds lets the kill fall at different points of the campaign,
    // from just after the first save onwards.
    std::uniform_int_distribution<int> waitMicros(0, 30000);
    // The parent holds no open save data while it forks and while it empties the directory for a
    // round.
    save.reset();
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove_all(entry.path()); // each round is a new player's game
        // The child sends each level number through this pipe once its save has returned, so the
        // parent knows what must be in the store at least.
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(done[0]);
            fresh();
            for (int32_t n = 2; n <= SaveData::LEVEL_COUNT; ++n) {
                G::numCoins = coinsAt(n);
                // Level n adds a weapon with n rounds loaded and 2n in supply, so both the length
                // of the list and its last entry tell which level a record belongs to.
                hero->giveWeapon(2, n, 2 * n); // a pistol more at every level
                wiring->statistic.track(Tracker::KILLS, 10);
                save->write(*hero, n);
                // Reported only after write() has returned. A kill between the two leaves a level
                // saved but not reported, which the check on the next start has to allow for.
                if (::write(done[1], &n, sizeof n) != ssize_t(sizeof n)) ::_exit(5);
            }
            ::pause(); // the whole campaign saved: the kill comes during play
            ::_exit(0);
        }
        ::close(done[1]);
        int32_t last = 0;
        // Waits for the first report, so there is a saved level to continue from in every round.
        ASSERT_EQ(::read(done[0], &last, sizeof last), ssize_t(sizeof last)); // level 2 is saved
        ::usleep(useconds_t(waitMicros(random)));
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or tidy up.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Had the child ended by itself, for instance with code 5 after a failed pipe write, the
        // round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Empties the pipe of the reports sent before the kill. The loop ends because the parent
        // closed its own writing end and the child's closed with its death, so read() returns 0
        // and does not wait.
        for (int32_t n = 0; ::read(done[0], &n, sizeof n) == ssize_t(sizeof n);)
            last = n;
        ::close(done[0]);

        fresh();
        // These reads bring in the number of available levels and the statistics, both of which
        // are checked below.
        save->readPreferences();
        save->readStatistic();
        const int32_t level = save->availableLevels;
        // Either the last reported level or the one after it, whose save may have been complete
        // without its report getting out. A lower number would mean lost progress.
        ASSERT_TRUE(level == last || level == last + 1) << "continues at " << level << ", last saved " << last;
        save->read(hero.get(), level);
        EXPECT_EQ(G::numCoins, coinsAt(level));
        // The campaign starts at level 2 with one weapon, so level 5 must come with 4 weapons, the
        // last of them with 5 rounds loaded and 10 in supply, and with 501 coins and 40 kills.
        // Anything else would be a mixture of two saves.
        ASSERT_EQ(hero->weaponList.size(), size_t(level - 1));
        EXPECT_EQ(hero->weaponList.back()->charger, level);
        EXPECT_EQ(hero->weaponList.back()->supply, 2 * level);
        EXPECT_EQ(wiring->statistic.getStat(Tracker::KILLS), killsAt(level - 1));
        // Even when the kill fell in the middle of a save, the next start must find nothing to
        // report as damaged. The first log line is read only if the check fails, so the list is
        // not empty then.
        EXPECT_TRUE(wiring->logs.empty()) << wiring->logs.front().first;
        save.reset();
    }
}
