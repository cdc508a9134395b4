/*
 * Binds a schedule to its body and the current world.
 */
#include "game/ai/BasicSchedule.h"

#include "game/core/G.h"
#include "game/core/Universe.h"

#include <utility>

BasicSchedule::BasicSchedule(std::string name, BasicEnemy* body)
    : VorSchedule(std::move(name)), unit(body), world(G::universe) {}

double BasicSchedule::now() const {
    // Without a world the clock stays at 0, so a positive deadline is not reached.
    return world ? world->elapsedTime : 0;
}
