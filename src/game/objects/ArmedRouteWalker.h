#pragma once
// What the companion and the biobots share above their character base: an armed body that
// walks way-point routes (WayPointBot) and fires rifle bursts (IBurstFire).
// - Sight: the first hostile of the vision list whose ray meets a hostile becomes the target
//   (the one taken is held for TARGET_HOLD s while it still exists), turns the body toward it,
//   gives SEE_ENEMY and alerts the body; an alert older than alertInterval drops the target.
// - Sense, of what touched the sensor in front: a hostile within reach gives CAN_ATTACK and
//   SEE_ENEMY (a character before anything else becomes the target); the route's breakable
//   rule; an object within obstacleOffset of its height OBSTACLE (and JUMP on the ground), a
//   pull-out platform at any height OBSTACLE.
// - Conditions, at each think: sight; CAN_FIRE when it sees its enemy, may fire at it and has
//   rested; the route's re-plan (toward huntedTarget() while alerted); sense, or STAND when
//   nothing was sensed; the route's hold and walk conditions; FALL when falling faster than
//   FALL_SPEED without ground; then the body's own (extraConditions).
// The body supplies isCanFire, fireAttack and huntedTarget. Its timers (attackInterval,
// targetInterval) fall in its own update.
#include "game/ai/WayPointBot.h"
#include "game/interfaces/IBot.h"
#include "game/interfaces/IBurstFire.h"

#include <string>

class BasicObject;
class VorCondition;
class WayPoint;

template <class Base>
class ArmedRouteWalker : public Base, public IBot, public IBurstFire {
public:
    // Seconds before sight may take a new target while the old one still exists.
    static constexpr double TARGET_HOLD = 0.4;
    // Downward speed (px/s) without ground under the wheel that counts as falling.
    static constexpr double FALL_SPEED = 48;

    bool aimMode = false;      // exactly while the fire animation is current
    double attackInterval = 0; // rest before the next burst (s); falls every frame
    double targetInterval = 0; // seconds until sight may take a new target; falls every frame
    double totalHealth = 0;    // health at creation
    bool allowAttack = true;   // stored from the layout, never read
    WayPointBot way{this};     // the route

    void vision() override;
    void sense() override;
    void getConditions() override;
    // A change of key: "fire" turns aim mode on (from frame 1, no bob), any other off.
    void switchAnimation(const std::string& key, bool force = false) override;
    // Registers the body, then resumes the route the object registry remembers for the alias.
    void setAlias(const std::string& value) override;

    // --- Route (IBot) ---
    void setWayPoint(const std::string& alias) override { way.setWayPoint(alias); }
    WayPointBot* route() override { return &way; }
    WayPoint* wayPoint() const { return way.wayPoint(); }
    bool isPointReached() { return way.isPointReached(); }
    void nextWayPoint() { way.nextWayPoint(); }

    // --- Bursts ---
    // Whether a burst may start now at the target.
    virtual bool isCanFire() = 0;
    void restAfterBurst(double seconds) override { attackInterval = seconds; }

protected:
    // The start of the body's frame: a body marked dead plays its death; a living one counts
    // a frame since its last jump, lowers its burst and target timers by the frame's seconds
    // and runs its brain. True when it still exists afterwards (a step may end its life).
    bool liveFrame();
    // The aimed sprites' bob through the fire animation: up 0.1 a frame before frame 10, down
    // after it, back to 0 on its last frame.
    void stepBob();

    // The target an alerted re-plan heads for; none to keep to the route's destination.
    virtual const BasicObject* huntedTarget() = 0;
    // The body's own conditions, after all the others (nothing here).
    virtual void extraConditions(VorCondition& conditions) { (void)conditions; }

    std::string _curAnimKey;
    double _bob = 0; // the aimed sprites' offset down
};

// Made for the companion (on BasicEnemy) and the biobots (on BasicCreature) in
// ArmedRouteWalker.cpp.
