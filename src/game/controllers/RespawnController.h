#pragma once
// The hero's respawn starts and the spare respawn points of the level.
// So far only what the world state calls; the registry comes with the respawn points.
class Universe;

class RespawnController {
public:
    explicit RespawnController(Universe* universe) : _universe(universe) {}
    virtual ~RespawnController() = default;

    // Forgets every start and point.
    virtual void clear() {}

protected:
    Universe* _universe;
};
