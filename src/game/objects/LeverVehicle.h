#pragma once
// What the trolley and the drilling rig share: a driverless vehicle on two transport wheels
// whose revolute motors a lever switches on (a fixed speed and torque) and off (speed 0
// against a torque of 1). It is an active object, switched by the use key at its marker, by
// alias or by a scene; it wears down by bullets, blows and blasts from a health of 6, dies at
// any contact that begins while it lies past 100 degrees either way, and then blows up by the
// vehicle explosion at its next update.
//
// Ownership: the vehicle owns its use marker and its joints; the background objects own its
// back and lever sprites, the foreground objects its wheels. All are reused with the vehicle.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <memory>
#include <string>

class TransportWheel;
class VorJoint;
class VorSprite;

class LeverVehicle : public BasicObject, public IActiveObject {
public:
    static constexpr double HEALTH = 6;
    static constexpr double POWER = 2;
    static constexpr int32_t ACTION_DISTANCE = 30;
    static constexpr double FLIP_ANGLE = 100;
    static constexpr double ACTION_X = 25, ACTION_Y = -40; // the use marker's offset, turned with the body
    static constexpr double LEVER_X = 28, LEVER_Y = -3;
    static constexpr double IDLE_TORQUE = 1;

    ~LeverVehicle() override;

    double maxSpeed = 0;  // reset at every creation
    double maxTorque = 0; // kept across creations

    void create() override;
    void update() override;
    // The marker while shown, then the vehicle's front picture.
    void render() override;
    void kill() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    // The vehicle explosion, with the debris of the kind between its fire and its blast.
    void makeDeadBody() override;

    // IActiveObject: toggles on and off; the callback is not called.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override;
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    bool isOn() const { return _isOn; }
    VorSprite* marker() const { return _marker.get(); }
    VorSprite* back() const { return _back; }
    VorSprite* lever() const { return _lever; }
    TransportWheel* wheelBack() const { return _wheelBack; }
    TransportWheel* wheelFront() const { return _wheelFront; }
    VorJoint* motorBack() const { return _motorBack; }
    VorJoint* motorFront() const { return _motorFront; }

protected:
    LeverVehicle(uint32_t kind, const char* category, const char* modelKey, const char* frontArt, const char* backArt);

    // The kind's own parts, around the creation of the body.
    virtual void beforeBody() {}
    virtual void afterBody() {}
    // The wheel motors' speed when on.
    virtual double runningSpeed() const = 0;
    // How far above the action point the marker sits.
    virtual double markerRise() const { return 0; }
    // The kind's own switch and per-frame work, and its parts' kill.
    virtual void switched(bool on) { (void)on; }
    virtual void beforeUpdate() {}
    virtual void afterUpdate() {}
    virtual void killParts() {}
    // The kind's debris, pushed by the last hit; nothing by default.
    virtual void makeDebris() {}
    // (x + dx, y + dy) turned about the centre by the body's angle.
    VorPoint turned(double dx, double dy) const;
    // Switches by action when the state differs.
    void switchOff();

private:
    VorSprite* backgroundSprite(VorSprite* kept, const char* art, const char* name);

    const char* _modelKey;
    const char* _backArt;
    std::string _alias;
    bool _isOn = false;
    std::unique_ptr<VorSprite> _marker;
    VorSprite* _back = nullptr;
    VorSprite* _lever = nullptr;
    TransportWheel* _wheelBack = nullptr;
    TransportWheel* _wheelFront = nullptr;
    VorJoint* _motorBack = nullptr;
    VorJoint* _motorFront = nullptr;
};
