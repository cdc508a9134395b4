#pragma once
// A toothed wheel turned by a motor on a fixed axle, drawn in front of the hero. While
// dangerous it grinds: every object with a faction that touches it takes a blow of power 5,
// and ragdoll debris throws sparks. A weak axle tears when the force on it reaches 100 and
// the gear then rolls free, still grinding.
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorJoint;

class Gear : public BasicObject {
public:
    static constexpr double MOTOR_TORQUE = 120;
    static constexpr double AXLE_STRENGTH = 100;
    static constexpr double GRIND_POWER = 5;

    Gear();
    ~Gear() override;

    // A free gear of the foreground objects (or a new one) of size 1 big, 2 middle or 3
    // small (rusty adds 3), on its own motorised axle.
    static Gear* make(uint32_t size, double x, double y, double motorSpeed, bool weakJoint, bool rusty);
    // A rusty big gear without an axle, for a machine that turns it itself.
    static Gear* makeA(double x, double y);
    // Radius in pixels of a variety.
    static double radiusOf(uint32_t variety);
    static std::string getStat();

    double motorSpeed = 0; // radians per second
    bool weakJoint = false;
    bool defaultJoint = true;
    bool dangerous = true;

    void create() override;
    void addContact(const VorContact& c) override;
    // The axle of the last creation (null without one).
    VorJoint* axle() const { return _hasAxle ? _joint.get() : nullptr; }

private:
    std::unique_ptr<VorJoint> _joint;
    bool _hasAxle = false;
};
