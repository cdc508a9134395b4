#pragma once
// A pull-out platform: slides up or down between two stops on a vertical prismatic motor
// joint to the world, with an overlay shadow behind it and a travel sound. Moved by alias
// only; each move calls the holders of its target alias. With autoAction every move is
// followed, actionDelay seconds later, by the move back.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorJoint;
class VorSprite;
class VorTaskManager;

class VPulloutPlatform : public BasicObject, public IActiveObject {
public:
    static constexpr uint32_t DIR_UP = 1;
    static constexpr uint32_t DIR_DOWN = 2;
    static constexpr double MOTOR_SPEED = 3; // metres per second along the axis
    static constexpr double MOTOR_FORCE = 140;

    VPulloutPlatform();
    ~VPulloutPlatform() override;

    // A new platform at (x, y), created and travelling towards the stop of its direction
    // ("up", any other text down). lowerLimit is the world y of the top stop, upperLimit that
    // of the bottom stop.
    static VPulloutPlatform* make(double x, double y, const std::string& dir, double lowerLimit, double upperLimit);
    static std::string getStat();

    std::string targetAlias = "null";
    uint32_t currentDir = DIR_UP;
    double lowerLimit = 0;
    double upperLimit = 0;
    bool autoAction = false;
    double actionDelay = 0;

    void create() override;
    void update() override;
    void kill() override;

    // Moves it the other way (and queues the move back with autoAction).
    void action(Callback callback = {}) override;
    // Applies the motor speed of the direction.
    void changeState() override;
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

    VorJoint* joint() const { return _joint.get(); }
    VorSprite* shadow() const { return _shadow; }
    bool isMove() const { return _isMove; }
    VorTaskManager* tasks() const { return _tm.get(); }

private:
    void doSwitch(bool autoFlag);

    std::string _alias;
    bool _isMove = false;
    int32_t _soundCheckDelay = 0;
    Callback _callback;
    bool _autoAction = false;
    std::unique_ptr<VorJoint> _joint;
    VorSprite* _shadow = nullptr;
    std::unique_ptr<VorTaskManager> _tm;
};
