/*
 * Ties a movement schedule to its hero and the current world.
 */
#include "game/ai/BasicControl.h"

#include "game/core/G.h"

#include <utility>

BasicControl::BasicControl(std::string name, Player* hero)
    : VorSchedule(std::move(name)), unit(hero), world(G::universe) {}
