/*
 * Keeps timers in two maps that must stay in step: _timers owns each timer by id, and _order sorts
 * the ids by due time and then by sequence number. Setting a timer writes to both and clearing one
 * takes it out of both, while the owner moves time on by calling fireNext() with its clock
 * reading.
 */
#include "runtime/TimerQueue.h"

#include "runtime/Guard.h"

#include <algorithm>

namespace rt {

int TimerQueue::add(Callback callback, int64_t delayMs, uint64_t now, bool repeat) {
    int64_t delay = std::max<int64_t>(delayMs, 1);
    int id = ++_lastId;
    if (_lastId == INT32_MAX) _lastId = 0;
    Timer t;
    t.callback = std::move(callback);
    t.due = now + uint64_t(delay);
    t.seq = ++_seq;
    t.interval = repeat ? delay : 0;
    _order.emplace(Key{t.due, t.seq}, id);
    _timers.emplace(id, std::move(t));
    return id;
}

int TimerQueue::setTimeout(Callback callback, int64_t delayMs, uint64_t now) {
    return add(std::move(callback), delayMs, now, false);
}

int TimerQueue::setInterval(Callback callback, int64_t delayMs, uint64_t now) {
    return add(std::move(callback), delayMs, now, true);
}

bool TimerQueue::clear(int id) {
    auto it = _timers.find(id);
    if (it == _timers.end()) return false;
    _order.erase(Key{it->second.due, it->second.seq});
    _timers.erase(it);
    return true;
}

void TimerQueue::clearAll() {
    _timers.clear();
    _order.clear();
}

bool TimerQueue::fireNext(uint64_t now) {
    if (_order.empty()) return false;
    auto first = _order.begin();
    if (first->first.first > now) return false;
    int id = first->second;
    _order.erase(first);
    auto it = _timers.find(id);
    Timer& t = it->second;
    Callback callback;
    if (t.interval > 0) {
        // Keep the cadence, but never schedule into the past.
        uint64_t next = t.due + uint64_t(t.interval);
        // With due 100 and interval 50, firing at 120 sets 150, but firing at 260 sets 310, since
        // 150 has passed.
        if (next <= now) next = now + uint64_t(t.interval);
        t.due = next;
        t.seq = ++_seq;
        _order.emplace(Key{t.due, t.seq}, id);
        callback = t.callback; // the interval may clear itself while running
    } else {
        callback = std::move(t.callback);
        _timers.erase(it);
    }
    // Runs last, when both maps are settled and t is no longer used, so the callback may set or
    // clear timers, its own included.
    guard(callback);
    return true;
}

} // namespace rt
