#pragma once
// A black cover over a part of the level, above everything else, until it is revealed by
// alias: after `delay` seconds it fades out in a quarter of a second and is gone.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorTaskManager;

class FogOfWar : public BasicObject, public IActiveObject {
public:
    static constexpr double ART_SIZE = 32; // pixels of the cover's art on each side

    FogOfWar();
    ~FogOfWar() override;

    // A new cover of width by height pixels at (x, y) turned by rotation degrees, created.
    static FogOfWar* make(double x, double y, double width, double height, double rotation = 0);
    static std::string getStat();

    double delay = 0; // seconds between a call and the reveal

    void create() override;
    // Fades while revealed; gone at no opacity.
    void update() override;
    void kill() override;
    bool isFading() const { return _isFading; }

    // Reveals it after the delay (every call queues one more), then calls the callback.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    VorTaskManager* tasks() const { return _tm.get(); }

private:
    void reveal();

    std::string _alias;
    bool _isFading = false;
    Callback _callback;
    std::unique_ptr<VorTaskManager> _tm;
};
