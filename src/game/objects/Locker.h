#pragma once
// A locker in the background art, opened once with the use key: it plays its opening,
// calls its target, leaves the registry and releases its goods one unit at a time (coins,
// weapons, ammunition, aid kits, armour, trophies and colour keys), and stays open for the
// rest of the level. No shapes. Pooled in the background-objects layer; its kill ends the drop.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "game/objects/ItemDrop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VorSprite;

class Locker : public BasicObject, public IActiveObject {
public:
    static constexpr int32_t ACTION_DISTANCE = 30;

    Locker();
    ~Locker() override;

    std::string targetAlias = "null";

    static Locker* make(double x, double y);
    static std::string getStat();

    void setItems(const std::vector<std::optional<ItemRecord>>& records) { _drop.setItems(records); }
    const std::vector<ItemDrop::Entry>& items() const { return _drop.items(); }
    bool isActivated() const { return _isActivated; }
    bool isDropping() const { return _drop.isRunning(); }
    VorSprite* marker() const { return _marker.get(); }

    void create() override;
    void kill() override;
    void update() override;
    void render() override;

    // IActiveObject: opens the locker once (the callback is ignored).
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
    std::unique_ptr<VorSprite> _marker;
    ItemDrop _drop{ItemDrop::Owner::Locker};
};
