#pragma once
// The statistics: counters of what the player did over all games.
// So far only what the game registry calls (giveCoins counts money here); the counters
// themselves come with the statistics.
#include <cstdint>

class Tracker {
public:
    static constexpr int32_t PLAY_TIME = 1; // milliseconds of play (the world adds them when it stops)
    static constexpr int32_t MONEY = 2;     // coins collected

    virtual ~Tracker() = default;
    // Adds the amount to the counter, or sets the counter to it when add is false.
    virtual void track(int32_t index, int32_t amount = 1, bool add = true) = 0;
};
