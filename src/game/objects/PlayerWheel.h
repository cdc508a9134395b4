#pragma once
// The hero's invisible foot wheel: a circle under his body, joined to it by the hero's
// revolute joint. It counts, in every physics step, how it touches the ground and walls;
// the hero clears the counters at the end of each of his updates.
#include "game/objects/BasicWheel.h"

#include <cstdint>
#include <string>

class VorPoint;

class BasicBullet;
class Player;
class VorContact;

class PlayerWheel : public BasicWheel {
public:
    // Sides of the last wall touched.
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t LEFT = 1;
    static constexpr uint32_t RIGHT = 2;

    PlayerWheel();
    ~PlayerWheel() override;

    int32_t numContacts = 0;  // ground contacts in the last physics step
    int32_t wallContacts = 0; // wall contacts in the last physics step
    uint32_t wallPosition = NONE;

    // A killed wheel of the objects layer, or a new one, made for the hero at (x, y).
    static PlayerWheel* make(Player* hero, double x, double y);
    static std::string getStat();

    void create() override;
    void kill() override;
    // Counts a contact within 80 degrees of straight below the centre as ground; one of a
    // Ground beside it as a wall. A ground contact blows the hero on a deadly landing (too
    // fast, or fatalLanding set) and raises dust on Ground: a landing cloud, or footstep
    // dust while rolling.
    void addContact(const VorContact& c) override;

    Player* player() const { return _player; }

    // Blows and bullets that strike the wheel strike the hero (blasts only push it).
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;

    // Faster than this (pixels per second) the wheel's ground contact kills the hero.
    static constexpr double DEADLY_SPEED = 700;

private:
    Player* _player = nullptr;
    // Footstep dust: world time of the last puff and the seconds until the next one.
    double _dustSmallDelay = 0, _dustInterval = 0;

    void makeDust(const VorPoint& v);
};
