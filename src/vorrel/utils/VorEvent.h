#pragma once
#include "vorrel/utils/VorValue.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A list of listener functions that `send` calls in slot order. A listener
// is known by its handle: keep the handle that addListener returns to remove
// it later; adding the same handle twice calls it twice.
class VorEvent {
public:
    using Args = std::vector<VorValue>;
    using Function = std::function<void(const Args&)>;
    using Listener = std::shared_ptr<const Function>;

    // Slots in order; an empty slot holds nullptr.
    std::vector<Listener> listeners;

    VorEvent() = default;

    // Puts the listener into the first empty slot, or appends it.
    Listener addListener(Listener listener);
    Listener addListener(Function f) { return addListener(std::make_shared<const Function>(std::move(f))); }
    // Empties the first slot holding the listener (and takes the slot out with
    // splice); nullptr, changing nothing, when no slot holds it.
    Listener removeListener(const Listener& listener, bool splice = false);
    void clear();
    // Calls every listener with the arguments. The slot count is read once: a
    // listener added into an earlier empty slot or appended waits for the next
    // sending, one removed before its turn is not called, clear() stops the rest.
    void send(const Args& args = {});
};
