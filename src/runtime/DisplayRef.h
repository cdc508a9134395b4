#pragma once
// A reference to a display object that notices its destruction: get() gives
// nullptr once the object is gone. Dispatch keeps these, since a handler may
// free the very object (or its parent) it was called for.
#include <memory>

namespace rt {

class DisplayObject;

class DisplayRef {
public:
    DisplayRef() = default;
    DisplayRef(DisplayObject* object);

    DisplayObject* get() const { return _token.expired() ? nullptr : _object; }
    bool operator==(const DisplayObject* o) const { return get() == o; }
    void reset() {
        _object = nullptr;
        _token.reset();
    }

private:
    DisplayObject* _object = nullptr;
    std::weak_ptr<const char> _token;
};

} // namespace rt
