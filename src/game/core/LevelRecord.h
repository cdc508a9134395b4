#pragma once
// The hero's state at the start of one level, as the save data keeps it under "level" + N:
// his health and armour, the coins held, his trophies, the inventory, his weapons with their
// rounds, the weapon in hand and the weapon slots.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LevelRecord {
public:
    struct Item {
        uint32_t kind = 0; // 1 yellow key, 2 green key, 3 blue key, 4 aid kit
        int32_t quantity = 1;
        bool operator==(const Item&) const = default;
    };
    struct Weapon {
        uint32_t kind = 0; // weapon kinds 1 to 17
        int32_t charger = 0;
        int32_t supply = 0;
        bool operator==(const Weapon&) const = default;
    };

    // The limits beyond which a stored record counts as damaged.
    static constexpr int64_t MAX_QUANTITY = 999;
    static constexpr int64_t MAX_WEAPON_SLOTS = 17;
    static constexpr size_t MAX_ENTRIES = 100;

    uint32_t id = 0;
    double health = 1;
    double armor = 0;
    int32_t coins = 0;
    std::vector<uint32_t> trophies; // item kinds 401 to 410, in the order got
    std::vector<Item> inventory;
    std::vector<Weapon> weapons;
    int32_t weaponIndex = 0; // into weapons
    int32_t weaponMax = 2;

    bool operator==(const LevelRecord&) const = default;

    // The kit of a level without a record: health 1, no armour, coins, trophies or
    // inventory, one pistol with 16 rounds loaded and 32 in reserve, two weapon slots.
    static LevelRecord defaults(uint32_t id);

    // The stored form: id, health, armor, coins, trophies, inventory (kind, quantity),
    // missions (always empty), weapons (kind, charger, supply), weaponIndex, weaponMax.
    nlohmann::json toJson() const;
    // Reads the stored form of level id; none, with what is wrong in fault, when the
    // record is damaged (a field missing, of the wrong type or out of range, or the id of
    // another level).
    static std::optional<LevelRecord> fromJson(const nlohmann::json& value, uint32_t id, std::string& fault);
};
