#pragma once
// An unarmed walker of the hero's side: the companion without her rifle (FINA) or her dad
// (DAD). It walks the way-point routes that scenes, triggers, work markers and way points hand
// its alias (WayPointBot, without move words), stands where a route ends, and vanishes when it
// is killed, leaving nothing behind. Its brain (NpcAI) only stands and walks; it pushes on
// against what stands in its way.
//
// Of the hero's faction and collision category (the hero's bullets pass through it); health 1,
// not scaled by the level. Bullets, blows and blasts kill it; the only deadly contact is a car,
// truck or trolley faster than 200 px/s while its health is at most 100.
//
// Never pooled: kill takes it out of the objects group, so every make constructs.
#include "game/ai/WayPointBot.h"
#include "game/interfaces/IBot.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/BasicEnemy.h"

#include <cstdint>
#include <string>

class WayPoint;

class BasicNpc : public BasicEnemy, public IBot, public ISpecialAbility {
public:
    static constexpr uint32_t FINA = 1;
    static constexpr uint32_t DAD = 2;
    static constexpr double WALK_SPEED = 6;
    static constexpr double VEHICLE_SPEED = 200;
    static constexpr double SAFE_HEALTH = 100;
    static constexpr double FALL_SPEED = 48;
    // The console command that sends every walker to a way point.
    static constexpr const char* COMMAND = "target";

    BasicNpc();
    ~BasicNpc() override;

    // A new walker of the variety facing left (1) or right (-1) at (x, y), created.
    static BasicNpc* make(uint32_t variety, double x, double y, int32_t facing = 1);
    // The number of constructions, " - BasicNpc".
    static std::string getStat();

    WayPointBot way{this};

    void create() override;
    // The console command goes, then the brain, wheel, joint, registration; out of the group.
    void kill() override;
    // When dead: kill. Nothing is left behind.
    void makeDeadBody() override;
    void update() override;
    // The key with the variety digit ("stand" becomes "stand1" or "stand2").
    void switchAnimation(const std::string& key, bool force = false) override;
    void getConditions() override;
    void sense() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;
    std::string alias() const override { return _alias; }
    // Registers it, then resumes the route the object registry remembers for the alias.
    void setAlias(const std::string& value) override;
    void activateSpecialAbility() override;

    void setWayPoint(const std::string& alias) override;
    WayPointBot* route() override { return &way; }
    WayPoint* wayPoint() const { return way.wayPoint(); }
    bool isPointReached() { return way.isPointReached(); }
    void nextWayPoint() { way.nextWayPoint(); }

private:
    // Sight: the first hostile seen becomes the target when there is none.
    void look();
};
