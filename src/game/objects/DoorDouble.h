#pragma once
// A sliding door: a frame drawn in front of everything with two solid leaves that part
// vertically. Worked only by alias (buttons, key locks, triggers, scenes): the leaves travel
// under a flashing lamp, the caller is called back at once and the target alias is called
// when the leaves come to rest. It may be limited to one use. Pooled in the front-effects
// layer by its tag; the leaves stay in the objects layer until the level is cleared.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicSprite.h"

#include <memory>
#include <string>

class DoorPart;
class VorSprite;

class DoorDouble : public BasicSprite, public IActiveObject {
public:
    DoorDouble();
    ~DoorDouble() override;

    std::string targetAlias = "null"; // called when the leaves come to rest
    bool isOpen = false;              // as placed, then the upper leaf's state after each travel
    bool once = false;                // worked only once

    static DoorDouble* make(double x, double y, bool isOpen, bool once = false);
    static std::string getStat();

    void create() override;
    void kill() override;

    DoorPart* partTop() const { return _partTop; }
    DoorPart* partBottom() const { return _partBottom; }
    VorSprite* lamp() const { return _sFlasher.get(); }
    bool isActivated() const { return _isActivated; }

    // IActiveObject
    void update() override { BasicSprite::update(); }
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    void onEnd();
    void lampOn();
    void lampOff();

    std::string _alias;
    DoorPart* _partTop = nullptr;
    DoorPart* _partBottom = nullptr;
    std::unique_ptr<VorSprite> _sFlasher;
    bool _lampShown = false;
    bool _isActivated = false;
};
