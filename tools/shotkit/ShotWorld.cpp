/*
 * Publishes the world as G::universe once created, and on destruction clears that pointer only if
 * it still refers to this world.
 */
#include "shotkit/ShotWorld.h"

#include "game/core/G.h"

ShotWorld::ShotWorld() {
    world.create();
    G::universe = &world;
}

ShotWorld::~ShotWorld() {
    if (G::universe == &world) G::universe = nullptr;
}
