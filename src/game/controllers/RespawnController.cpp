/*
 * Records respawn starts and spare points without owning them, and answers which spare points lie
 * around a position. The points have to be registered before init binds the starts, or a start
 * looking for its neighbours then will miss them.
 */
#include "game/controllers/RespawnController.h"

#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/PlayerRespawnPoint.h"

#include <cstddef>
#include <vector>

RespawnController::RespawnController(Universe* universe) : _universe(universe) {}

void RespawnController::addRespawn(PlayerRespawn* respawn) {
    _listOfRespawns.push_back(respawn);
}

void RespawnController::addPoint(PlayerRespawnPoint* point) {
    _listOfPoints.push_back(point);
}

void RespawnController::removeRespawn(const PlayerRespawn* respawn) {
    // Erases every equal entry, so a start registered twice is gone after one call.
    std::erase(_listOfRespawns, respawn);
}

void RespawnController::removePoint(const PlayerRespawnPoint* point) {
    std::erase(_listOfPoints, point);
}

void RespawnController::init() {
    const size_t n = _listOfRespawns.size();
    for (size_t i = 0; i < n && i < _listOfRespawns.size(); ++i)
        if (_listOfRespawns[i]) _listOfRespawns[i]->bind();
}

void RespawnController::clear() {
    _listOfPoints.clear();
    _listOfRespawns.clear();
}

std::vector<PlayerRespawnPoint*>&
RespawnController::getNeighborhoods(int x, int y, int reach, std::vector<PlayerRespawnPoint*>& list) const {
    // Squares are compared to avoid a root, in double so that a large reach cannot overflow an
    // int. A reach of 400 gives 160000; a point 240 across and 320 down gives 57600 + 102400 and
    // just belongs.
    const double r2 = double(reach) * reach;
    for (PlayerRespawnPoint* p : _listOfPoints) {
        if (!p) continue;
        const double dx = p->x - x, dy = p->y - y;
        if (dx * dx + dy * dy <= r2) list.push_back(p);
    }
    return list;
}

std::vector<PlayerRespawnPoint*> RespawnController::getNeighborhoods(int x, int y, int reach) const {
    std::vector<PlayerRespawnPoint*> list;
    getNeighborhoods(x, y, reach, list);
    return list;
}
