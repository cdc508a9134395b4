/*
 * Joins effects to their world layer, ends play-once effects with their animation and finds the
 * group that serves as a pool.
 */
#include "game/effects/BasicEffect.h"

#include "game/core/G.h"
#include "game/core/Universe.h"

BasicEffect::BasicEffect() {
    _universe = G::universe;
}

void BasicEffect::create() {
    if (_isAdded) return;
    Universe* u = _universe ? _universe : G::universe;
    if (!u) return;
    // Without a world this is not reached and _isAdded stays false, so a later create can still
    // join.
    u->addToLayer(this, layer);
    _isAdded = true;
}

void BasicEffect::listenForEnd() {
    eventAnimComplete.addListener([this](const VorEvent::Args&) {
        if (exists) kill();
    });
}

VorGroup* BasicEffect::poolOf(uint32_t layer) {
    Universe* u = G::universe;
    return u ? u->layerGroup(layer) : nullptr;
}

std::vector<std::unique_ptr<BasicEffect>>& BasicEffect::orphans() {
    static std::vector<std::unique_ptr<BasicEffect>> kept;
    return kept;
}
