/*
 * Keeps the loose parts in order of arrival and makes room for a new one by killing the oldest.
 * New parts are only appended, never put into an empty slot, so the lowest occupied slot holds the
 * oldest.
 */
#include "game/controllers/BodyController.h"

#include "game/objects/BasicObject.h"
#include "game/objects/BasicPart.h"

BodyController::BodyController(Universe* universe) : BasicController(universe) {}

bool BodyController::contains(const BasicObject* part) const {
    for (const BasicObject* m : members)
        if (m == part) return true;
    return false;
}

void BodyController::add(BasicObject* part) {
    if (!part || contains(part)) return;
    if (count() >= MAX_CAPACITY) {
        // Empty slots are passed over; at 30 parts one leaves and the append restores 30.
        for (size_t i = 0; i < members.size(); ++i) {
            BasicObject* oldest = members[i];
            if (!oldest) continue;
            members.erase(members.begin() + long(i));
            // A part's own kill then finds itself no longer registered.
            if (auto* part = dynamic_cast<BasicPart*>(oldest)) part->kill();
            break;
        }
    }
    members.push_back(part);
}

void BodyController::remove(BasicObject* part, bool cut) {
    take(part, cut);
}
