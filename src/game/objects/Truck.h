#pragma once
// The truck: a heavy vehicle on two soft tyres that the hero boards with the use key at the
// cab door and drives over rough ground. It is one object for its whole life: boarding, it
// becomes the world's controlled object and the hero leaves the world; leaving, the hero is
// made again at the cab door. It has no weapon, takes no damage and never dies (explosions
// only push it). Its axles hang on motor-driven prismatic springs, the tyres turn on revolute
// motors, and the body can be tilted in the air. While driven, exhaust puffs from the stack
// when the driver presses on, and coins near it fly to it. Triggers lock and unlock it; a
// locked truck can be neither boarded nor left. Pooled in the foreground objects by its tag.
//
// The boarding delay waits on the truck's own task queue, which its kill empties.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

#include <memory>
#include <string>

class SoftWheel;
class VorJoint;
class VorSound;
class VorSprite;

class Truck : public BasicObject, public IActiveObject, public ISpecialAbility {
public:
    static constexpr double HEALTH = 20;
    static constexpr double ENGINE_DELAY = 0.4; // seconds from boarding to the engine
    static constexpr double LEAVE_DELAY = 1;    // seconds from boarding before the use key leaves
    static constexpr int32_t ACTION_DISTANCE = 30;
    static constexpr double DOOR_X = 120, DOOR_Y = -70;        // the cab door, the action point
    static constexpr double MARKER_X = 120, MARKER_Y = -97;
    static constexpr double LIGHT_X = -172, LIGHT_Y = 43;
    static constexpr double STACK_X = 82, STACK_Y = -123;      // where exhaust puffs
    static constexpr double WHEEL_SPEED = 5 * 3.14159265358979323846; // radians per second
    static constexpr double DRIVE_TORQUE = 45;
    static constexpr double IDLE_TORQUE = 1;
    static constexpr double TILT_TORQUE = 80;

    Truck();
    ~Truck() override;

    // A removed truck of the foreground objects (or a new one) at (x, y), created. It keeps the
    // canUse it had until the level builder sets it.
    static Truck* make(double x, double y, double scaleX = 1, double angle = 0);
    static std::string getStat();

    void applySmoothing(bool on) override;
    void create() override;
    void update() override;
    void kill() override;
    // A shown marker, a shown back light, then the truck body.
    void render() override;

    // IActiveObject: boards or leaves, unless locked; the callback is not called.
    void action(Callback callback = {}) override;
    void changeState() override {}
    // The cab door, turned with the truck.
    VorPoint getActionPoint() override { return turned(DOOR_X, DOOR_Y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    // ISpecialAbility: locks or unlocks.
    void activateSpecialAbility() override { setCanUse(!_canUse); }

    bool canUse() const { return _canUse; }
    // Also shows the marker when unlocked (even while driven) and hides it when locked.
    void setCanUse(bool value);
    bool markerVisible() const { return _markerVisible; }
    void setMarkerVisible(bool value);

    // The point of the truck's frame turned with the truck about its centre, in world pixels.
    VorPoint turned(double dx, double dy) const;
    // The driver presses on: up while moving right, or down while moving left.
    bool pressingOn() const;
    // Seconds from one exhaust puff to the next at the horizontal speed vx (px/s).
    static double exhaustInterval(double vx);

    double entryTime() const { return _entryTime; }
    double smokeInterval() const { return _smokeInterval; }
    VorSound* gasSound() const { return _gasSound; }
    VorTaskManager& tasks() { return _tm; }
    VorSprite* marker() const { return _marker.get(); }
    VorSprite* back() const { return _back; }
    VorSprite* backLight() const { return _backLight.get(); }
    VorJoint* springBack() const { return _springBack; }
    VorJoint* springFront() const { return _springFront; }
    VorJoint* motorBack() const { return _motorBack; }
    VorJoint* motorFront() const { return _motorFront; }
    VorBody* axleBack() const { return _axleBack; }
    VorBody* axleFront() const { return _axleFront; }
    SoftWheel* tyreBack() const { return _tyreBack; }
    SoftWheel* tyreFront() const { return _tyreFront; }

private:
    void board();
    void leave();
    void startEngine();
    void updateSuspension();
    void updateGas();
    void updateExhaust();

    std::string _alias;
    bool _canUse = true;
    bool _markerVisible = false;
    double _entryTime = 0;
    double _smokeInterval = 0;
    VorSound* _gasSound = nullptr;
    VorTaskManager _tm;
    std::unique_ptr<VorSprite> _marker;
    std::unique_ptr<VorSprite> _backLight;
    VorSprite* _back = nullptr;
    VorJoint* _springBack = nullptr;
    VorJoint* _springFront = nullptr;
    VorJoint* _motorBack = nullptr;
    VorJoint* _motorFront = nullptr;
    VorBody* _axleBack = nullptr;
    VorBody* _axleFront = nullptr;
    SoftWheel* _tyreBack = nullptr;
    SoftWheel* _tyreFront = nullptr;
};
