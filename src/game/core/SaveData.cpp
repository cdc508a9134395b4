/*
 * Turns the running game's state into JSON records of one local store and back. Writing gathers
 * values from the hero, the display and the objects behind G and VorG; reading checks the stored
 * JSON first, logs what is damaged and then hands the usable values to those same objects. The
 * level record is also kept in memory, so a level can be applied again without going to the store.
 * The shared objects are tested before use: on reading, values for an absent one are dropped, and
 * on writing, defaults or an empty list stand in for it.
 */
#include "game/core/SaveData.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/Text.h"
#include "game/core/Tracker.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/RecordCheck.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/debug/VorConsole.h"

#include <algorithm>
#include <charconv>

using nlohmann::json;

namespace {

// These names are part of the stored data: with a changed spelling, records already saved would no
// longer be found and their defaults would be used.
constexpr const char* KEY_LEVELS = "levels";
constexpr const char* KEY_PREF = "pref";
constexpr const char* KEY_STATS = "stats";
constexpr const char* KEY_ACHI = "achi25";

// The initial values double as the settings of a store without a usable record: readPreferences
// applies a default-made Preferences in that case.
struct Preferences {
    bool music = true;
    bool sound = true;
    std::string lang = "en";
    bool blood = true;
    std::optional<std::string> keyboard; // none: the default keys
    bool smoothing = true;
    bool autoPause = true;
};

// Eight letters of the keyboard table joined by commas.
bool validKeys(const std::string& text) {
    // The loop runs while start is at most the size, not below it, so that a trailing comma still
    // yields a last, empty item, which is then refused. For "W,S" the items are "W" (start 0,
    // comma 1) and "S" (start 2, end 3); start becomes 4 and the loop ends with 2 items, which is
    // not 8.
    size_t start = 0, items = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (!PlayerController::isKey(text.substr(start, comma - start))) return false;
        ++items;
        start = comma + 1;
    }
    return items == 8;
}

// The preferences of a stored record: a field missing (music and sound excepted) or damaged
// takes the value of a store without the record, with what is wrong in fault; none when the
// value is no record.
std::optional<Preferences> parsePreferences(const json& value, std::string& fault) {
    // Tested before a field is looked up, so a failure here concerns the value as a whole. Later
    // failures only add to the fault, and the preferences are still returned.
    RecordCheck check(value);
    if (!check.ok()) {
        fault = check.fault();
        return std::nullopt;
    }
    Preferences p;
    // A missing switch of music or sound reads as off; one of the later fields as on.
    p.music = check.has("music") ? check.boolean("music").value_or(true) : false;
    // has keeps two cases apart: a record without the field gives false, while a field that yields
    // no boolean gives true through value_or.
    p.sound = check.has("sound") ? check.boolean("sound").value_or(true) : false;
    p.lang = check.text("lang", true).value_or("en");
    // Text::loadLang refuses other codes, so one is replaced here before readPreferences passes it
    // to G::lang and to the loader.
    if (p.lang != Text::LANG_EN && p.lang != Text::LANG_RU) {
        check.fail("lang is neither \"en\" nor \"ru\"");
        p.lang = "en";
    }
    p.blood = check.boolean("blood", true).value_or(true);
    p.keyboard = check.text("keyboard", true);
    // One wrong item drops the whole text, unlike setKeyboard, which falls back action by action.
    // With the text gone, setKeyboard receives none and restores all eight default letters.
    if (p.keyboard && !validKeys(*p.keyboard)) {
        check.fail("keyboard is not eight letters of the control keys");
        p.keyboard.reset();
    }
    p.smoothing = check.boolean("smoothing", true).value_or(true);
    p.autoPause = check.boolean("autoPause", true).value_or(true);
    fault = check.fault();
    return p;
}

