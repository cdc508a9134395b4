#pragma once
// The hero, one object for the whole game.
// So far only what the world state and its registries use; the hero himself comes with
// the hero's subsystem.
#include "game/objects/BasicObject.h"

class Player : public BasicObject {
public:
    Player() = default;
    ~Player() override = default;

    // Clears the recorded hit force and hit point, so that the following death pushes the
    // ragdoll with no force.
    virtual void resetForces() {}
};
