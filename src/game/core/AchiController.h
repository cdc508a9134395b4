#pragma once
// The ten achievements.
// So far only what the game registry calls (giveCoins sets MEANIE to the coins held);
// the records, thresholds and popups come with the achievements.
#include <cstdint>

class AchiController {
public:
    static constexpr int32_t MEANIE = 6;

    virtual ~AchiController() = default;
    // Adds the amount to the achievement's value, or sets the value when add is false.
    virtual void updateAchievement(int32_t id, int32_t amount = 1, bool add = true) = 0;
};
