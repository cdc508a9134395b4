#pragma once
// TEMPORARY: a pooled, spinning square of the start-up demo; goes away with
// DemoState when the world state arrives.
#include "vorrel/VorSprite.h"

#include <cstdint>

class DemoSquare : public VorSprite {
public:
    static constexpr int32_t TAG = 1;
    static constexpr int SIZE = 40;

    DemoSquare();

    // Revives the square at (x, y) with a velocity in pixels per second, a spin
    // in degrees per second and a life in real seconds, in the straight
    // 0xAARRGGBB colour.
    void create(double x, double y, double vx, double vy, double spin, double life, uint32_t argb);
    // Bounces off the screen edges; killed when its life runs out.
    void update() override;

private:
    double _life = 0;
};
