#pragma once
// The vertical lift: a platform on a vertical prismatic motor joint to the world, running
// between a top and a bottom stop at 90 pixels per second, drawn with a shadow, turning
// gears and a control panel behind it. Switched by alias, by its panels or by the use key
// at its own panel; on every switch the holders of its target alias (its panels) change
// state. It turns back up by itself when it comes down onto the hero, and its special
// ability breaks it into debris.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorJoint;
class VorSprite;

class Velevator : public BasicObject, public IActiveObject, public ISpecialAbility {
public:
    static constexpr uint32_t STATE_UP = 1;
    static constexpr uint32_t STATE_DOWN = 2;
    static constexpr double MOTOR_SPEED = 3;   // metres per second along the axis
    static constexpr double MOTOR_FORCE = 80;
    static constexpr double SPARKS_INTERVAL = 0.42;
    static constexpr double SWITCH_INTERVAL = 1; // seconds before the hero can turn it again
    static constexpr int32_t ACTION_DISTANCE = 30;

    Velevator();
    ~Velevator() override;

    // A lift of the foreground objects that no longer exists (or a new one), created at
    // (x, y); "up" starts it going up, any other state down. lowerLimit is the world y of
    // the top stop, upperLimit that of the bottom stop.
    static Velevator* make(double x, double y, const std::string& state, double lowerLimit, double upperLimit);
    static std::string getStat();

    std::string targetAlias;
    uint32_t currentState = STATE_UP;
    double lowerLimit = 0;
    double upperLimit = 0;

    void create() override;
    void update() override;
    void render() override;
    void kill() override;
    void addContact(const VorContact& c) override;

    // Flips the direction, tells the target alias and applies the new state.
    void action(Callback callback = {}) override;
    // Applies the current state: motor, gears, sparks, panel frame.
    void changeState() override;
    // Breaks the lift into debris.
    void activateSpecialAbility() override;
    VorPoint getActionPoint() override { return VorPoint(x - 18, y - 32); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    VorJoint* joint() const { return _joint.get(); }
    VorSprite* shadow() const { return _shadow; }
    VorSprite* gears() const { return _gears; }
    VorSprite* control() const { return _control; }
    VorSprite* marker() const { return _marker.get(); }

private:
    VorSprite* takeSprite(int32_t sortIndex, const char* role);
    void makeSparks();

    std::string _alias;
    int32_t _gearCheckDelay = 0;
    double _sparksDelay = 0;
    double _switchDelay = 0;
    std::unique_ptr<VorJoint> _joint;
    VorSprite* _shadow = nullptr;
    VorSprite* _gears = nullptr;
    VorSprite* _control = nullptr;
    std::unique_ptr<VorSprite> _marker;
};
