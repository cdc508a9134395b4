#pragma once
// The delivery cabinet of a shop: called by alias once a purchase is paid, it makes the
// bought goods as pick-ups inside itself, swings its two motorised doors open for a second
// under its flashing lamp so that the goods fall out, closes them again and, `delay`
// seconds later, reports the end of the delivery. Its picture lies in front of the goods
// and doors. Reached by alias only. Pooled in the front-effects layer by its tag; its kill
// empties its steps.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

#include <cstdint>
#include <memory>
#include <string>

class ShopStoragePart;
class VorJoint;
class VorSprite;

class ShopStorage : public BasicObject, public IActiveObject {
public:
    static constexpr double OPEN_SPEED = 6;  // the left hinge's motor; the right turns the other way
    static constexpr double CLOSE_SPEED = 5;

    ShopStorage();
    ~ShopStorage() override;

    std::string targetAlias = "null"; // called when the doors open
    double delay = 0;                 // seconds after closing before the delivery ends

    static ShopStorage* make(double x, double y);
    static std::string getStat();
    // Whether the cabinet can make goods of the kind: weapons 1 to 11, 14 and 15, their
    // ammunition, aid kits and armour.
    static bool canDeliver(uint32_t kind);

    bool isActivated() const { return _isActivated; }
    ShopStoragePart* leftDoor() const { return _leftDoor; }
    ShopStoragePart* rightDoor() const { return _rightDoor; }
    VorJoint* leftJoint() const { return _leftJoint; }
    VorJoint* rightJoint() const { return _rightJoint; }
    VorSprite* lamp() const { return _sFlasher.get(); }

    void create() override;
    void kill() override;

    // IActiveObject: delivers the overlay's last basket once per delivery.
    void update() override { BasicObject::update(); }
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    void open();
    void close();
    void end();
    void lampOn();
    void lampOff();
    void drive(double leftSpeed);

    std::string _alias = "null";
    ShopStoragePart* _leftDoor = nullptr;
    ShopStoragePart* _rightDoor = nullptr;
    VorJoint* _leftJoint = nullptr;
    VorJoint* _rightJoint = nullptr;
    bool _isActivated = false;
    bool _lampShown = false;
    std::unique_ptr<VorTaskManager> _tm;
    std::unique_ptr<VorSprite> _sFlasher;
    Callback _callback;
};
