#pragma once
// A wheel that carries a vehicle or a lift: a body built from one body of the owner's
// physics model, in the wheel category, never sleeping, drawn in one of four looks. The
// horizontal lift's wheel lives in the background objects, every other look in the
// foreground objects; a killed wheel is reused from its look's layer for any look of it.
//
// The car's wheels (the "car" look) raise landing smoke off the ground and, while their
// car is marked for a fatal landing, kill it at the first ground contact; owners that want
// neither switch advancedSmoke off after making the wheel.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <string>

class Car;
class VorModel;

class TransportWheel : public BasicObject {
public:
    // The looks, also the names of their animations.
    static constexpr const char* CAR = "car";
    static constexpr const char* CART = "cart";
    static constexpr const char* HELEVATOR = "helevator";
    static constexpr const char* TRAILER = "trailer";

    static constexpr double SMOKE_SPEED = 50;    // slowest ground contact that puffs, px/s
    static constexpr double SMOKE_INTERVAL = 0.05; // world seconds between two puffs of a wheel
    static constexpr double FATAL_LANDING_POWER = 50;

    TransportWheel();

    // A created wheel of the look, built from the model's body of that alias at (x, y) plus
    // the body's offset turned by angle and mirrored by scaleX, turned by the body's angle
    // plus angle; a killed wheel of the look's layer is reused. Throws
    // "TransportWheel::makeFromModel() - Model part "ALIAS" not found." when the model
    // lacks the body, and the missing-animation error for a look that is none of the four.
    static TransportWheel* makeFromModel(const std::string& look, const std::string& alias, VorModel* model,
                                         double x, double y, double angle = 0, int32_t scaleX = 1);
    // The background objects for the lift's look, the foreground objects for the others.
    static uint32_t getLayer(const std::string& look);
    static std::string getStat();

    // Landing smoke and the fatal landing; on again at every creation.
    bool advancedSmoke = true;
    // The car that owns the wheel (only cars set it), or none.
    Car* car = nullptr;

    // Dust for the car look only, landing smoke on, opaque, then the base creation.
    void create() override;
    // With dust allowed and landing smoke on, a ground contact may kill a car marked for a
    // fatal landing and puffs smoke; otherwise the base rules.
    void addContact(const VorContact& c) override;

    double lastSmoke() const { return _smokeTime; }

private:
    // Adds the look's animation the first time it is asked for.
    void useLook(const std::string& look);

    double _smokeTime = -1; // world time of the last puff
};
