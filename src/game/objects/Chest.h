#pragma once
// A chest (bronze, silver or gold) opened once with the use key: it plays its opening,
// calls its target, leaves the registry and releases its goods one unit at a time (coins,
// weapons, ammunition, aid kits, armour, trophies), then fades a few seconds later. It lies
// among the ragdolls' category: it rests on the ground and stops bullets, and the hero and
// its own goods pass through it. A gold chest sparkles while closed. Pooled in the
// background-objects layer by its tag; its kill ends the drop.
#include "game/objects/ItemContainer.h"

#include <string>

class Chest : public ItemContainer {
public:
    static constexpr const char* BRONZE = "bronze";
    static constexpr const char* SILVER = "silver";
    static constexpr const char* GOLD = "gold";
    static constexpr int32_t ACTION_DISTANCE = 45;

    Chest();
    ~Chest() override;

    static Chest* make(const std::string& look, double x, double y, double angle = 0);
    static std::string getStat();

    double lifeTime() const { return _lifeTime; }

    void create() override;
    void update() override;
    void render() override;
    void addContact(const VorContact& c) override;
    int32_t getActionDistance() override { return ACTION_DISTANCE; }

protected:
    // A gold chest counts the level's trophy, a bronze one the bronze chests.
    void opened(Universe* world) override;

private:
    double _lifeTime = 0;
    bool _enableParticles = false;
    double _particleInterval = 0;
};