// Fills the statistics from the stored record, item by item: an entry that cannot be read
// leaves its counter at 0 (a weapon's pair is skipped), with what is wrong in fault. False,
// leaving the statistics reset, when the value is no record.
bool parseStatistic(const json& value, Tracker& statistic, std::string& fault) {
    // Relies on readStatistic having reset the statistics just before: an unreadable entry is
    // simply not assigned, so its 0 comes from that reset, and the weapon pairs are appended to
    // the lists as they stand.
    RecordCheck check(value);
    if (!check.ok()) {
        fault = check.fault();
        return false;
    }
    // A list of the wrong length is reported but still returned, and the loops below stop at the
    // shorter of the two lengths. With 10 counters, 12 stored entries fill all 10 and 7 fill the
    // first 7. The limit passed to list is the largest size_t, so that the length is judged here
    // with its own message.
    auto items = [&](const char* field, size_t size) -> const json* {
        const json* list = check.list(field, 0, size_t(-1));
        if (list && list->size() != size)
            check.fail(std::string(field) + " holds " + std::to_string(list->size()) + " entries, not " +
                       std::to_string(size));
        return list;
    };
    if (const json* list = items("basicList", Tracker::BASIC_COUNT))
        for (size_t i = 0; i < Tracker::BASIC_COUNT && i < list->size(); ++i) {
            auto n = RecordCheck::asInteger((*list)[i], 0, Tracker::MAX_COUNT);
            if (!n)
                check.fail("basicList holds an entry that is not a count");
            else
                statistic.basicList[i] = *n;
        }
    const json* kinds = check.list("weaponKinds", 0, size_t(-1), true);
    const json* kills = check.list("weaponKills", 0, size_t(-1), true);
    // A kind and its kills belong together by index, so neither list is used without the other.
    if (kinds && kills) {
        if (kinds->size() != kills->size()) check.fail("weaponKinds and weaponKills differ in length");
        // Stops at the shorter list, as an entry without its partner has no meaning, and at
        // MAX_ENTRIES, which bounds the work whatever length was stored.
        for (size_t i = 0; i < kinds->size() && i < kills->size() && i < LevelRecord::MAX_ENTRIES; ++i) {
            auto kind = RecordCheck::asInteger((*kinds)[i], ShopData::WEAPON_SWORD, ShopData::WEAPON_PICK);
            auto count = RecordCheck::asInteger((*kills)[i], 0, Tracker::MAX_COUNT);
            // The count looks for a kind already taken, so the first pair of a kind stands: kinds
            // A, B, A with kills 3, 1, 9 keep A with 3 and B with 1. The test for a missing kind
            // must come first, because the last condition reads its value.
            if (!kind || !count || std::count(statistic.weaponKinds.begin(), statistic.weaponKinds.end(), *kind))
                check.fail("weaponKinds or weaponKills holds a wrong entry");
            else {
                // Both lists grow in the same step, which keeps their indexes paired even after
                // wrong entries were skipped.
                statistic.weaponKinds.push_back(int32_t(*kind));
                statistic.weaponKills.push_back(*count);
            }
        }
    }
    if (const json* list = items("trophyList", Tracker::LEVEL_COUNT))
        for (size_t i = 0; i < Tracker::LEVEL_COUNT && i < list->size(); ++i) {
            auto n = RecordCheck::asInteger((*list)[i], 0, 1);
            if (!n)
                check.fail("trophyList holds an entry other than 0 or 1");
            else
                statistic.trophyList[i] = int32_t(*n);
        }
    fault = check.fault();
    return true;
}

// Ten items "value|flag", the value a whole number from 0, the flag 0 or 1.
bool validAchievements(const std::string& text) {
    size_t start = 0;
    int32_t items = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        ++items;
        size_t bar = item.find('|');
        // A bar at position 0 means that no digits stand before it.
        if (bar == std::string::npos || bar == 0) return false;
        int32_t value = 0;
        // The number must end exactly at the bar: "12a|1" stops at the "a" and is refused, and
        // 3000000000 fails as out of range for 32 bits. from_chars accepts a minus sign, which is
        // why the sign is tested separately.
        auto [ptr, ec] = std::from_chars(item.data(), item.data() + bar, value);
        // (an achievement's value is a whole number of 32 bits; the game's never goes below 0)
        if (ec != std::errc() || ptr != item.data() + bar || value < 0) return false;
        // The flag is everything after the first bar, so "3|1|1" gives "1|1" and is refused.
        const std::string flag = item.substr(bar + 1);
        if (flag != "0" && flag != "1") return false;
    }
    return items == AchiController::COUNT;
}

} // namespace

