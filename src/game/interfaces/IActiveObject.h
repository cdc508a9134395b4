#pragma once
// What the object registry needs of every object it holds: per-frame work, being used or
// switched, the use key's reach and the alias the object is addressed by.
#include "vorrel/VorPoint.h"

#include <functional>
#include <string>

class VorDrawer;

class IActiveObject {
public:
    // Called by an object when its action is complete; it may be empty.
    using Callback = std::function<void()>;

    virtual ~IActiveObject() = default;

    // Per-frame work; the registry calls it only while isNeedToUpdate is true.
    virtual void update() = 0;
    // The object acts (opens, switches, starts, fires, is used) and calls the callback, when
    // one is given, once the action is complete (it may ignore it).
    virtual void action(Callback callback = {}) = 0;
    // The object toggles or advances its state without acting.
    virtual void changeState() = 0;
    // Where the use key's reach is measured from, in world pixels.
    virtual VorPoint getActionPoint() = 0;
    // The use key's reach in pixels: -1 never, 0 only from exactly the action point.
    virtual int32_t getActionDistance() = 0;
    // Draws the object's debug outline.
    virtual void debugDraw(VorDrawer* layer) = 0;
    // Aliases are compared as exact, case-sensitive texts.
    virtual std::string alias() const = 0;
    virtual void setAlias(const std::string& value) = 0;
    virtual bool isNeedToUpdate() const = 0;
};
