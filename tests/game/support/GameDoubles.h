#pragma once
// Doubles of the heads-up display, the hero and the sponsor's service for the game core's
// tests, and a fixture part that wires them into G and takes them out again.
#include "game/Haldrun2.h"
#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/LevelRecord.h"
#include "game/core/PlayerController.h"
#include "game/core/Tracker.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/interfaces/ITulvexService.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace doubles {

class RecordingService : public ITulvexService {
public:
    std::vector<std::string> keys;
    void submit(const std::string& key) override { keys.push_back(key); }
    std::string toString() const override { return "[recording service]"; }
    long count(const std::string& key) const { return std::count(keys.begin(), keys.end(), key); }
};

class RecordingCoinsBar : public CoinsBar {
public:
    RecordingCoinsBar() : CoinsBar(NoParts{}) {}
    std::vector<int32_t> shown;
    void update(int32_t coins, bool) override { shown.push_back(coins); }
};

class RecordingHealthBar : public HealthBar {
public:
    RecordingHealthBar() : HealthBar(NoParts{}) {}
    std::vector<std::pair<double, double>> shown;
    void update(double health, double total) override { shown.emplace_back(health, total); }
};

// Remembers what it showed and whether it stands on the display.
class RecordingArmorBar : public ArmorBar {
public:
    RecordingArmorBar() : ArmorBar(NoParts{}) {}
    std::vector<std::pair<double, double>> shown;
    bool visible = false;
    int shows = 0, hides = 0;
    void update(double armor, double total) override { shown.emplace_back(armor, total); }
    void show(Callback) override { visible = true, ++shows; }
    void hide(Callback) override { visible = false, ++hides; }
    bool isVisible() const override { return visible; }
};

// Remembers what it was told; a slide runs until finishSlide(), and refuses new weapons
// meanwhile as the real bar does.
class RecordingWeaponBar : public WeaponBar {
public:
    RecordingWeaponBar() : WeaponBar(NoParts{}) {}
    int32_t max = -1, count = -1, index = -1, charger = -1, supply = -1;
    const BasicWeapon* weapon = nullptr;
    int slides = 0, instants = 0, refused = 0;
    std::function<void()> pending;
    bool sliding = false;
    void setMax(int32_t v) override { max = v; }
    void setNumOfExistWeapons(int32_t v) override { count = v; }
    void setCurWeaponIndex(int32_t v) override { index = v; }
    bool setWeapon(const BasicWeapon* w, bool instant, std::function<void()> onSlid) override {
        if (sliding) {
            ++refused;
            return false;
        }
        weapon = w;
        if (instant) {
            ++instants;
        } else {
            ++slides;
            sliding = true;
            pending = std::move(onSlid);
        }
        return true;
    }
    void setCharger(int32_t v) override { charger = v; }
    void setSupply(int32_t v, bool) override { supply = v; }
    // Ends the running slide and calls its callback.
    void finishSlide() {
        sliding = false;
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb();
    }
};

// An inventory entry without its look: only the kind and the quantity.
class BareInventoryItem : public InventoryItem {
public:
    BareInventoryItem(uint32_t k, int32_t q) : InventoryItem(NoParts{}) {
        setKind(k);
        setQuantity(q);
    }
};

// Stacks items by kind as the real bar does, without sliding.
class StackingInventoryBar : public InventoryBar {
public:
    StackingInventoryBar() : InventoryBar(NoParts{}) {}
    std::vector<std::unique_ptr<BareInventoryItem>> items;
    int32_t itemsNum() const override { return int32_t(items.size()); }
    const InventoryItem* getItem(int32_t i) const override {
        return i >= 0 && i < itemsNum() ? items[size_t(i)].get() : nullptr;
    }
    void clear() override { items.clear(); }
    void addItem(uint32_t kind) override {
        for (auto& item : items)
            if (item->kind() == kind) {
                item->setQuantity(std::min(item->quantity() + 1, int32_t(LevelRecord::MAX_QUANTITY)));
                return;
            }
        items.push_back(std::make_unique<BareInventoryItem>(kind, 1));
    }
    void removeItem(uint32_t kind) override {
        for (auto it = items.begin(); it != items.end(); ++it)
            if ((*it)->kind() == kind) {
                (*it)->setQuantity((*it)->quantity() - 1);
                if ((*it)->quantity() <= 0) items.erase(it);
                return;
            }
    }
    bool containsItem(uint32_t kind) const override {
        for (const auto& item : items)
            if (item->kind() == kind) return true;
        return false;
    }
    // The count held of the kind.
    int32_t quantityOf(uint32_t kind) const {
        for (const auto& item : items)
            if (item->kind() == kind) return item->quantity();
        return 0;
    }
};