SaveData::SaveData() {
    cookie.bind(STORE_NAME);
    if (VorG::console) {
        _console = VorG::console;
        // The handlers hold this object's address, so they must not outlive it; the destructor
        // unregisters them.
        _console->registerCommand("erasesaves", [this](const std::vector<std::string>&) { eraseSaves(); });
        _console->registerCommand("eraseachi", [this](const std::vector<std::string>&) { eraseAchi(); });
    }
}

SaveData::~SaveData() {
    // The console remembered at construction is touched only while it is still the current one,
    // since the pointer could otherwise lead to a console that is gone.
    if (_console && _console == VorG::console) {
        _console->unregister("erasesaves");
        _console->unregister("eraseachi");
    }
}

void SaveData::reportDamaged(const std::string& key, const std::string& fault, bool whole) const {
    VorG::log("SaveData - The record \"" + key + "\" of the store \"" + STORE_NAME + "\" is damaged (" +
                  fault + "); " +
                  (whole ? "its defaults are used." : "the rest of it is used, and what is wrong left out or at its default."),
              rt::LogKind::ERROR);
}

void SaveData::eraseSaves() {
    // availableLevels and data survive this, so the next write stores at least the same number of
    // unlocked levels again, and read can still apply the level record held in memory.
    cookie.clear();
}

void SaveData::eraseAchi() {
    if (G::achievements) G::achievements->reset();
}

void SaveData::write(Player& hero, int32_t n) {
    // The number never falls here: writing level 2 with 5 levels unlocked keeps 5. n is expected
    // within 1 to LEVEL_COUNT, the range readPreferences accepts.
    availableLevels = std::max(availableLevels, n);

    LevelRecord r;
    // read compares this id with the level asked for to decide whether the record in memory can be
    // reused.
    r.id = uint32_t(n);
    r.health = hero.health;
    r.armor = hero.armor;
    r.coins = G::numCoins;
    r.trophies = hero.trophyList;
    if (G::gameGui && G::gameGui->inventoryBar) {
        const InventoryBar& bar = *G::gameGui->inventoryBar;
        for (int32_t i = 0; i < bar.itemsNum(); ++i)
            if (const InventoryItem* item = bar.getItem(i))
                r.inventory.push_back({item->kind(), item->quantity()});
    }
    // Empty slots are left out, so the weapon in hand is found again by its place among the
    // weapons kept.
    r.weaponIndex = 0;
    // With a weapon in slot 0, nothing in slot 1 and the weapon in hand in slot 2, one weapon has
    // been kept when slot 2 is reached, so the stored index is 1. If the slot in hand is empty,
    // the index stays 0.
    for (size_t slot = 0; slot < hero.weaponList.size(); ++slot) {
        const BasicWeapon* weapon = hero.weaponList[slot].get();
        if (!weapon) continue;
        if (int32_t(slot) == hero.weaponIndex) r.weaponIndex = int32_t(r.weapons.size());
        r.weapons.push_back({uint32_t(weapon->kind), weapon->charger, weapon->supply});
    }
    r.weaponMax = hero.weaponMax;
    // A later read of the same level takes this copy and does not go to the store.
    data = r;

    // One write for the whole entry: a process killed between separate writes would leave
    // the new level open without its record (the hero's kit lost), or without its counts.
    json values = json::object();
    values[KEY_LEVELS] = json{{"availableLevels", availableLevels}};
    values[levelKey(n)] = r.toJson();
    values[KEY_STATS] = statisticValues();
    values[KEY_ACHI] = achievementValues();
    cookie.writeAll(values);
    _isExistsStats = true;
    _isExistsAchievements = true;
}

