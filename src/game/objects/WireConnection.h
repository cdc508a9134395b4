#pragma once
// A wire end placed in a level; only the outgoing ends are registered.
// So far only what the object registry calls; the wires come with the world objects.
#include "game/interfaces/IActiveObject.h"

class WireConnection : public IActiveObject {
public:
    ~WireConnection() override = default;

    // A wire was cut somewhere: an outgoing end walks its chain and acts once when a link is gone.
    virtual void testWire() {}
};
