#pragma once
// The respawn spirit: a glowing light that flies from the dead hero (or what the camera
// follows) to the level's respawn point, trailing green flashes and blobs, and there makes
// the hero anew in ghost mode. It steers in world coordinates, 10 pixels an update, turning
// at most 7.5 degrees an update; the camera reads its velocity as its look-ahead.
//
// Pooled in the front-effects layer by its tag; it dies only on arrival.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

class EffectSpirit : public BasicEffect {
public:
    // Its pool key in the front-effects layer.
    static constexpr int32_t TAG = 12;
    static constexpr double SPEED = 10;
    static constexpr double ROTATION_SPEED = 7.5;
    // World pixels from the target at which it arrives.
    static constexpr double ARRIVAL = 15;

    EffectSpirit();
    ~EffectSpirit() override = default;

    // The heading in degrees.
    double heading = 0;
    // Where it flies, in whole world pixels.
    VorPoint target;

    // Taken from the front-effects layer's pool or made new, placed at (x, y) (world pixels)
    // with the starting heading in degrees, playing.
    static EffectSpirit* make(double x, double y, double heading = 0);
    // The point it flies to (fractions cut off); on arrival it makes the hero there.
    void setTarget(int32_t x, int32_t y);
    void setAngle(double value) { heading = value; }

    void create() override;
    void update() override;

private:
    double _flashInterval = 0, _sparkInterval = 0;
};
