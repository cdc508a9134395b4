#pragma once
// A part of the hero's ragdoll, living in the objects layer.
// So far only what the world state switches; the ragdoll comes with the hero.
#include "game/objects/BasicObject.h"

class PlayerPart : public BasicObject {
public:
    PlayerPart() = default;
    ~PlayerPart() override = default;

    // Lets the part fade out and die after its life time; off for the hero's own ragdoll.
    bool autoKill = false;
};
