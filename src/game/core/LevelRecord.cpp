#include "game/core/LevelRecord.h"

#include "game/helpers/RecordCheck.h"
#include "game/helpers/ShopData.h"

#include <cstdint>

using nlohmann::json;

LevelRecord LevelRecord::defaults(uint32_t id) {
    LevelRecord r;
    r.id = id;
    r.weapons.push_back({ShopData::WEAPON_WALTHER_P99, 16, 32});
    return r;
}

json LevelRecord::toJson() const {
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
    LevelRecord r;
    r.id = uint32_t(check.integer("id", id, id).value_or(id));
    r.health = check.real("health", 0, 1e6).value_or(0);
    r.armor = check.real("armor", 0, 1e6).value_or(0);
    r.coins = int32_t(check.integer("coins", 0, INT32_MAX).value_or(0));
    if (const json* list = check.list("trophies", 0, MAX_ENTRIES))
        for (const json& t : *list) {
            auto kind = RecordCheck::asInteger(t, ShopData::TROPHY_BELT, ShopData::TROPHY_BELT + 9);
            if (!kind)
                check.fail("trophies holds an entry that is no trophy");
            else
                r.trophies.push_back(uint32_t(*kind));
        }
    if (const json* list = check.list("inventory", 0, MAX_ENTRIES))
        for (const json& entry : *list) {
            RecordCheck item(entry);
            auto kind = item.integer("kind", 1, 4);
            auto quantity = item.integer("quantity", 1, MAX_QUANTITY);
            if (!item.ok())
                check.fail("inventory entry: " + item.fault());
            else
                r.inventory.push_back({uint32_t(*kind), int32_t(*quantity)});
        }
    check.list("missions", 0, MAX_ENTRIES);
    if (const json* list = check.list("weapons", 0, MAX_ENTRIES))
        for (const json& entry : *list) {
            RecordCheck weapon(entry);
            auto kind = weapon.integer("kind", ShopData::WEAPON_SWORD, ShopData::WEAPON_PICK);
            auto charger = weapon.integer("charger", 0, INT32_MAX);
            auto supply = weapon.integer("supply", 0, INT32_MAX);
            if (!weapon.ok())
                check.fail("weapons entry: " + weapon.fault());
            else
                r.weapons.push_back({uint32_t(*kind), int32_t(*charger), int32_t(*supply)});
        }
    const int64_t lastIndex = r.weapons.empty() ? 0 : int64_t(r.weapons.size()) - 1;
    r.weaponIndex = int32_t(check.integer("weaponIndex", 0, lastIndex).value_or(0));
    r.weaponMax = int32_t(check.integer("weaponMax", 1, MAX_WEAPON_SLOTS).value_or(2));
    if (!check.ok()) {
        fault = check.fault();
        return std::nullopt;
    }
    return r;
}
