/*
 * Converts the hero's state at a level's start to and from its stored JSON form, and supplies the
 * starting kit where nothing usable is stored. Reading is tolerant: fromJson takes each field by
 * itself, fills gaps from defaults and drops unreadable list entries, so one damaged value does
 * not cost the rest of the record. A RecordCheck gathers what was wrong along the way, and its
 * message goes out through fault even when a record is returned.
 */
#include "game/core/LevelRecord.h"

#include "game/helpers/RecordCheck.h"
#include "game/helpers/ShopData.h"

#include <algorithm>
#include <cstdint>

using nlohmann::json;

LevelRecord LevelRecord::defaults(uint32_t id) {
    LevelRecord r;
    r.id = id;
    r.weapons.push_back({ShopData::WEAPON_WALTHER_P99, 16, 32});
    return r;
}

json LevelRecord::toJson() const {
    // Each list starts as json::array() because a default json is null: an empty list would then
    // be written as null, which fromJson refuses as not a list.
    json trophyList = json::array();
    for (uint32_t t : trophies)
        trophyList.push_back(t);
    json items = json::array();
    for (const Item& i : inventory)
        items.push_back({{"kind", i.kind}, {"quantity", i.quantity}});
    json weaponList = json::array();
    for (const Weapon& w : weapons)
        weaponList.push_back({{"kind", w.kind}, {"charger", w.charger}, {"supply", w.supply}});
    return {{"id", id},
            {"health", health},
            {"armor", armor},
            {"coins", coins},
            {"trophies", trophyList},
            {"inventory", items},
            {"missions", json::array()},
            {"weapons", weaponList},
            {"weaponIndex", weaponIndex},
            {"weaponMax", weaponMax}};
}

std::optional<LevelRecord> LevelRecord::fromJson(const json& value, uint32_t id, std::string& fault) {
    RecordCheck check(value);
    if (!check.ok()) {
        fault = check.fault();
        return std::nullopt;
    }
    // Only a readable id that differs refuses the whole record: 5 stored where 3 is wanted returns
    // nothing. A missing, mistyped or out-of-range id passes here, and the record is read as that
    // of the wanted level.
    if (value.contains("id") && RecordCheck::asInteger(value["id"], 0, UINT32_MAX) &&
        RecordCheck::asInteger(value["id"], 0, UINT32_MAX) != int64_t(id)) {
        fault = "the id is that of another level";
        return std::nullopt;
    }
    const LevelRecord kit = defaults(id);
    LevelRecord r;
    r.id = id;
    check.integer("id", id, id);
    r.health = check.real("health", 0, 1e6).value_or(kit.health);
    r.armor = check.real("armor", 0, 1e6).value_or(kit.armor);
    r.coins = int32_t(check.integer("coins", 0, MAX_COINS).value_or(kit.coins));
    // A list of more entries than any game makes is read up to its limit.
    auto entries = [&](const char* field) -> std::vector<const json*> {
        // The pointers lead into value itself, so they hold only while value lives unchanged.
        std::vector<const json*> out;
        if (!check.has(field)) {
            check.list(field, 0, MAX_ENTRIES);
            return out;
        }
        const json& list = value[field];
        if (!list.is_array()) {
            check.fail(std::string(field) + " is not a list");
            return out;
        }
        if (list.size() > MAX_ENTRIES) check.fail(std::string(field) + " holds more than " + std::to_string(MAX_ENTRIES) + " entries");
        for (size_t i = 0; i < list.size() && i < MAX_ENTRIES; ++i)
            out.push_back(&list[i]);
        return out;
    };
    for (const json* t : entries("trophies")) {
        auto kind = RecordCheck::asInteger(*t, ShopData::TROPHY_BELT, ShopData::TROPHY_BELT + 9);
        if (!kind)
            check.fail("trophies holds an entry that is no trophy");
        else
            r.trophies.push_back(uint32_t(*kind));
    }
    for (const json* entry : entries("inventory")) {
        RecordCheck item(*entry);
        auto kind = item.integer("kind", 1, 4);
        // A stack larger than the game keeps is the largest it keeps.
        auto quantity = item.integer("quantity", 1, INT64_MAX);
        if (!item.ok()) {
            check.fail("inventory entry: " + item.fault());
            continue;
        }
        // A stored 5000 is kept as 999 with the fault noted, while a stored 0 has already failed
        // the range above and lost its entry.
        if (*quantity > MAX_QUANTITY) check.fail("inventory entry: a stack of more than " + std::to_string(MAX_QUANTITY));
        r.inventory.push_back({uint32_t(*kind), int32_t(std::min(*quantity, MAX_QUANTITY))});
    }
    entries("missions");
    // The weapon in hand is found again among the weapons kept; when it is the one skipped,
    // the first is in hand.
    const json* index = value.contains("weaponIndex") ? &value["weaponIndex"] : nullptr;
    const std::vector<const json*> stored = entries("weapons");
    const auto storedIndex = index ? RecordCheck::asInteger(*index, 0, int64_t(stored.empty() ? 0 : stored.size() - 1))
                                   : std::nullopt;
    // The result is dropped: the call is made so that check notes the missing or out-of-range
    // index.
    if (!storedIndex) check.integer("weaponIndex", 0, int64_t(stored.empty() ? 0 : stored.size() - 1));
    r.weaponIndex = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        RecordCheck weapon(*stored[i]);
        auto kind = weapon.integer("kind", ShopData::WEAPON_SWORD, ShopData::WEAPON_PICK);
        auto charger = weapon.integer("charger", 0, MAX_ROUNDS);
        auto supply = weapon.integer("supply", 0, MAX_ROUNDS);
        if (!weapon.ok()) {
            check.fail("weapons entry: " + weapon.fault());
            continue;
        }
        // The stored index counts skipped entries too, so it is translated here. With three stored
        // weapons, weaponIndex 2 and the first entry unreadable, one weapon has been kept when i
        // reaches 2, and the index becomes 1.
        if (storedIndex && size_t(*storedIndex) == i) r.weaponIndex = int32_t(r.weapons.size());
        r.weapons.push_back({uint32_t(*kind), int32_t(*charger), int32_t(*supply)});
    }
    // The kit's pistol replaces only a missing or mistyped list; a list that is present keeps what
    // could be read from it, even if that is nothing.
    if (!value.contains("weapons") || !value["weapons"].is_array()) r.weapons = kit.weapons;
    r.weaponMax = int32_t(check.integer("weaponMax", 1, MAX_WEAPON_SLOTS).value_or(kit.weaponMax));
    fault = check.fault();
    return r;
}
