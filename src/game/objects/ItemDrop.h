#pragma once
// The drop queue that chests and lockers share: the entries of their item list released one
// unit at a time as pick-ups or flying trophies, coins paid out greedily from the largest
// denomination 0.05 seconds apart, every other unit after a pause of 0.1 seconds.
//
// An entry of a kind the container does not release is skipped (never a stall that keeps
// the rest of the list back), and a unit of "ammoDefault" while the hero carries no firearm
// drops nothing.
#include "game/objects/ItemRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BasicObject;
class VorTaskManager;

class ItemDrop {
public:
    struct Entry {
        uint32_t kind = 0;
        double quantity = 0;
    };
    // Which goods the container holds back: the chest's and the locker's sets differ.
    enum class Owner { Chest, Locker };

    explicit ItemDrop(Owner owner);
    ~ItemDrop();

    // The layout's records: each present one becomes an entry of its item kind (NONE for a
    // key that names nothing).
    void setItems(const std::vector<std::optional<ItemRecord>>& records);
    const std::vector<Entry>& items() const { return _items; }
    // Whether the container releases the kind at all.
    bool releases(uint32_t kind) const;

    // Starts the drop from the first entry: a pause of 0.1 seconds and the drop step, by turns.
    void start(BasicObject& container);
    // Empties the queue: nothing more drops.
    void stop();
    bool isRunning() const;

private:
    bool step(BasicObject& container);

    Owner _owner;
    std::vector<Entry> _items;
    size_t _itemIndex = 0;
    size_t _nominalIndex = 0;
    double _coinDelay = 0;
    std::unique_ptr<VorTaskManager> _tm;
};
