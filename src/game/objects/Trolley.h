#pragma once
// The lever-driven trolley: runs at maxSpeed times pi radians a second on its wheels (the
// sign gives the direction, the facing turns it), puffs exhaust while it moves, counts as a
// car for what dies under cars, and breaks into five pieces of debris.
#include "game/objects/LeverVehicle.h"

#include <string>

class Trolley : public LeverVehicle {
public:
    static constexpr double MAX_SPEED = 8;
    static constexpr double MAX_TORQUE = 5;
    static constexpr double EXHAUST_X = -20, EXHAUST_Y = -42;

    Trolley();

    // A killed trolley of the foreground objects (or a new one), mirrored by scaleX, turned,
    // created at (x, y) and off.
    static Trolley* make(double x, double y, double scaleX = 1, double angle = 0);
    static std::string getStat();

    double exhaustDelay() const { return _exhaustDelay; }

protected:
    double runningSpeed() const override;
    void afterUpdate() override;
    void makeDebris() override;

private:
    double _exhaustDelay = 0;
};
