#pragma once
// The screen shake after explosions and heavy impacts: pushes the scroll in four fading
// steps of 0.08 seconds. It does not apply the camera's limits, so a shake may show the
// view beyond the level's area for a frame.
#include "vorrel/VorPoint.h"
#include "vorrel/VorVector.h"

#include <array>
#include <cstdint>
#include <functional>

class Earthquake {
public:
    static constexpr double STEP_TIME = 0.08; // seconds

    Earthquake();
    virtual ~Earthquake() = default;

    // Starts a new shake, replacing a running one.
    void make(double strength = 4);
    // Advances the shake and pushes the scroll by half the current offset.
    virtual void update();

    bool isStarted() const { return _isStarted; }
    // The offset of the current step.
    const VorVector& offset() const { return _pos; }

    // The uniform random real from 0 to 1 that picks a shake's directions (the runtime's
    // generator by default; tests give their own).
    std::function<double()> random;

private:
    bool _isStarted = false;
    int32_t _index = 0;
    double _delay = 0;
    std::array<VorPoint, 4> _list;
    VorVector _pos;
};
