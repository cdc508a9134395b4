#pragma once
// The base of the alias-addressed rectangles that are not drawn in play (triggers,
// sensors, areas, spawn and supply points, emitters). Its x and y are the rectangle's
// centre in world pixels; the corners are fixed when it is constructed and never follow a
// later move (an emitter moves its centre with the body it follows, its watch area stays).
// An object is inside only when its position lies strictly between the corners. It
// registers itself in the object registry in create and leaves it in kill; the hero's use
// key never reaches it.
//
// Ownership: an invisible object is never pooled and never frees itself. The level keeps
// the ones it makes (LevelBase::keep) until it is cleared, and an owner object keeps its
// own, so an object that ends (kill) inside its own queued step or inside a registry walk
// only leaves the registry and is freed after that pass. A destroyed object leaves the
// registries it is still in.
#include "game/interfaces/IActiveObject.h"
#include "vorrel/VorRect.h"

#include <cstdint>
#include <memory>
#include <string>

class Universe;

class InvisibleObject : public VorRect, public IActiveObject {
public:
    explicit InvisibleObject(double x = 0, double y = 0, double width = 0, double height = 0);
    // Leaves the registry if it is still there.
    ~InvisibleObject() override;

    bool exists = true;

    // Registers the object with the world's object registry.
    virtual void create();
    // Takes the object out of the registry.
    virtual void kill();

    void update() override {}
    void action(Callback callback = {}) override { (void)callback; }
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return _isNeedToUpdate; }

    // Whether the point lies strictly between the fixed corners (an edge is outside).
    bool isInside(double px, double py) const {
        return _leftTop.x < px && px < _rightBottom.x && _leftTop.y < py && py < _rightBottom.y;
    }
    const VorPoint& leftTop() const { return _leftTop; }
    const VorPoint& rightBottom() const { return _rightBottom; }
    bool isActivated() const { return _isActivated; }

protected:
    // Remembers the world's restart count before a delayed step.
    void stampUniverse();
    // Whether the world has not been restarted since the stamp.
    bool isSameUniverse() const;
    static Universe* world();
    // Expires when the object is destroyed: completions that others call later (a curtain,
    // a scene) hold it weakly and do nothing once it has expired.
    std::weak_ptr<char> lifeToken() const { return _life; }

    VorPoint _leftTop;
    VorPoint _rightBottom;
    std::string _alias;
    bool _isActivated = false;
    bool _isNeedToUpdate = false;
    int32_t _universeID = 0;

private:
    std::shared_ptr<char> _life = std::make_shared<char>();
};
