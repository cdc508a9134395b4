#pragma once
// The inventory bar of the heads-up display: keys and aid kits, stacked by kind.
// So far only what the game core calls; the bar itself comes with the display.
#include <cstdint>

class InventoryItem;

class InventoryBar {
public:
    virtual ~InventoryBar() = default;
    virtual int32_t itemsNum() const = 0;
    // The item at the index, or none.
    virtual const InventoryItem* getItem(int32_t index) const = 0;
    // Removes every item.
    virtual void clear() = 0;
    // Adds one item of the kind (InventoryItem's kinds), stacking onto an item of the same
    // kind.
    virtual void addItem(uint32_t kind) = 0;
};
