#pragma once
// The respawn registry: the hero's respawn starts and the spare respawn points of the
// level. Every start collects the spare points around it, among which it chooses where
// the hero comes back. Filled while a level is placed, emptied at every level load.
#include <vector>

class Universe;
class PlayerRespawn;
class PlayerRespawnPoint;

class RespawnController {
public:
    // The reach of a respawn start, in pixels.
    static constexpr int REACH = 400;

    explicit RespawnController(Universe* universe);

    void addRespawn(PlayerRespawn* respawn);
    void addPoint(PlayerRespawnPoint* point);
    // Forgets an object that goes away before the level is cleared; nothing when absent.
    void removeRespawn(const PlayerRespawn* respawn);
    void removePoint(const PlayerRespawnPoint* point);
    // Binds every respawn start, in order.
    void init();
    // Forgets both lists; the objects are killed elsewhere.
    void clear();

    // Appends, in registration order, every spare point at most reach pixels from (x, y);
    // returns the list.
    std::vector<PlayerRespawnPoint*>& getNeighborhoods(int x, int y, int reach,
                                                       std::vector<PlayerRespawnPoint*>& list) const;
    std::vector<PlayerRespawnPoint*> getNeighborhoods(int x, int y, int reach = REACH) const;

    const std::vector<PlayerRespawn*>& respawns() const { return _listOfRespawns; }
    const std::vector<PlayerRespawnPoint*>& points() const { return _listOfPoints; }

private:
    Universe* _universe;
    std::vector<PlayerRespawnPoint*> _listOfPoints;
    std::vector<PlayerRespawn*> _listOfRespawns;
};
