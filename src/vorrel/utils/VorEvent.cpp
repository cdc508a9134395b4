/*
 * Keeps a list of listener slots and calls the functions in them. By default a removal only
 * empties its slot, so the other listeners keep their positions, even during a send; addListener
 * can fill the gap later.
 */
#include "vorrel/utils/VorEvent.h"

#include "vorrel/utils/VorSlots.h"

#include <algorithm>

VorEvent::Listener VorEvent::addListener(Listener listener) {
    if (listener) VorSlots::put(listeners, listener);
    return listener;
}

VorEvent::Listener VorEvent::removeListener(const Listener& listener, bool splice) {
    if (!listener) return nullptr;
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it == listeners.end()) return nullptr;
    // Taken out first, so the handle can still be returned after its slot is emptied or erased.
    Listener removed = std::move(*it);
    if (splice)
        listeners.erase(it);
    else
        *it = nullptr;
    return removed;
}

void VorEvent::clear() {
    std::fill(listeners.begin(), listeners.end(), nullptr);
    listeners.clear();
}

void VorEvent::send(const Args& args) {
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); ++i) {
        // Held while it runs: a listener may remove itself (or clear the event).
        Listener f = listeners[i];
        if (f) (*f)(args);
    }
}
