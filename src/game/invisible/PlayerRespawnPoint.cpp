/*
 * Enters the point in the respawn registry when it is constructed and takes it out when it is
 * destroyed, doing nothing without a world or registry.
 */
#include "game/invisible/PlayerRespawnPoint.h"

#include "game/controllers/RespawnController.h"
#include "game/core/Universe.h"

PlayerRespawnPoint::PlayerRespawnPoint(double px, double py) : InvisibleObject(px, py, SIZE, SIZE) {
    if (Universe* u = world(); u && u->respawnController) u->respawnController->addPoint(this);
}

PlayerRespawnPoint::~PlayerRespawnPoint() {
    if (Universe* u = world(); u && u->respawnController) u->respawnController->removePoint(this);
}
