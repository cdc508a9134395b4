#pragma once
// A list of handlers of one runtime event. Handlers run in the order they were
// added; each runs under guard(), so one that throws does not keep the others
// from running. A handler added while the signal is being emitted runs from the
// next emission on; one removed meanwhile is skipped at once. The signal may be
// destroyed by one of its own handlers.
#include "runtime/Guard.h"

#include <functional>
#include <memory>
#include <vector>

namespace rt {

template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    // Returns an id for remove(); ids are never 0.
    int add(Handler handler) {
        auto e = std::make_shared<Entry>();
        e->id = ++_lastId;
        e->handler = std::move(handler);
        _entries.push_back(std::move(e));
        return _lastId;
    }
    // False when no handler has that id.
    bool remove(int id) {
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i]->id == id) {
                _entries[i]->removed = true;
                _entries.erase(_entries.begin() + long(i));
                return true;
            }
        }
        return false;
    }
    void clear() {
        for (auto& e : _entries)
            e->removed = true;
        _entries.clear();
    }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    void emit(Args... args) {
        if (_entries.empty()) return;
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            guard([&] { e->handler(args...); });
        }
    }

private:
    struct Entry {
        int id = 0;
        bool removed = false;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    int _lastId = 0;
};

} // namespace rt
