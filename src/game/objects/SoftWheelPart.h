#pragma once
// A particle of a soft tyre's ring: a small round body that does not turn, in the soft-wheel
// category (it meets the ground, objects and creatures but not the truck, the hero or his
// bullets). Its tag is the car's, so what dies from vehicles dies from it. Landing hard on
// the ground it puffs grey smoke, at most once in half a second. No picture of its own.
#include "game/objects/BasicObject.h"

#include <string>

class SoftWheelPart : public BasicObject {
public:
    static constexpr double RADIUS = 8;
    static constexpr double PUFF_SPEED = 250;   // slowest ground contact that puffs, px/s
    static constexpr double PUFF_INTERVAL = 0.5; // world seconds between two puffs

    SoftWheelPart();
    ~SoftWheelPart() override = default;

    // A particle of the objects group that no longer exists (or a new one) at (x, y), created.
    static SoftWheelPart* make(double x, double y);
    static std::string getStat();

    void create() override;
    // Only the puff: none of the base's contact rules.
    void addContact(const VorContact& c) override;

    double lastPuff() const { return _puffTime; }

private:
    double _puffTime = -1; // world time of the last puff
};
