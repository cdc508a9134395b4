#pragma once
// A hinged platform, like a trapdoor, in two sizes: a revolute motor joint to the world
// swings it between two angles, mirrored by the layout. Moved by alias only, after an
// optional delay; each swing calls the holders of its target alias. With autoAction every
// swing is followed, actionDelay seconds later, by the swing back.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorJoint;
class VorTaskManager;

class OpeningPlatform : public BasicObject, public IActiveObject {
public:
    static constexpr const char* SMALL = "small";
    static constexpr const char* BIG = "big";
    static constexpr uint32_t DIR_UP = 1;
    static constexpr uint32_t DIR_DOWN = 2;
    static constexpr double MOTOR_SPEED = 3; // radians per second
    static constexpr double MOTOR_TORQUE = 80;

    OpeningPlatform();
    ~OpeningPlatform() override;

    // A platform of the foreground objects that no longer exists (or a new one) of the look,
    // at (x, y), mirrored with scaleX -1, swinging towards the limit of its direction ("up",
    // any other text down). The limits are degrees for an unmirrored platform.
    static OpeningPlatform* make(const std::string& variety, double x, double y, const std::string& dir,
                                 double scaleX, double lowerLimit, double upperLimit);
    static std::string getStat();

    std::string targetAlias = "null";
    double delay = 0;
    uint32_t currentDir = DIR_UP;
    double lowerLimit = 0;
    double upperLimit = 0;
    bool autoAction = false;
    double actionDelay = 0;

    void create() override;
    void update() override { BasicObject::update(); }
    void kill() override;

    // Swings it the other way, after `delay` when that is above 0.
    void action(Callback callback = {}) override;
    // Applies the motor speed of the direction.
    void changeState() override;
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    VorJoint* joint() const { return _joint; }
    VorTaskManager* tasks() const { return _tm.get(); }

private:
    void swingStep();
    void swing(bool autoFlag);

    std::string _alias;
    Callback _callback;
    bool _autoAction = false;
    bool _inTask = false; // a queued step is running
    VorJoint* _joint = nullptr;
    std::unique_ptr<VorTaskManager> _tm;
};
