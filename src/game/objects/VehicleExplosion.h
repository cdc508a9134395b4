#pragma once
// How a powered vehicle blows up (the car, the trolley, the drilling rig): a big explosion
// and a yellow flash at its centre, then, after the vehicle has laid out its debris, a
// blast of three metres with the vehicle as its source (pushing its own wheels, axles and
// fresh debris too), the vehicle's kill and the barrel bang. The vehicle's own damage is
// what the blast carries, 0 for all of them: it pushes and shakes but hurts nobody.
#include <functional>

class BasicObject;

class VehicleExplosion {
public:
    VehicleExplosion() = delete;

    static constexpr double RADIUS = 3; // metres
    static constexpr double QUAKE = 4;
    static constexpr double FLASH_SIZE = 400; // pixels

    // The fire and the flash (the flash only with smoothing on) at the vehicle's centre.
    static void flare(BasicObject& vehicle);
    // The blast of the power from the vehicle, its kill, then the bang, not bound to it.
    static void blast(BasicObject& vehicle, double power);
    // flare, the debris (when given), blast.
    static void run(BasicObject& vehicle, double power, const std::function<void()>& debris = {});
};
