#pragma once
// A flashing lamp: plays its flash while on and rests on frame 6 while off. Each call by
// alias switches it, after `delay` seconds when that is above 0 (a call in that time puts
// the switch off again). Nothing collides with it.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorTaskManager;

class Flasher : public BasicObject, public IActiveObject {
public:
    static constexpr uint32_t OFF_FRAME = 6;

    Flasher();
    ~Flasher() override;

    // A flasher of the foreground objects that no longer exists (or a new one) at (x, y),
    // created; an activated one flashes from a random frame, another rests on frame 6.
    static Flasher* make(bool activated, double x, double y);
    static std::string getStat();

    double delay = 0; // seconds between a call and the switch

    void create() override;
    void update() override { BasicObject::update(); }
    void kill() override;

    // Switches it on or off (after the delay), then calls the callback.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    VorTaskManager* tasks() const { return _tm.get(); }

private:
    void doSwitch();

    std::string _alias = "undefinedFlasher";
    Callback _callback;
    std::unique_ptr<VorTaskManager> _tm;
};
