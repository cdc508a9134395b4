#pragma once
// What chests and lockers share: opened once with the use key, a container plays its opening
// at half speed with its own sound, calls its target, leaves the registry and releases its
// goods one unit at a time (ItemDrop). A use marker hangs over it while it is closed. It
// enters the registry when it is created; its kill ends the drop and takes it out.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "game/objects/ItemDrop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VorSprite;

class ItemContainer : public BasicObject, public IActiveObject {
public:
    ~ItemContainer() override;

    std::string targetAlias = "null"; // called when the container opens

    void setItems(const std::vector<std::optional<ItemRecord>>& records) { _drop.setItems(records); }
    const std::vector<ItemDrop::Entry>& items() const { return _drop.items(); }
    bool isActivated() const { return _isActivated; }
    bool isDropping() const { return _drop.isRunning(); }
    VorSprite* marker() const { return _marker.get(); }

    // Closed again at its first frame, in the registry, the marker shown and playing `above`
    // pixels over its centre.
    void create() override;
    void kill() override;

    // IActiveObject: opens the container once (the callback is ignored).
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

protected:
    ItemContainer(ItemDrop::Owner owner, const std::string& openSound, double markerAbove);

    // After the opening, with the world it belongs to (none outside one).
    virtual void opened(Universe* world) = 0;
    Universe* world() const;

    std::string _alias = "null";
    bool _isActivated = false;
    std::unique_ptr<VorSprite> _marker;

private:
    ItemDrop _drop;
    std::string _openSound;
    double _markerAbove;
};