std::optional<LevelRecord> SaveData::readLevel(int32_t n) const {
    const std::string key = levelKey(n);
    json stored = cookie.read(key);
    // No record is an ordinary case, such as a level not reached yet, and is not logged.
    if (stored.is_null()) return std::nullopt;
    std::string fault;
    std::optional<LevelRecord> r = LevelRecord::fromJson(stored, uint32_t(n), fault);
    // A fault can come with a record, which is then used in part, or without one; the last
    // argument tells the log which of the two it is.
    if (!fault.empty()) reportDamaged(key, fault, !r);
    return r;
}

void SaveData::read(Player* hero, int32_t n) {
    // The record comes from memory if it is of this level, else from the store, else from the
    // defaults. After write for level 3, reading level 3 uses the copy in data, while reading
    // level 4 looks in the store. From here on data holds a value.
    if (!data || data->id != uint32_t(n)) data = readLevel(n);
    if (!data) data = LevelRecord::defaults(uint32_t(n));
    // Without a hero the call only loads data; the coins and the display stay untouched.
    if (!hero) return;
    const LevelRecord& r = *data;
    GameGui* gui = G::gameGui;

    hero->health = r.health;
    hero->armor = r.armor;
    // Not stored, but derived from the armor, so the two cannot disagree after loading.
    hero->armored = r.armor > 0;
    hero->weaponMax = r.weaponMax;
    if (gui && gui->healthBar) gui->healthBar->update(hero->health, hero->totalHealth);
    G::numCoins = r.coins;
    if (gui && gui->coinsBar) gui->coinsBar->update(G::numCoins);
    if (gui && gui->weaponBar) gui->weaponBar->setMax(r.weaponMax);
    hero->weaponList.clear();
    for (const LevelRecord::Weapon& entry : r.weapons)
        if (auto weapon = getWeapon(entry)) hero->weaponList.push_back(std::move(weapon));
    // An index past the end falls on the last weapon: 5 with three weapons becomes 2. The size is
    // cast before 1 is subtracted, as an unsigned 0 would wrap around, and the outer max keeps the
    // upper bound at 0 for an empty list, since clamp needs a range that is not reversed.
    hero->weaponIndex = std::clamp(r.weaponIndex, 0, std::max(0, int32_t(hero->weaponList.size()) - 1));
    if (hero->weaponList.empty()) {
        // A record left without one weapon we know still gives the wrench he starts with: he never
        // goes on holding the weapon that was just thrown away.
        hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_WENCH_NAKED));
        hero->weaponIndex = 0;
    }
    // The bar takes one piece per call, so an entry with quantity 3 is added three times; clearing
    // first keeps the items of the previous state from being counted in.
    if (gui && gui->inventoryBar) {
        gui->inventoryBar->clear();
        for (const LevelRecord::Item& item : r.inventory)
            for (int32_t i = 0; i < item.quantity; ++i)
                gui->inventoryBar->addItem(item.kind);
    }
    // Reset first, so that the trophies of the record do not join those the hero already had.
    hero->resetTrophies();
    for (uint32_t trophy : r.trophies)
        hero->addTrophy(trophy);
    // Called once the weapons, the index, the armor and the trophies are in place, so that it
    // works from the loaded state.
    hero->updateEquipment();
    if (gui && gui->weaponBar) {
        gui->weaponBar->setNumOfExistWeapons(int32_t(hero->weaponList.size()));
        gui->weaponBar->setCurWeaponIndex(hero->weaponIndex);
    }
}

void SaveData::writePreferences() {
    // For an absent object the value written is the default that reading would use without a
    // record: music and sound on, and the letters of resetByDefaults.
    json pref = {{"music", G::music ? G::music->enable() : true},
                 {"sound", VorG::sound ? VorG::sound->enable : true},
                 {"lang", G::lang},
                 {"blood", G::greenBlood},
                 {"keyboard", G::controls ? G::controls->keyboard() : std::string("W,S,A,D,E,R,Q,H")},
                 {"smoothing", G::smoothing},
                 {"autoPause", G::autoPause}};
    cookie.write(KEY_PREF, pref);
}

