#pragma once
// TEMPORARY: the start-up demo's walkers: a zombie walking left and the hero
// (legs, body and head on one origin) running right, each at the ground speed
// of its cycle so that the planted foot does not slide; they go round when
// they leave the stretch of ground. Go away with DemoState.
#include "vorrel/VorGroup.h"
#include "vorrel/VorSprite.h"

#include <cstdint>

class DemoZombie : public VorSprite {
public:
    // A walk cycle covers 47 px in 23 frames (its 24th is its first again).
    static constexpr double PIXELS_PER_FRAME = 47.0 / 23;
    // From the registration point down to the bottom of the painted soles.
    static constexpr double SOLES = 31;

    // Starts walking left with its feet on the ground line.
    void start(double x, double groundTop);
    void update() override;
};

class DemoHero : public VorGroup {
public:
    // The run's planted foot moves 27 px in half of the cycle: 16 frames, the 17th is the first.
    static constexpr double PIXELS_PER_FRAME = 27.0 / 8;
    static constexpr double SOLES = 31; // the rig's sole line at 30, and the outline

    // Makes the three parts (owned by the group) and starts running right.
    void start(double x, double groundTop);
    void update() override;

    VorSprite* legs() const { return _legs; }
    VorSprite* body() const { return _body; }
    VorSprite* head() const { return _head; }

private:
    VorSprite* _legs = nullptr;
    VorSprite* _body = nullptr;
    VorSprite* _head = nullptr;
};

// Every walker keeps to this stretch of world x.
constexpr double DEMO_WALK_LEFT = -150, DEMO_WALK_RIGHT = 950;
