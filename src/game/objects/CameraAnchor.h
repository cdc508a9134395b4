#pragma once
// An invisible point that scripts name when they point the camera somewhere other than at
// the hero. The camera follows a target through its body, so the anchor carries a small
// immovable sensor box. Reached by the use key only at its exact position. Always made
// new; a killed anchor leaves its layer for good (its group keeps it for the run).
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <string>

class CameraAnchor : public BasicObject, public IActiveObject {
public:
    CameraAnchor();
    ~CameraAnchor() override;

    static CameraAnchor* make(double x, double y);
    static std::string getStat();

    void create() override;
    void kill() override;

    // IActiveObject
    void update() override { BasicObject::update(); }
    void action(Callback callback = {}) override { (void)callback; }
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias = "null";
};
