#pragma once
// One-shot timeouts and intervals on a millisecond clock that the owner
// drives. Timers fire in due order (equal times in the order they were set).
// Delays below 1 ms count as 1 ms, so a chain of timeouts always moves
// forward in time and a driven clock can never spin on one instant.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace rt {

class TimerQueue {
public:
    using Callback = std::function<void()>;

    // Ids are never 0. now is the clock reading when the timer is set.
    int setTimeout(Callback callback, int64_t delayMs, uint64_t now);
    int setInterval(Callback callback, int64_t delayMs, uint64_t now);
    // False when no timer has that id (fired timeouts included); safe inside a callback.
    bool clear(int id);
    void clearAll();

    size_t size() const { return _timers.size(); }
    bool empty() const { return _timers.empty(); }
    // The due time of the next timer; only when not empty.
    uint64_t nextDue() const { return _order.begin()->first.first; }

    // Fires the next timer when it is due at or before now; false when none is.
    // The callback runs under guard(); an interval is set again for its next
    // time (missed times are skipped, not fired in a burst).
    bool fireNext(uint64_t now);

private:
    struct Timer {
        Callback callback;
        uint64_t due = 0;
        uint64_t seq = 0;
        int64_t interval = 0; // 0 for a timeout
    };
    using Key = std::pair<uint64_t, uint64_t>; // due, seq
    int add(Callback callback, int64_t delayMs, uint64_t now, bool repeat);

    std::unordered_map<int, Timer> _timers;
    std::map<Key, int> _order;
    int _lastId = 0;
    uint64_t _seq = 0;
};

} // namespace rt
