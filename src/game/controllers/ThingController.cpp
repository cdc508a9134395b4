/*
 * Measures every registered thing against the living hero once per update and has the near ones
 * collected.
 */
#include "game/controllers/ThingController.h"

#include "game/core/Universe.h"
#include "game/objects/BasicThing.h"
#include "game/objects/Player.h"

#include <cmath>

ThingController::ThingController(Universe* universe) : BasicController(universe) {}

void ThingController::add(BasicThing* thing) {
    if (thing) put(thing);
}

void ThingController::remove(BasicThing* thing, bool cut) {
    take(thing, cut);
}

void ThingController::update() {
    if (!_universe) return;
    auto* hero = dynamic_cast<Player*>(_universe->player);
    if (!hero || hero->dead) return;
    // Read once, so all things are measured from the same place even if a collect moves the hero.
    const double hx = hero->x, hy = hero->y;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        BasicThing* t = members[i];
        if (!t) continue;
        // The limit itself is outside: a thing at exactly 33 pixels stays.
        if (std::hypot(t->x - hx, t->y - hy) < COLLECT_DISTANCE) t->collect();
    }
}
