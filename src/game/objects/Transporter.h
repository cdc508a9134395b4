#pragma once
// An invisible fixed box that, while switched on, drives the loose objects that may be
// carried (canTransported) in one direction for 0.2 s after each contact begins: a
// conveyor belt whose picture is level art. In the static group and the object registry.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

#include <memory>
#include <string>

class Transporter : public BasicObject, public IActiveObject {
public:
    std::string targetAlias = "null";
    double delay = 0;
    bool enabled = false;
    double movementX = 0, movementY = 0; // pixels per second given to carried objects

    Transporter();
    ~Transporter() override;

    static Transporter* make(double x, double y, double width, double height, double rotation = 0);
    // The layout's movement values, four times over.
    void setMovement(double mx, double my);
    std::shared_ptr<VorShape> getDefaultShape() const;
    static std::string getStat();

    void create() override;
    void kill() override;
    void addContact(const VorContact& c) override;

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
    void switchNow();

    std::string _alias = "transporter";
    std::unique_ptr<VorTaskManager> _tm;

private:
    static int32_t _count;
};
