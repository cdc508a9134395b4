#pragma once
// The inventory column of the heads-up display: keys and aid kits, one entry per kind in the
// order of arrival, 24 pixels apart, stacking a second item of a kind onto its entry. An entry
// used up slides out and those below glide up into its place.
#include "game/gui/BasicElement.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class InventoryItem;

class InventoryBar : public BasicElement {
public:
    static constexpr double SPACING = 24; // between entries

    InventoryBar();
    ~InventoryBar() override;

    virtual int32_t itemsNum() const;
    // The item at the index, or none.
    virtual const InventoryItem* getItem(int32_t index) const;
    // Removes every item at once; entries already sliding out finish on their own.
    virtual void clear();
    // Adds one item of the kind (InventoryItem's kinds), stacking onto an item of the same
    // kind; ten aid kits carried at once earn the medic achievement.
    virtual void addItem(uint32_t kind);
    // Takes one item of the kind; an entry used up slides out. Nothing without one.
    virtual void removeItem(uint32_t kind);
    virtual bool containsItem(uint32_t kind) const;
    // The screen point where a thing of the kind joins the column: its entry, else below the
    // last entry, else the column's top. Written into out when given, and returned.
    VorPoint getFreePlace(uint32_t kind, VorPoint* out = nullptr) const;

    // Entries sliding out that are not dead yet.
    int32_t leavingNum() const;

protected:
    // For stand-ins that replace every operation.
    struct NoParts {};
    explicit InventoryBar(NoParts);

private:
    InventoryItem* find(uint32_t kind) const;
    void sweep();

    std::vector<std::unique_ptr<InventoryItem>> _items;
    std::vector<std::unique_ptr<InventoryItem>> _leaving;
};
