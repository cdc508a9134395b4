#pragma once
// A collectable lying in the world (coins, ammunition, keys, small items); it registers in
// the thing registry in create and leaves it in kill.
// So far only what the thing registry calls; the pick-ups come with the hero's items.
#include "game/objects/BasicObject.h"

class BasicThing : public BasicObject {
public:
    BasicThing() = default;
    ~BasicThing() override = default;

    // The hero touched the thing: it plays its pick-up, gives its content and kills itself.
    // A thing that no longer exists ignores the call. The base does nothing.
    virtual void collect() {}
};
