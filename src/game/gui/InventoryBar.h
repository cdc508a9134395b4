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
    // Whether an item of the kind is held.
    virtual bool containsItem(uint32_t kind) const = 0;
    // Takes one item of the kind; the entry goes, closing the gap, when none is left.
    virtual void removeItem(uint32_t kind) = 0;
};
