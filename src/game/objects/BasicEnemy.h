#pragma once
// The base of every character driven by a brain.
// So far only what the world state and the object registry use (alias, alert state,
// death and health by alias); the characters come with the creatures' subsystem.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/IEnemyObject.h"
#include "game/objects/BasicObject.h"

#include <string>

class BasicEnemy : public BasicObject, public IActiveObject, public IEnemyObject {
public:
    // Facings of a character driven by a brain (its horizontal scale); also the hero's
    // walking direction.
    static constexpr int32_t DIR_LEFT = 1;
    static constexpr int32_t DIR_RIGHT = -1;

    BasicEnemy() = default;
    ~BasicEnemy() override = default;

    void update() override { BasicObject::update(); }
    void action(Callback callback = {}) override { (void)callback; }
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    bool isAlert() const override { return _isAlert; }
    int32_t alertTime() const override { return _alertTime; }
    int32_t alertId() const override { return _alertId; }

protected:
    std::string _alias = "null";
    bool _isAlert = false;
    int32_t _alertTime = 0;
    int32_t _alertId = 0;
};
