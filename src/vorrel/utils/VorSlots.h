#pragma once
// Lists whose slots may be empty (a null entry), as the processor, groups, events
// and the sound manager keep them: a freed slot is filled again before the list grows,
// so lists that gain and lose members every few frames do not grow.
#include <algorithm>
#include <vector>

class VorSlots {
public:
    VorSlots() = delete;

    // Puts the item into the first empty slot, or appends it.
    template <class T> static void put(std::vector<T>& slots, T item) {
        auto slot = std::find(slots.begin(), slots.end(), nullptr);
        if (slot != slots.end())
            *slot = std::move(item);
        else
            slots.push_back(std::move(item));
    }

    // Empties the first slot holding the item; with splice the slot is cut out of the list.
    // False, changing nothing, when no slot holds it.
    template <class T, class U> static bool take(std::vector<T>& slots, const U& item, bool splice) {
        auto slot = std::find(slots.begin(), slots.end(), item);
        if (slot == slots.end()) return false;
        if (splice)
            slots.erase(slot);
        else
            *slot = nullptr;
        return true;
    }
};
