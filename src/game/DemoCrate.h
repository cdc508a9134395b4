#pragma once
// TEMPORARY: a pooled crate of the start-up demo, a physics box drawn with its
// cached animation; goes away with DemoState when the world state arrives.
#include "vorrel/physics/VorBody.h"

#include <cstdint>
#include <string>

class DemoCrate : public VorBody {
public:
    static constexpr int32_t TAG = 2;
    // The painted box of each clip, which is also the physics box.
    static constexpr double SMALL = 26, BIG = 38;
    // Falling faster than this (pixels per second) and stopped short counts as a hard landing.
    static constexpr double HARD_LANDING = 260;

    DemoCrate();

    // Revives the crate at (x, y) turned by angle degrees, with the animation key and box side,
    // for a life of `life` frames.
    void spawn(double x, double y, double angle, const std::string& key, double side, int32_t life);
    // Follows its body, counts down its life and thuds when it lands hard.
    void update() override;

    bool expired() const { return _life <= 0; }
    double side() const { return _side; }
    int32_t thuds() const { return _thuds; }

private:
    double _side = SMALL;
    int32_t _life = 0;
    double _fallSpeed = 0;
    int32_t _thuds = 0;
};
