#pragma once
// A barrel in the objects layer. The basic barrel is a breakable container: bullets, blows
// and blasts wear it down through its damage frames until it breaks into a lid and a body.
// The fuel barrel is a bomb: a bullet or a call by alias blows it up on its next update; a
// blow or a nearby blast sets it on fire and it blows up half a second after the fire dies.
// A blast pushes and damages every object in a square five metres to each side, sets the
// fuel barrels there on fire, shakes the screen and leaves a burning bottom behind.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <string>

class Barrel : public BasicObject, public IActiveObject {
public:
    static constexpr const char* BASIC = "basic";
    static constexpr const char* FUEL = "fuel";
    static constexpr double HEALTH = 1;
    static constexpr double POWER = 3;  // physics units per axis at one metre
    static constexpr double DAMAGE = 3; // what the blast carries
    static constexpr double BLAST_REACH = 5; // metres to each side
    static constexpr size_t BLAST_SHAPES = 100;

    Barrel();

    // A free barrel of the objects group (or a new one) at (x, y) turned by angle degrees,
    // created and showing the variety ("basic" or "fuel").
    static Barrel* make(const std::string& variety, double x, double y, double angle = 0);
    static std::string getStat();

    void create() override;
    void update() override;
    void kill() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;

    // IActiveObject: a call by alias blows either kind up on the next update; the callback
    // is never called.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    // Stores the alias and registers the barrel with the object registry.
    void setAlias(const std::string& value) override;
    bool isNeedToUpdate() const override { return false; }

    bool isFuel() const { return currentAnimationName() == FUEL; }
    bool isBurning() const { return _isBurn; }
    bool isBlastRequested() const { return _isBullet; }
    bool hasExploded() const { return _isExplosion; }
    double burnDelay() const { return _burnDelay; }

    // The frame that fits the health: 1 whole, the last one most damaged.
    void updateHealthFrame();
    // Switches to the animation of the variety; cars kill only the basic barrel.
    void setVariety(const std::string& variety);

protected:
    // Pushes and damages everything in reach, then shakes the screen; the barrel is dead.
    void explosion();
    // Sets the fuel barrel on fire; point is where the fire sits.
    void ignite(const VorPoint& point);
    void destroyBasic();
    void destroyFuel();

    bool _isBullet = false;
    bool _isExplosion = false;
    bool _isBurn = false;
    double _burnDelay = 0;
    std::string _alias = "null";

private:
};
