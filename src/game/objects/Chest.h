#pragma once
// A chest (bronze, silver or gold) opened once with the use key: it plays its opening,
// calls its target, leaves the registry and releases its goods one unit at a time (coins,
// weapons, ammunition, aid kits, armour, trophies), then fades a few seconds later. It lies
// among the ragdolls' category: it rests on the ground and stops bullets, and the hero and
// its own goods pass through it. A gold chest sparkles while closed. Pooled in the
// background-objects layer by its tag; its kill ends the drop.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "game/objects/ItemDrop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VorSprite;

class Chest : public BasicObject, public IActiveObject {
public:
    static constexpr const char* BRONZE = "bronze";
    static constexpr const char* SILVER = "silver";
    static constexpr const char* GOLD = "gold";
    static constexpr int32_t ACTION_DISTANCE = 45;

    Chest();
    ~Chest() override;

    std::string targetAlias = "null"; // called when the chest opens

    static Chest* make(const std::string& look, double x, double y, double angle = 0);
    static std::string getStat();

    void setItems(const std::vector<std::optional<ItemRecord>>& records) { _drop.setItems(records); }
    const std::vector<ItemDrop::Entry>& items() const { return _drop.items(); }
    bool isActivated() const { return _isActivated; }
    bool isDropping() const { return _drop.isRunning(); }
    double lifeTime() const { return _lifeTime; }
    VorSprite* marker() const { return _marker.get(); }

    void create() override;
    void kill() override;
    void update() override;
    void render() override;
    void addContact(const VorContact& c) override;

    // IActiveObject: opens the chest once (the callback is ignored).
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias = "null";
    bool _isActivated = false;
    double _lifeTime = 0;
    bool _enableParticles = false;
    double _particleInterval = 0;
    std::unique_ptr<VorSprite> _marker;
    ItemDrop _drop{ItemDrop::Owner::Chest};
};
