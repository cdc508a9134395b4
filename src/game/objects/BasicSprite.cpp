/*
 * Adds a drawn object to its layer once and revives it in place on every create call; without a
 * universe, the adding waits for a later call.
 */
#include "game/objects/BasicSprite.h"

#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"

BasicSprite::BasicSprite() {
    tag = int32_t(Kind::NONE);
    _universe = G::universe;
}

void BasicSprite::create() {
    applySmoothing(G::smoothing);
    Universe* u = _universe ? _universe : G::universe;
    if (layer != 0 && !_isAdded && u) {
        u->addToLayer(this, layer);
        _isAdded = true;
    }
    reset(x, y);
}
