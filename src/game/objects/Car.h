#pragma once
// The armed car: a body on two axles that slide on motor-driven prismatic springs, two
// transport wheels on revolute motors, and a turret on the rear bed. The hero boards it with
// the use key: the hero leaves the world and the car is made again with the driver's bodies
// in its cab, as the world's controlled object; 0.4 s later the engine starts and the car
// obeys the keys (up drives right, down left, left and right tilt it) and the turret follows
// the mouse and fires while the button is held. The use key leaves it again after 1 s.
//
// Damage only marks it dead; its next update ejects a driver (with critical damage) or, when
// empty, blows it up into seven pieces of debris. It also dies at any contact that begins
// while it lies past 100 degrees either way, and at the first ground contact of a wheel while
// a deadly trigger has marked it for a fatal landing.
//
// Ownership: the car owns its marker and its sprite group's members (turret, turret props,
// lights); the background objects own its shadow and back sprites, its layer its axles,
// wheels and driver bodies; the joints belong to the car. All are reused with the car.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorGroup.h"
#include "vorrel/VorTaskManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TransportWheel;
class VorJoint;
class VorSound;
class VorSprite;

class Car : public BasicObject, public IActiveObject {
public:
    static constexpr double HEALTH = 20;
    static constexpr double POWER = 2;
    static constexpr int32_t ACTION_DISTANCE = 30;
    static constexpr double ENGINE_DELAY = 0.4; // seconds from boarding to the engine
    static constexpr double LEAVE_DELAY = 1;    // seconds from boarding before the use key leaves
    static constexpr double SHOT_INTERVAL = 0.15;
    static constexpr double SHOT_DAMAGE = 0.7;
    static constexpr double SHOT_FORCE = 55;
    static constexpr double WHEEL_TORQUE = 25; // with up or down held; 1 otherwise
    static constexpr double BODY_TORQUE = 80;
    static constexpr double FLIP_ANGLE = 100;
    static constexpr double TURRET_X = -36, TURRET_Y = -39;

    Car();
    ~Car() override;

    // The first killed car of the foreground objects (or a new one), turned, mirrored by
    // scaleX, with or without the driver in the suit's colour, created at (x, y).
    static Car* make(double x, double y, double scaleX = 1, double angle = 0, bool haveDriver = false,
                     uint32_t driverColor = 0);
    static std::string getStat();

    bool haveDriver = false;
    bool fatalLanding = false;
    uint32_t driverColor = 0; // the hero's suit: 0 green, 1 orange, 2 gray

    void create() override;
    // The vehicle explosion around the debris, pushed by the last hit.
    void makeDeadBody() override;
    void update() override;
    // A contact that begins while the car lies past 100 degrees kills it; then the base rules.
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    void kill() override;
    // The marker while shown, the sprite group, then the car's own picture.
    void render() override;

    // IActiveObject: boards an empty car, leaves a driven one; the callback is not called.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    // The damage frame, the big bar and the lights that the frame allows.
    void updateVisualState();
    bool markerVisible() const { return _markerVisible; }
    void setMarkerVisible(bool value);
    // The turret faces and turns toward the mouse pointer.
    void aimToMouse();
    // One turret round with its muzzle effects and sound.
    void shoot();

    double entryTime() const { return _entryTime; }
    double shotInterval() const { return _shotInterval; }
    VorSound* gasSound() const { return _gasSound; }
    VorTaskManager& tasks() { return _tm; }
    VorSprite* marker() const { return _marker.get(); }
    VorSprite* shadow() const { return _shadow; }
    VorSprite* back() const { return _back; }
    VorSprite* turret() const { return _turret; }
    VorSprite* turretProps() const { return _turretProps; }
    VorSprite* frontLight() const { return _frontLight; }
    VorSprite* backLight() const { return _backLight; }
    VorJoint* springBack() const { return _springBack; }
    VorJoint* springFront() const { return _springFront; }
    VorJoint* motorBack() const { return _motorBack; }
    VorJoint* motorFront() const { return _motorFront; }
    VorBody* axleBack() const { return _axleBack; }
    VorBody* axleFront() const { return _axleFront; }
    TransportWheel* wheelBack() const { return _wheelBack; }
    TransportWheel* wheelFront() const { return _wheelFront; }
    // Head, body, front hand, back hand (null without a driver).
    const std::array<VorBody*, 4>& driver() const { return _driver; }

private:
    // The hero leaves the car; an empty car is made in its place.
    void leave();
    void board();
    // The engine after the boarding delay: sounds, control, lights.
    void startEngine();
    void updateGas();
    void updateSuspension();
    // A background sprite of the art, made once and then taken out and put back.
    VorSprite* backgroundSprite(VorSprite* kept, const char* art, int32_t sortIndex);
    VorSprite* groupSprite(const char* art);
    // The damage flash of a driven car.
    void flashDamage();

    std::string _alias;
    double _entryTime = 0;
    double _shotInterval = 0;
    bool _markerVisible = false;
    VorSound* _gasSound = nullptr;
    VorTaskManager _tm;
    std::unique_ptr<VorSprite> _marker;
    VorSprite* _shadow = nullptr;
    VorSprite* _back = nullptr;
    VorGroup _spriteGroup;
    VorSprite* _turret = nullptr;
    VorSprite* _turretProps = nullptr;
    VorSprite* _frontLight = nullptr;
    VorSprite* _backLight = nullptr;
    VorJoint* _springBack = nullptr;
    VorJoint* _springFront = nullptr;
    VorJoint* _motorBack = nullptr;
    VorJoint* _motorFront = nullptr;
    VorBody* _axleBack = nullptr;
    VorBody* _axleFront = nullptr;
    TransportWheel* _wheelBack = nullptr;
    TransportWheel* _wheelFront = nullptr;
    std::array<VorBody*, 4> _driver{};
};
