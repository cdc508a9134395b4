#pragma once
// A trophy taken from a chest or a locker: it grows from a dot while it flies to the middle
// of the screen, where the trophy overlay presents it; the hero gets it when the overlay
// closes. A trophy that arrives while the overlay is still showing another one waits at the
// middle of the screen until the overlay is free, so none is lost. Without an overlay the
// hero gets it on arrival.
//
// Pooled in the front-effects layer by its tag; it dies once the overlay has taken it.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

class EffectTrophy : public BasicEffect {
public:
    static constexpr double SPEED = 10;
    static constexpr double ARRIVAL = 25;
    static constexpr double ROTATION_SPEED = 10;
    static constexpr double GROWTH = 0.05;

    EffectTrophy();
    ~EffectTrophy() override = default;

    uint32_t variety = 0; // the trophy's item kind, 401 to 410

    // The trophy of the kind at world (x, y) with the heading in degrees.
    static EffectTrophy* make(uint32_t kind, double x, double y, double heading = 0);
    // Gives the trophy of the kind to the world's player when he is the hero.
    static void giveTrophyToPlayer(uint32_t kind);

    void setAngle(double value) { _angle = value; }
    double heading() const { return _angle; }
    const VorPoint& target() const { return _target; }
    // Whether it has reached the middle and waits for the overlay to be free.
    bool isWaiting() const { return _waiting; }

    void create() override;
    void update() override;

private:
    // Hands the trophy to the overlay (or the hero); false while the overlay is busy.
    bool present();

    double _angle = 0;
    VorPoint _target;
    VorPoint _screen;
    bool _waiting = false;
};
