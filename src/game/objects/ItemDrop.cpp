/*
 * Releases the goods of one container by a repeating task: start() queues a pause and step(), and
 * a step handles at most one unit of the entry under _itemIndex. The quantities in _items are
 * counted down in place, so after a stop() a new start() goes on with what is left, not with the
 * original amounts. The task ends by clearing its own queue, which is what isRunning() reads. The
 * container is held by reference, so it must outlive the drop or call stop() first.
 */
#include "game/objects/ItemDrop.h"

#include "game/core/G.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectTrophy.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicObject.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingStuff.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>

ItemDrop::ItemDrop(Owner owner) : _owner(owner), _tm(std::make_unique<VorTaskManager>(true)) {}

ItemDrop::~ItemDrop() = default;

void ItemDrop::setItems(const std::vector<std::optional<ItemRecord>>& records) {
    _items.clear();
    for (const auto& r : records)
        if (r) _items.push_back({ShopData::stringToKind(r->itemKind), r->itemQuantity});
}

// Kinds up to 15 are weapons and those from 102 to 115 their ammunition, numbered weapon plus 100:
// 8 pairs with 108. Both halves of a pair must give the same answer, so a change to one range
// belongs in the other too. Kinds 14 and 15 and the basic suit come from chests alone, the colour
// keys from lockers alone.
bool ItemDrop::releases(uint32_t kind) const {
    const bool chest = _owner == Owner::Chest;
    if (kind == ShopData::COIN || kind == ShopData::AMMO_DEFAULT || kind == ShopData::AIDKIT ||
        kind == ShopData::ARMOR)
        return true;
    if ((kind >= 1 && kind <= 5) || (kind >= 8 && kind <= 11)) return true;
    if (kind == 14 || kind == 15) return chest;
    if ((kind >= 102 && kind <= 105) || (kind >= 108 && kind <= 111)) return true;
    if (kind == 114 || kind == 115) return chest;
    if (kind >= ShopData::TROPHY_BELT && kind <= ShopData::TROPHY_HELMET) return true;
    if (kind == ShopData::TROPHY_HELMET_BASIC) return true;
    if (kind == ShopData::TROPHY_SUIT_BASIC) return chest;
    if (kind >= ShopData::KEY_YELLOW && kind <= ShopData::KEY_BLUE) return !chest;
    return false;
}

void ItemDrop::start(BasicObject& container) {
    _itemIndex = 0;
    _nominalIndex = 0;
    _coinDelay = 0;
    _tm->clear();
    _tm->addPause(0.1);
    _tm->addTask([this, &container] { return step(container); });
}

void ItemDrop::stop() {
    _tm->clear();
}

bool ItemDrop::isRunning() const {
    return _tm->size() > 0;
}

// Returns true when the step is done and the pause may follow, false to be called again without
// it, as between coins.
bool ItemDrop::step(BasicObject& container) {
    if (_coinDelay > 0) {
        _coinDelay -= 2 * VorG::elapsed;
        return false;
    }
    // Reached with an empty list, which therefore still counts as running until the first step.
    if (_itemIndex >= _items.size()) {
        _tm->clear();
        return true;
    }
    Universe* u = G::universe;
    BasicObject* controlled = u ? u->player : nullptr;
    auto* hero = dynamic_cast<Player*>(controlled);
    const double heroX = controlled ? controlled->x : container.x;

    // The sideways push points away from the controlled object: with the hero to the right, an x
    // of 4 becomes -4. With nobody controlled, heroX equals the container's x and the push stays
    // to the right.
    VorPoint impulse(VorMath::randomRangeNumber(0, 6), VorMath::randomRangeNumber(-6, -4));
    if (container.x < heroX) impulse.x = -impulse.x;
    const double px = std::trunc(container.x + VorMath::randomRangeInt(-5, 5));
    const double py = std::trunc(container.y + VorMath::randomRangeInt(-5, 5));
    const double angle = VorMath::randomRangeInt(-180, 180);

    Entry& e = _items[_itemIndex];
    const uint32_t kind = e.kind;
    BasicObject* made = nullptr;
    VorPoint half(impulse.x * 0.5, impulse.y * 0.5);
    if (!releases(kind) || (kind != ShopData::COIN && e.quantity <= 0)) {
        // Nothing can come of it: the rest of the list still drops.
        e.quantity = 0;
    } else if (kind == ShopData::COIN) {
        // With denominations of 10, 5 and 1, for example, 17 pays 10, moves on to 5, pays 5, moves
        // on to 1 and pays 1 twice. A step that only moves on pays nothing but still sets the
        // delay.
        const auto nominal = ThingCoin::getNominal();
        const int32_t value = nominal[_nominalIndex];
        if (e.quantity >= value) {
            e.quantity -= value;
            ThingCoin::make(value, container.x, container.y, impulse);
        } else {
            _nominalIndex = (_nominalIndex + 1) % nominal.size();
        }
        _coinDelay = 0.05;
        if (e.quantity > 0) return false;
    } else if (kind == ShopData::AMMO_DEFAULT) {
        // Waits while the hero drives; with no firearm the unit drops nothing.
        if (hero) {
            // The ammunition is chosen when the unit drops, so a change of weapon during the drop
            // changes the later units. Without a hero the quantity stays, and the same entry is
            // tried again.
            const uint32_t ammo = hero->getAmmoKind(true);
            if (ammo != ShopData::NONE) made = ThingAmmo::make(ammo, px, py, angle, half);
            e.quantity -= 1;
        }
    } else if (kind >= ShopData::TROPHY_BELT && kind <= ShopData::TROPHY_SUIT_BASIC) {
        EffectTrophy::make(kind, container.x, container.y, heroX < container.x ? 45 : 135);
        e.quantity -= 1;
        if (_owner == Owner::Locker && G::statistic)
            G::statistic->trackTrophy(u && u->level ? u->level->levelIndex : 0);
    } else if (kind >= ShopData::KEY_YELLOW && kind <= ShopData::KEY_BLUE) {
        const char* colour = kind == ShopData::KEY_YELLOW ? "yellow" : kind == ShopData::KEY_GREEN ? "green" : "blue";
        made = ThingColorKey::make(ThingColorKey::getKind(colour), px, py, angle, half);
        e.quantity -= 1;
    } else if (kind == ShopData::AIDKIT || kind == ShopData::ARMOR) {
        made = ThingStuff::make(kind == ShopData::AIDKIT ? ThingStuff::AIDKIT : ThingStuff::ARMOR, px, py, angle, half);
        e.quantity -= 1;
    } else if (kind < ShopData::COIN) {
        made = ThingWeapon::make(kind, px, py, angle, half);
        e.quantity -= 1;
    } else {
        // Ammunition is whatever remains after the tests above, which holds only because
        // releases() has already turned unknown kinds away.
        made = ThingAmmo::make(kind, px, py, angle, half);
        e.quantity -= 1;
    }
    if (made) made->setAngularVelocity(VorMath::randomRangeInt(-15, 15));
    if (e.quantity <= 0) {
        ++_itemIndex;
        if (_itemIndex >= _items.size()) _tm->clear();
    }
    return true;
}
