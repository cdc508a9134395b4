#pragma once
// A coin lying in the world. Its value (24, 16, 8, 5, 2 or 1) is also the name of its
// animation. It bounces as a small round body, is drawn to the hero within 75 pixels (to
// the truck within 150) once it leaves the physics world, and when taken hands its value to
// a flying item that counts it at the coin counter on arrival. Left alone it starts to blink
// 11 to 15 seconds after it appeared and is gone about 9 seconds later.
//
// Pooled in the foreground objects layer by its tag.
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ThingCoin : public BasicThing {
public:
    static constexpr const char* BIG_GOLD = "24";
    static constexpr const char* BIG_SILVER = "16";
    static constexpr const char* BIG_BRONZE = "8";
    static constexpr const char* SMALL_GOLD = "5";
    static constexpr const char* SMALL_SILVER = "2";
    static constexpr const char* SMALL_BRONZE = "1";
    // Pixels: a coin turns magnetic nearer than this to the hero on foot / to the truck, and
    // a drawn coin collects itself nearer than COLLECT_DISTANCE.
    static constexpr double MAGNET_DISTANCE = 75;
    static constexpr double TRUCK_MAGNET_DISTANCE = 150;
    static constexpr double COLLECT_DISTANCE = 20;
    static constexpr double FLIGHT_STEP = 10;
    // Steps a spill may take at most.
    static constexpr int32_t MAX_SPILL_STEPS = 11;

    ThingCoin();
    ~ThingCoin() override = default;

    // The denominations in the order every spill pays them out.
    static std::array<int32_t, 6> getNominal() { return {24, 16, 8, 5, 2, 1}; }
    // A coin of the value at (x, y): from the foreground objects' pool or new. Values below 8
    // halve the velocity in place before it is applied as an impulse (pixel units).
    static ThingCoin* make(int32_t value, double x, double y, VorPoint& velocity);

    // What a spill did: the values of the coins made, and whether it ended within ten steps
    // (the caller's drop goes on only then).
    struct Spill {
        std::vector<int32_t> coins;
        bool complete = true;
    };
    // Turns the value into coins greedily from the largest denomination, at most eleven
    // steps; every coin is made at (x, y) with the velocity that `nextVelocity` writes into
    // the carried point (which make may halve). What is left after the last step is not paid.
    static Spill spill(int32_t value, double x, double y, VorPoint& velocity,
                       const std::function<void(VorPoint&)>& nextVelocity);
    // The number of constructions and the class name, for the debug statistics.
    static std::string getStat();

    // A value that is no denomination becomes 1; the animation follows the value.
    void setCost(int32_t value);
    int32_t getCost() const { return _cost; }
    bool isMagnet() const { return _isMagnet; }
    double deadTime() const { return _deadTime; }

    void create() override;
    void update() override;
    void kill() override;
    void collect() override;
    // Only the ground sound, once a life; no dust, no death by cars.
    void addContact(const VorContact& c) override;

private:
    void blinkOut();

    int32_t _cost = 1;
    bool _isSound = false;
    bool _isMagnet = false;
    VorPoint _speed;
    BasicObject* _player = nullptr;
    double _deadTime = 0;
    double _totalInterval = 0.5, _currentInterval = 0;
};
