#pragma once
// An area that moves the hero on foot to its target point when its watch fires. The hero
// watch needs him walking in the trigger's direction ("both", "left" or "right"; "none"
// never matches, so such a teleport fires only through characters or bots). Firing latches
// and disarms it; after the teleport the latch clears, and 0.5 seconds later the trigger is
// armed again whatever happened in between. A once teleport leaves with its teleport.
#include "game/invisible/BasicSensor.h"
#include "vorrel/VorPoint.h"

#include <string>

class TeleportTrigger : public BasicSensor {
public:
    static constexpr double REARM_DELAY = 0.5; // seconds from the teleport to the re-arm

    TeleportTrigger(double x = 0, double y = 0, double width = 0, double height = 0);

    std::string activeDir = "none";

    // "x:y": with at least two parts the point becomes their integer values (a part that is
    // no number gives 0); fewer parts leave it as it was.
    void targetPoint(const std::string& text);
    const VorPoint& targetPoint() const { return _target; }
    // Fires while armed: the teleport after the delay, then the re-arm 0.5 s later. The
    // callback is kept and never called.
    void action(Callback callback = {}) override;

protected:
    bool isHeroWelcome() const override;

private:
    void teleport();
    VorPoint _target;
};
