#pragma once
// The spaceship and its door: heavy, indestructible physics bodies of the objects layer. The
// ship is a dense box of 100 by 128 among the loose objects; the door a light box of 40 by 56
// in the ragdoll category that layout joints may hang on the ship. Nothing damages either, and
// each make constructs a new one.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <string>

class SpaceShip : public BasicObject, public IActiveObject {
public:
    static constexpr uint32_t SHIP = 0;
    static constexpr uint32_t DOOR = 1;
    static constexpr double HEALTH = 1;

    SpaceShip();
    ~SpaceShip() override;

    // A new ship or door (the variety) at (x, y) turned by rotation degrees, created.
    static SpaceShip* make(uint32_t variety, double x, double y, double rotation = 0);
    static std::string getStat();

    void create() override;
    void update() override { BasicObject::update(); }
    // Leaves the object registry and the objects group, then the base kill.
    void kill() override;

    // IActiveObject: it does nothing when used, and the use key never reaches it.
    void action(Callback callback = {}) override { (void)callback; }
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias = "none";
};
