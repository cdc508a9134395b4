#pragma once
// The slot-list base of the world's registries (objects, things, loose bodies, joints).
//
// A registry holds entries in slots that may be empty (a value-initialised entry: nullptr
// for the registries of plain, non-owning pointers). Every
// walk reads the slot count once at its start and skips empty slots, so an entry added
// during a walk is first visited by the next walk, and an entry that removes itself while
// it is being called only empties its slot.
#include <cstddef>
#include <cstdint>
#include <vector>

class Universe;

template <class E> class BasicController {
public:
    explicit BasicController(Universe* universe) : _universe(universe) {}
    virtual ~BasicController() = default;
    BasicController(const BasicController&) = delete;
    BasicController& operator=(const BasicController&) = delete;

    using Entry = E;

    // The registered entries; an empty slot holds Entry{}.
    std::vector<E> members;

    // Per-frame work; nothing here.
    virtual void update() {}
    // Empties every slot, then the list.
    virtual void clear() {
        for (auto& m : members)
            m = E{};
        members.clear();
    }

    // The number of slots, empty ones included.
    int32_t size() const { return int32_t(members.size()); }
    // The number of slots that hold an entry.
    int32_t count() const {
        int32_t n = 0;
        for (const E& m : members)
            if (!(m == E{})) ++n;
        return n;
    }
    Universe* universe() const { return _universe; }

protected:
    // The first empty slot, else a new one at the end.
    void put(const E& entry) {
        for (auto& m : members)
            if (m == E{}) {
                m = entry;
                return;
            }
        members.push_back(entry);
    }
    // Empties the first slot holding the entry, and cuts it out when asked; false when absent.
    bool take(const E& entry, bool cut) {
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i] == entry) {
                if (cut)
                    members.erase(members.begin() + long(i));
                else
                    members[i] = E{};
                return true;
            }
        return false;
    }

    Universe* _universe;
};
