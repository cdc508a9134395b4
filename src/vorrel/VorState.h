#pragma once
// The base of a state: one screen-filling mode of the program that owns what is
// updated and drawn each frame. It is a display object above the picture of the
// buffer, so display children it adds to itself show over the game's drawing.
#include "runtime/DisplayObject.h"
#include "vorrel/VorGroup.h"

#include <memory>

class VorState : public rt::DisplayObject {
public:
    VorState() = default;
    ~VorState() override = default;

    // The objects the base state updates and draws.
    VorGroup defGroup;

    // Once, right after the state has become current.
    virtual void create() {}
    // Adds the object to defGroup (first empty slot reused); the caller keeps ownership.
    virtual VorObject* add(VorObject* object) { return defGroup.add(object); }
    // The same, and defGroup takes ownership.
    template <class T> T* add(std::unique_ptr<T> object) { return defGroup.add(std::move(object)); }
    // First inside the locked buffer, every frame.
    virtual void preProcess() {}
    // Every frame, before drawing.
    virtual void update() { defGroup.update(); }
    // Every frame, inside the locked buffer.
    virtual void render() { defGroup.render(); }
    // Last inside the locked buffer, every frame.
    virtual void postProcess() {}
    // When another state replaces this one.
    virtual void free() { defGroup.free(); }
};
