/*
 * Keeps a list of update objects as plain pointers and passes each update on to them; it deletes
 * none of them. A plain remove leaves an empty slot, so the others keep their places and a later
 * add can fill it.
 */
#include "vorrel/VorProcessor.h"

#include "vorrel/utils/VorSlots.h"

#include <algorithm>

void VorProcessor::free() {
    clear();
    _members.shrink_to_fit();
}

IUpdateObject* VorProcessor::add(IUpdateObject* object) {
    if (!object || contains(object)) return object;
    VorSlots::put(_members, object);
    return object;
}

IUpdateObject* VorProcessor::remove(IUpdateObject* object, bool splice) {
    if (object) VorSlots::take(_members, object, splice);
    return object;
}

bool VorProcessor::contains(const IUpdateObject* object) const {
    return object && std::find(_members.begin(), _members.end(), object) != _members.end();
}

void VorProcessor::clear() {
    std::fill(_members.begin(), _members.end(), nullptr);
    _members.clear();
}

void VorProcessor::update() {
    const size_t n = _members.size();
    // The size is checked again on each step because an object may shrink the list from within its
    // own update.
    for (size_t i = 0; i < n && i < _members.size(); ++i)
        if (IUpdateObject* m = _members[i]) m->update();
}

int32_t VorProcessor::size() const {
    return int32_t(std::count_if(_members.begin(), _members.end(), [](IUpdateObject* m) { return m; }));
}
