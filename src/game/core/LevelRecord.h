#pragma once
// The hero's state at the start of one level, as the save data keeps it under "level" + N:
// his health and armour, the coins held, his trophies, the inventory, his weapons with their
// rounds, the weapon in hand and the weapon slots.
#include <nlohmann/json.hpp>

#include <climits>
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

    // What the game keeps and the store reads back, one set of limits for both: the game's
    // counts stop at these ends, and a stored value past them is damage.
    static constexpr int64_t MAX_QUANTITY = 999;       // of one inventory stack
    static constexpr int64_t MAX_COINS = INT32_MAX;    // coins held
    static constexpr int64_t MAX_ROUNDS = INT32_MAX;   // in a clip or in reserve
    static constexpr int64_t MAX_WEAPON_SLOTS = 17;
    static constexpr size_t MAX_ENTRIES = 100;         // of each list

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
    // Reads the stored form of level id. A field missing, of the wrong type or out of range
    // takes its default, and a list entry that cannot be read is skipped (a weapon whose kind
    // makes no weapon, a trophy or an item of no known kind); fault then tells the first thing
    // found wrong. None, with fault, only when the value is no record or that of another level.
    static std::optional<LevelRecord> fromJson(const nlohmann::json& value, uint32_t id, std::string& fault);
};
