#pragma once
// The base of the alias-addressed rectangles that are not drawn in play (triggers,
// sensors, areas, spawn and supply points, emitters): it registers itself in the object
// registry in create and leaves it in kill. Its position is in world pixels.
// So far only what the world state and the object registry use; the level objects come
// with the levels' subsystem.
#include "game/interfaces/IActiveObject.h"
#include "vorrel/VorRect.h"

#include <string>

class InvisibleObject : public VorRect, public IActiveObject {
public:
    explicit InvisibleObject(double x = 0, double y = 0, double width = 0, double height = 0)
        : VorRect(x, y, width, height) {}
    ~InvisibleObject() override = default;

    bool exists = true;

    // Registers the object with the world's object registry.
    virtual void create();
    // Takes the object out of the registry.
    virtual void kill();

    void update() override {}
    void action(Callback callback = {}) override { (void)callback; }
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x + width / 2, y + height / 2); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return _isNeedToUpdate; }

protected:
    std::string _alias = "null";
    bool _isNeedToUpdate = false;
};