class RecordingGui : public GameGui {
public:
    RecordingCoinsBar coins;
    RecordingHealthBar health;
    RecordingArmorBar armor;
    RecordingWeaponBar weapons;
    StackingInventoryBar inventory;
    std::vector<int32_t> popups;
    std::vector<std::string> motivators;
    std::vector<std::pair<double, double>> damages;
    int shows = 0, hides = 0, respawnPopups = 0, respawnHides = 0;

    RecordingGui() {
        coinsBar = &coins;
        healthBar = &health;
        armorBar = &armor;
        weaponBar = &weapons;
        inventoryBar = &inventory;
    }
    void show(Callback = nullptr) override { ++shows; }
    void hide(Callback callback = nullptr) override {
        ++hides;
        GameGui::hide(std::move(callback));
    }
    void showDamage(double health, double total) override { damages.emplace_back(health, total); }
    void popupAchievement(int32_t id) override { popups.push_back(id); }
    void showMotivator(const std::string& id) override { motivators.push_back(id); }
    void showPopupRespawn() override { ++respawnPopups; }
    void hidePopupRespawn() override { ++respawnHides; }
};

// The hero's trophy rules that the save data relies on: resetting brings the total health
// back to 1 and caps the health; a life trophy raises the total by 0.1 and fills the health.
class FakePlayer : public Player {
public:
    int equipmentUpdates = 0;
    std::vector<std::string> calls;

    // Starts without weapons: the tests build the kit.
    FakePlayer() {
        weaponList.clear();
        _weapon = nullptr;
    }

    void resetTrophies(bool resetHealth) override {
        calls.push_back("resetTrophies");
        trophyList.clear();
        if (resetHealth) {
            totalHealth = 1;
            health = std::min(health, totalHealth);
        }
    }
    void addTrophy(uint32_t kind) override {
        calls.push_back("addTrophy " + std::to_string(kind));
        if (kind == ShopData::TROPHY_LIFE) {
            totalHealth += 0.1;
            health = totalHealth;
        }
        trophyList.push_back(kind);
    }
    void updateEquipment() override {
        calls.push_back("updateEquipment");
        ++equipmentUpdates;
    }

    void giveWeapon(int32_t kind, int32_t charger, int32_t supply) {
        auto w = BasicWeapon::make(uint32_t(kind));
        w->charger = charger;
        w->supply = supply;
        weaponList.push_back(std::move(w));
    }
};

// Puts fresh statistics, achievements, control keys, a recording display and a recording
// sponsor service into G, and takes them out again.
class GameWiring {
public:
    Tracker statistic;
    AchiController achievements;
    PlayerController controls;
    RecordingGui gui;
    RecordingService service;
    std::vector<std::pair<std::string, int>> logs;

    GameWiring() {
        G::reset();
        G::statistic = &statistic;
        G::achievements = &achievements;
        G::controls = &controls;
        G::gameGui = &gui;
        Haldrun2::tulvexAchievements = &service;
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    ~GameWiring() {
        VorG::logHandler = nullptr;
        Haldrun2::tulvexAchievements = nullptr;
        G::reset();
    }
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    // Log lines of the kind that hold the text.
    size_t logsWith(const std::string& text, int kind) const {
        return size_t(std::count_if(logs.begin(), logs.end(), [&](const auto& l) {
            return l.second == kind && l.first.find(text) != std::string::npos;
        }));
    }
};

} // namespace doubles
