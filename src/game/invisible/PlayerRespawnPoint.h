#pragma once
// A spare respawn spot (20 by 20 pixels) placed in a level. It bears no alias and is not
// in the object registry: only the respawn registry knows it (from its construction), and
// the hero respawns near which it lies choose among their spots by `distance`.
#include "game/invisible/InvisibleObject.h"

#include <cstdint>

class PlayerRespawnPoint : public InvisibleObject {
public:
    static constexpr double SIZE = 20;

    explicit PlayerRespawnPoint(double x = 0, double y = 0);
    ~PlayerRespawnPoint() override;

    // Whole pixels to the camera's target, as of the last choice of spot.
    int32_t distance = 0;
};
