#pragma once
// An area sensor that, once its watch sees who it waits for inside (the hero, a character
// or a bot, by its reaction kind), fires its fixed list of calls by alias: an action, an
// area, a trigger's state, a special ability and a bot's way point; it may also move the
// checkpoint, lock or free the hero's attack and count a step of the silent-storm
// achievement.
//
// States: armed (active, latch clear), disarmed (inactive), waiting for its delay (latch
// set), spent (fired, not once) and gone (out of the registry). An alias call reaches it
// as changeState, which toggles active and clears the latch, so other objects arm and
// disarm it; only its own watches fire it. A deadly trigger marks the hero's landing fatal
// and re-arms itself at once, so it fires at every poll while the hero stays inside.
#include "game/invisible/BasicSensor.h"

#include <string>

class SensorTrigger : public BasicSensor {
public:
    SensorTrigger(double x = 0, double y = 0, double width = 0, double height = 0);

    std::string targetAlias = "null";
    std::string targetArea = "null";
    std::string targetTrigger = "null";
    std::string targetRespawn = "null";
    std::string targetSpecialAbility = "null";
    std::string targetNPC = "null";
    std::string npcNextPoint = "null";
    bool checkAchievement = false;
    bool deathly = false;
    bool disableAttack = false;

    // A layout's delay in seconds, cut toward zero.
    void setDelay(double seconds) { delay = int32_t(seconds); }
    // Fires: only while armed. Keeps the callback, runs the firing proper after the delay
    // (at once without one), then latches and disarms.
    void action(Callback callback = {}) override;

protected:
    void onHeroFired() override;

private:
    void fireProper();
};
