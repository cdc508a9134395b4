#pragma once
// An attack sign the level's scripting places: called by alias, it fires its target once,
// at once or hidden after a delay, and is removed. Sensors may fade it in (its special
// ability). Never reached by the use key; no shapes. Pooled in the front-effects layer.
//
// The world's restart counter is recorded when it is called and a firing after a restart
// does nothing; its kill empties its queue, so a firing still waiting never acts in the
// level that follows.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

#include <memory>
#include <string>

class ActionMarker : public BasicObject, public IActiveObject, public ISpecialAbility {
public:
    ActionMarker();
    ~ActionMarker() override;

    std::string targetAlias = "null";
    double delay = 0; // seconds between the call and the firing

    static ActionMarker* make(double x, double y);
    static std::string getStat();

    bool isActivated() const { return _isActivated; }

    void create() override;
    void kill() override;

    // IActiveObject: fires once (the callback is ignored).
    void update() override { BasicObject::update(); }
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    // ISpecialAbility: fades in over one second.
    void activateSpecialAbility() override;

private:
    void fire();

    std::string _alias = "null";
    bool _isActivated = false;
    int32_t _universeID = 0;
    std::unique_ptr<VorTaskManager> _tm;
};
