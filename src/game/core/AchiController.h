#pragma once
// The ten achievements: a value each that some counts of the game raise or set, earned
// once when it reaches its threshold. Earning shows the achievement popup of the heads-up
// display and, for four of them, submits a key to the sponsor's achievement service.
#include "vorrel/VorPoint.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class AchiController {
public:
    static constexpr int32_t HEAD_HUNTER = 0;
    static constexpr int32_t SILENT_STORM = 1;
    static constexpr int32_t MEDIC = 2;
    static constexpr int32_t COLD_STEEL = 3;
    static constexpr int32_t ARMS_GEEK = 4;
    static constexpr int32_t CRUSHER = 5;
    static constexpr int32_t MEANIE = 6;
    static constexpr int32_t TROPHY_HUNTER = 7;
    static constexpr int32_t DEMENTED_KILLER = 8;
    static constexpr int32_t DEFAT_BOSS = 9;

    static constexpr int32_t COUNT = 10;
    // The names by id; "achi_" + name is the title text, "achi_desc_" + name the description.
    static constexpr std::array<const char*, COUNT> NAMES = {
        "head_hunter", "silent_storm", "medic",         "cold_steel",      "arms_geek",
        "crusher",     "meanie",       "trophy_hunter", "demented_Killer", "defeat_boss"};
    static constexpr std::array<int32_t, COUNT> CONDITIONS = {50, 1, 10, 50, 12, 1000, 10000, 16, 350, 1};
    // The sponsor key submitted on earning, or none.
    static constexpr std::array<const char*, COUNT> SPONSOR_KEYS = {
        nullptr, "blood_storm", nullptr,           nullptr, nullptr,
        nullptr, "meanie",      "treasure_hunter", nullptr, "defat_boss"};

    struct Record {
        std::string name;
        int32_t value = 0;
        bool earned = false;
    };
    // What the achievements screen shows of one achievement.
    struct Object {
        double x = 0, y = 0; // screen pixels
        int32_t progress = 0;
        bool earned = false;
    };

    std::array<Record, COUNT> list;

    AchiController();
    virtual ~AchiController() = default;

    // The name; "undefined" for an id outside 0 to 9.
    static std::string getName(int32_t id);
    // The id; -1 for a name that is none of NAMES.
    static int32_t getId(const std::string& name);

    // Adds the amount to the value, or sets the value when add is false; reaching the
    // threshold earns the achievement, once: the popup and its sponsor key. An earned
    // achievement stays earned whatever its value does later. Nothing for an id outside.
    virtual void updateAchievement(int32_t id, int32_t amount = 1, bool add = true);
    // 100 once the threshold is reached, else the value in percent of it, truncated; 0 for
    // an id outside.
    int32_t getProgress(int32_t id) const;
    bool isEarned(int32_t id) const;
    // Where the achievement's icon lies on the achievements screen, from the screen centre;
    // (0, 0) for an id outside.
    static VorPoint getPosition(int32_t id);
    std::optional<Object> getObject(int32_t id) const;
    // Every value 0, none earned.
    void reset();

    // The achievements as text: per id the value, "|" and 1 (earned) or 0, joined by
    // commas, as in "12|0,1|1,0|0,...".
    std::string data() const;
    // Reads that form item by item: a value that is not a number reads 0, and earned is
    // true exactly when the flag reads 1. Items beyond the tenth are ignored; achievements
    // without an item keep what they hold.
    void setData(const std::string& text);

private:
    static bool validId(int32_t id) { return id >= 0 && id < COUNT; }
};
