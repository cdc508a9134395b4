#pragma once
// The horizontal lift: a cabin hanging from a wheel that a revolute motor turns, so that
// it runs along a rail and stops past a left and a right x position. Switched by alias, by
// its panels or by the use key at its own panel; on every switch the holders of its target
// alias (its panels) change state.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class TransportWheel;
class VorJoint;
class VorSprite;

class Helevator : public BasicObject, public IActiveObject {
public:
    static constexpr uint32_t STATE_LEFT = 1;
    static constexpr uint32_t STATE_RIGHT = 2;
    static constexpr double MOTOR_SPEED = 3; // radians per second
    static constexpr double SPARKS_INTERVAL = 0.42;
    static constexpr int32_t ACTION_DISTANCE = 30;

    Helevator();
    ~Helevator() override;

    // A lift of the foreground objects that no longer exists (or a new one), created at
    // (x, y) at rest; "left" is the state left, any other text right. lowerLimit is the x
    // past which travel to the left stops, upperLimit that for travel to the right.
    static Helevator* make(double x, double y, const std::string& state, double lowerLimit, double upperLimit);
    static std::string getStat();

    std::string targetAlias;
    uint32_t currentState = STATE_LEFT;
    double lowerLimit = 0;
    double upperLimit = 0;

    void create() override;
    void update() override;
    void render() override;
    void kill() override;

    // Flips the direction, tells the target alias, applies it and sets off.
    void action(Callback callback = {}) override;
    // Applies the current state: wheel motor, sparks, panel frame.
    void changeState() override;
    VorPoint getActionPoint() override { return VorPoint(x - 15, y - 5); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    bool isMove() const { return _isMove; }
    TransportWheel* wheel() const { return _wheel; }
    VorJoint* joint() const { return _joint; }
    VorSprite* control() const { return _control; }
    VorSprite* background() const { return _background; }

private:
    VorSprite* takeSprite(int32_t sortIndex, const char* role);
    // (x + dx, y + dy) turned about the lift's centre by its angle.
    VorPoint turned(double dx, double dy) const;
    void makeSparks();

    std::string _alias;
    bool _isMove = false;
    double _sparksDelay = 0;
    TransportWheel* _wheel = nullptr;
    VorJoint* _joint = nullptr;
    VorSprite* _background = nullptr;
    VorSprite* _control = nullptr;
    std::unique_ptr<VorSprite> _marker;
};
