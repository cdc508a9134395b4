#pragma once
// An area that changes the soundtrack the first time the hero comes in (or when its alias
// is called): the action condition and fade speed of the music, then the tracks queued
// through an optional transition; it then leaves.
#include "game/invisible/InvisibleObject.h"

#include <cstdint>
#include <string>

class SensorMusic : public InvisibleObject {
public:
    static constexpr double POLL_INTERVAL = 0.1;

    SensorMusic(double x = 0, double y = 0, double width = 0, double height = 0);

    bool forceSwitch = false;
    std::string transition = "none";
    std::string actionTrack = "none";
    std::string normalTrack = "none";
    int32_t actionCondition = 3;
    double fadeSpeed = 0.075;

    // Polls the hero every 0.1 s of world time.
    void update() override;
    // Changes the music, logs it and kills itself; the callback is ignored.
    void action(Callback callback = {}) override;

private:
    double _lastPoll = 0;
};