void SaveData::readPreferences() {
    json levels = cookie.read(KEY_LEVELS);
    // Set before the record is looked at, so a missing or damaged one leaves the first level open.
    availableLevels = 1;
    if (!levels.is_null()) {
        RecordCheck check(levels);
        auto n = check.integer("availableLevels", 1, LEVEL_COUNT);
        if (n)
            availableLevels = int32_t(*n);
        else
            reportDamaged(KEY_LEVELS, check.fault());
    }

    json stored = cookie.read(KEY_PREF);
    std::optional<Preferences> p;
    if (!stored.is_null()) {
        std::string fault;
        p = parsePreferences(stored, fault);
        if (!fault.empty()) reportDamaged(KEY_PREF, fault, !p);
    }
    // Defaults are applied even without a record, so the settings do not keep whatever they held
    // before the call.
    const Preferences prefs = p.value_or(Preferences());
    if (G::music) G::music->setEnable(prefs.music);
    if (VorG::sound) VorG::sound->enable = prefs.sound;
    if (G::controls) G::controls->setKeyboard(prefs.keyboard);
    G::lang = prefs.lang;
    G::greenBlood = prefs.blood;
    G::smoothing = prefs.smoothing;
    G::autoPause = prefs.autoPause;
    // Without a stored record the language stays what was loaded at start (English).
    if (p && G::text) G::text->loadLang(prefs.lang);
}

json SaveData::statisticValues() const {
    json stats = json::object();
    if (const Tracker* s = G::statistic) {
        stats["basicList"] = s->basicList;
        stats["weaponKinds"] = s->weaponKinds;
        stats["weaponKills"] = s->weaponKills;
        stats["trophyList"] = s->trophyList;
    } else {
        // A fresh Tracker supplies the two fixed lists, so the record has the same four fields
        // with or without live statistics, and parseStatistic can read it back.
        Tracker empty;
        stats = {{"basicList", empty.basicList},
                 {"weaponKinds", json::array()},
                 {"weaponKills", json::array()},
                 {"trophyList", empty.trophyList}};
    }
    return stats;
}

void SaveData::writeStatistic() {
    cookie.write(KEY_STATS, statisticValues());
    _isExistsStats = true;
}

void SaveData::readStatistic() {
    if (G::statistic) G::statistic->reset();
    json stored = cookie.read(KEY_STATS);
    // The presence of a record alone counts here, even if it proves damaged or there is no tracker
    // to fill; for achievements the text must be there as well.
    _isExistsStats = !stored.is_null();
    if (stored.is_null() || !G::statistic) return;
    std::string fault;
    const bool read = parseStatistic(stored, *G::statistic, fault);
    if (!fault.empty()) reportDamaged(KEY_STATS, fault, !read);
}

json SaveData::achievementValues() const {
    // Without live achievements, those of a new controller are written, in the same text form.
    return json{{"achi", G::achievements ? G::achievements->data() : AchiController().data()}};
}

void SaveData::writeAchievements() {
    cookie.write(KEY_ACHI, achievementValues());
    _isExistsAchievements = true;
}

void SaveData::readAchievements() {
    if (G::achievements) G::achievements->reset();
    json stored = cookie.read(KEY_ACHI);
    _isExistsAchievements = false;
    if (stored.is_null()) return;
    RecordCheck check(stored);
    std::optional<std::string> text = check.text("achi");
    // A record without its text counts as none. Of a text, what can be read is taken, item by
    // item (achievements without an item keep their values).
    _isExistsAchievements = text.has_value();
    // This test only decides whether damage is logged; the text goes to setData either way.
    if (text && !validAchievements(*text)) check.fail("achi is not ten items of a count, \"|\" and 0 or 1");
    if (!check.ok()) reportDamaged(KEY_ACHI, check.fault(), !text);
    if (text && G::achievements) G::achievements->setData(*text);
}

std::unique_ptr<BasicWeapon> SaveData::getWeapon(const LevelRecord::Weapon& entry) const {
    // make may know no such kind; read then leaves the weapon out of the hero's list. For a known
    // kind the stored rounds replace those the new weapon came with.
    std::unique_ptr<BasicWeapon> weapon = BasicWeapon::make(entry.kind);
    if (!weapon) return nullptr;
    weapon->charger = entry.charger;
    weapon->supply = entry.supply;
    return weapon;
}
