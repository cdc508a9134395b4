#pragma once
// One item of the inventory bar.
#include <cstdint>

class InventoryItem {
public:
    static constexpr uint32_t YELLOW_KEY = 1;
    static constexpr uint32_t GREEN_KEY = 2;
    static constexpr uint32_t BLUE_KEY = 3;
    static constexpr uint32_t AIDKIT = 4;

    uint32_t kind = 0;
    int32_t quantity = 1;
};
