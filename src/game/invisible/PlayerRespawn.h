#pragma once
// A hero respawn start placed in a level.
// So far only what the object registry, the respawn registry and the world state call; the
// respawn starts come with the levels' subsystem.
#include "game/invisible/InvisibleObject.h"
#include "vorrel/VorPoint.h"

class PlayerRespawn : public InvisibleObject {
public:
    using InvisibleObject::InvisibleObject;

    // Makes the hero at the start's own position.
    virtual void respawn() {}
    // Where the hero is to reappear among the start and its nearby respawn points.
    virtual VorPoint getRespawnPoint() { return VorPoint(x, y); }
    // Collects the spare respawn points within 400 pixels of the start as its candidates.
    virtual void bind() {}
};
