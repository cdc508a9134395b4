#pragma once
// The running level.
// So far only what the world state and the screen flow use; the levels come with the
// levels' subsystem.
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <string>

class LevelBase {
public:
    static constexpr int32_t TILE_SIZE = 128;

    virtual ~LevelBase() = default;

    int32_t levelIndex = 0;            // the level's number, set by the screen flow
    std::string respawnAlias = "null"; // the respawn start the hero returns to
    double difficultCoef = 1;
    VorEvent eventProgress; // sent with the loading percentage
    VorEvent eventLoaded;   // sent when the level has loaded

    // Builds the level (with its tile maps unless told otherwise).
    virtual void load(bool withTileMaps = true) { (void)withTileMaps; }
    // Builds the stored objects of the cells the camera has come to show.
    virtual void update() {}
    // Starts the level's opening scene; true when it had one.
    virtual bool callOnLoadScript() { return false; }
};
