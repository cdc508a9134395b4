#pragma once
// A shop terminal: the use key opens the shop overlay filled with the terminal's goods and
// takes the controls from the hero until the overlay closes; after a purchase the stock
// shrinks and the terminal calls its delivery cabinet by alias. "ammoDefault" records
// become ammunition for one of the guns the hero carries when the goods are set.
//
// Only goods its cabinet can make are offered: a record of any other kind (coins,
// trophies, keys, the melee weapons the cabinet lacks), an "ammoDefault" with nothing left
// to draw, or every good of a terminal whose target names no object, leaves its slot
// empty, so the shop never takes coins for goods that would not come. No shapes. Pooled in
// the background-objects layer by its tag.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "game/objects/ItemRecord.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VorSprite;

class ShopTerminal : public BasicObject, public IActiveObject {
public:
    static constexpr int32_t ACTION_DISTANCE = 30;

    struct Entry {
        uint32_t kind = 0;
        std::string name;
        int32_t quantity = 0; // units left in stock
        int32_t price = 0;    // coins a unit
    };

    ShopTerminal();
    ~ShopTerminal() override;

    std::string targetAlias = "null"; // the cabinet called after a purchase
    int32_t terminalID = 0;           // the number in the overlay's title

    static ShopTerminal* make(double x, double y);
    static std::string getStat();

    void setItems(const std::vector<std::optional<ItemRecord>>& records);
    const std::vector<Entry>& items() const { return _items; }
    bool isActivated() const { return _isActivated; }
    VorSprite* marker() const { return _marker.get(); }

    void create() override;
    void kill() override;
    void update() override;
    void render() override;

    // IActiveObject: opens the shop (the callback is ignored).
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    void onCloseShop();
    void onPurchase();
    // Whether the terminal's target is an object of the level.
    bool hasTarget() const;

    std::string _alias = "null";
    std::vector<Entry> _items;
    bool _isActivated = false;
    std::unique_ptr<VorSprite> _marker;
    VorEvent::Listener _closeListener;
    // Dropped at kill: a delivery function handed to the overlay then does nothing.
    std::shared_ptr<char> _life;
};
