#pragma once
// A jump area: every 0.2 seconds it lets each living character inside jump (canJump set;
// the characters clear it themselves). An alias call switches it off after its delay: the
// callback runs and the area leaves the registry, which ends its scans.
#include "game/invisible/InvisibleObject.h"

#include <memory>

class VorTaskManager;

class SensorJump : public InvisibleObject {
public:
    static constexpr double SCAN_INTERVAL = 0.2;

    SensorJump(double x = 0, double y = 0, double width = 0, double height = 0);
    ~SensorJump() override;

    double delay = 0; // real seconds before an alias call switches it off

    void update() override;
    // After the delay (at once, inside the call, without one): the callback, then it leaves.
    void action(Callback callback = {}) override;
    void kill() override;

private:
    double _countdown = 0;
    std::unique_ptr<VorTaskManager> _tm;
};
