#pragma once
// The slow, drawn projectile: a bullet that falls (all but the rocket), lives until it ends,
// leaves a trail of puffs and ends in a blast through the world's explosion service instead
// of a bullet's impact. Six varieties: the toxic blob, the robots' rocket, the hero's flare
// (sticks where it hits and bursts 0.6 s later), his grenade (bounces and bursts 0.6 s after
// it first touches neutral ground, at once on anything with a faction), his rocket and the
// fireball. Contacts only set fields and ask for the flare's joint; the blast is made in the
// projectile's own update.
#include "game/objects/BasicBullet.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class BulletRocket : public BasicBullet {
public:
    // Varieties.
    static constexpr uint32_t TOXIC = 1;
    static constexpr uint32_t ROBOT_ROCKET = 2;
    static constexpr uint32_t FLARE = 3;
    static constexpr uint32_t GRENADE = 4;
    static constexpr uint32_t ROCKET = 5;
    static constexpr uint32_t FIREBALL = 6;
    // Blast power of the toxic blob, the robot rocket and the grenade.
    static constexpr double POWER = 2;
    // The launcher tag of the hero's projectiles: no kind carries it, so their blasts spare
    // nobody, and they count as the hero's.
    static constexpr uint32_t LAUNCHED_BY_HERO = 666;
    // Fuse of a stuck flare and of a grenade that touched neutral ground, seconds.
    static constexpr double FUSE = 0.6;

    BulletRocket();
    ~BulletRocket() override;

    // The kind tag of the launcher whose objects the blast spares, LAUNCHED_BY_HERO for the
    // hero, 0 for none.
    uint32_t launchedBy = 0;

    // Makes one projectile of the variety at (x, y), facing +1 or -1, and launches it with
    // the impulse (pixel units) at its centre of mass.
    static BulletRocket* make(uint32_t variety, double x, double y, int32_t facing, const VorPoint& impulse,
                              uint32_t launchedBy = 0);
    // The number of constructions and the class name, for the debug statistics.
    static std::string getStat();

    void create() override;
    void update() override;
    void addContact(const VorContact& c) override;

    bool connected() const { return _connected; }
    double explosionDelay() const { return _explosionDelay; }

protected:
    // The blast at the end point.
    void makeHitEffect() override;
    // One puff of the variety's trail.
    void makeTrail();

    VorPoint _speed;
    double _particleInterval = 0.1;
    bool _connected = false;
    double _contactAngle = 0;
    double _explosionDelay = 0;
    double _collisionDelay = 0;
};
