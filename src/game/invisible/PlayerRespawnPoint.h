#pragma once
// A spare respawn point (20 by 20 pixels) placed in a level.
// So far only what the respawn registry reads; the placed object comes with the levels.
class PlayerRespawnPoint {
public:
    virtual ~PlayerRespawnPoint() = default;

    double x = 0, y = 0; // world pixels
};
