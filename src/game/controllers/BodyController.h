#pragma once
// The loose ragdoll and debris parts, oldest first: at most MAX_CAPACITY are kept, and a
// new one beyond that kills the oldest. The hero's and the companion's parts never register.
#include "game/controllers/BasicController.h"

#include <cstdint>

class BasicObject;

class BodyController : public BasicController<BasicObject*> {
public:
    static constexpr int32_t MAX_CAPACITY = 30;

    explicit BodyController(Universe* universe);

    // Appends the part; with MAX_CAPACITY registered the oldest is taken out first (and
    // killed when it is a BasicPart). A part already registered stays where it is.
    void add(BasicObject* part);
    // Empties the part's slot and, by default, cuts it out; nothing when absent.
    void remove(BasicObject* part, bool cut = true);
    bool contains(const BasicObject* part) const;
};
