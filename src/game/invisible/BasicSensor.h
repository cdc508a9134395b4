#pragma once
// What the sensor and teleport triggers share: the reaction kind (who is watched), the
// poll every 0.1 seconds of world time, the watches, the arming flag and the trigger's own
// task queue for its delays.
//
// A poll runs the watches of the reaction kind in order: the hero watch fires when the
// world's player object exists, is alive and is inside; the character watch fires on the
// first character (BasicEnemy) and the bot watch on the first bot (IBot) that the world's
// rectangle query finds inside at this poll. Watches fire only while the trigger is armed
// (active, latch clear).
#include "game/invisible/InvisibleObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VorTaskManager;

class BasicSensor : public InvisibleObject {
public:
    static constexpr uint32_t HERO_ONLY = 1;
    static constexpr uint32_t ENEMY_ONLY = 2;
    static constexpr uint32_t EVERYONE = 3;
    static constexpr uint32_t NPC_ONLY = 4;
    static constexpr uint32_t HERO_AND_NPC = 5;
    static constexpr double POLL_INTERVAL = 0.1; // seconds of world time between two polls

    BasicSensor(double x, double y, double width, double height);
    ~BasicSensor() override;

    bool active = true;
    bool once = true;
    int32_t delay = 0; // whole seconds

    // "enemyOnly", "everyone", "npcOnly", "heroAndNpc"; any other word watches the hero only.
    void reactionFor(const std::string& word);
    uint32_t reaction() const { return _reaction; }
    // Polls the watches when more than 0.1 s of world time has passed since the last poll.
    void update() override;
    // Arms a disarmed trigger, disarms an armed one; the latch is cleared.
    void changeState() override;
    // Drops a delayed step still queued, then leaves the registry.
    void kill() override;

protected:
    // Whether the hero watch may fire at the player object (alive and inside here).
    virtual bool isHeroWelcome() const { return true; }
    // After the hero watch has fired the trigger.
    virtual void onHeroFired() {}
    bool isArmed() const { return active && !_isActivated; }
    VorTaskManager& tasks();

    Callback _callback;

private:
    bool watchHero();
    bool watchCharacters(bool bots);

    uint32_t _reaction = HERO_ONLY;
    double _lastPoll = 0;
    std::vector<VorRect*> _found; // the query answer of one poll
    std::unique_ptr<VorTaskManager> _tm;
};
