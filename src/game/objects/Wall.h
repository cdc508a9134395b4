#pragma once
// An invisible fixed box that a switch raises and removes by alias (a barrier that opens
// or closes). In the static group and the object registry; switches may wait on the wall's
// own task queue, which its kill empties, so a wall of a cleared level never switches.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

#include <memory>
#include <string>

class Wall : public BasicObject, public IActiveObject {
public:
    std::string targetAlias = "null";
    double delay = 0;  // seconds between an action and the switch
    bool once = false; // only the first action switches

    Wall();
    ~Wall() override;

    // A wall holding the box but no body yet, registered in the object registry.
    static Wall* make(double x, double y, double width, double height, double rotation = 0);
    // True raises the wall now, false removes it now.
    void setCreated(bool on);
    bool isCreated() const { return _created; }
    std::shared_ptr<VorShape> getDefaultShape() const;
    static std::string getStat();

    void create() override;
    void kill() override;

    // IActiveObject
    void update() override { BasicObject::update(); }
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

protected:
    void raise();
    void remove();
    void switchNow();

    std::string _alias = "null";
    std::unique_ptr<VorTaskManager> _tm;
    double _x = 0, _y = 0, _width = 0, _height = 0, _rotation = 0;
    bool _created = false;
    Callback _callback;
    bool _isActivated = false;

private:
    static int32_t _count;
};
