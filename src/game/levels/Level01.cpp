/*
 * Puts the hero into a fixed state once the level has loaded: one health point, no armour, three
 * trophies, 956 coins and up to two weapons. Loading from the save is switched off first, even
 * when there is no hero; without a hero the rest is skipped. Values are set before the bar that
 * shows them is refreshed, and makeSave runs last so that it sees the finished kit.
 */
#include "game/levels/Level01.h"

#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Player.h"

void Level01::onAjustments() {
    if (_universe) _universe->isCanLoadSave = false;
    Player* hero = G::player;
    if (!hero) return;
    GameGui* gui = G::gameGui;
    hero->resetTrophies();
    hero->health = 1;
    hero->totalHealth = 1;
    hero->armor = 0;
    hero->armored = false;
    hero->giveTrophy(ShopData::TROPHY_BACKPACK);
    hero->giveTrophy(ShopData::TROPHY_SUIT_MILITARY);
    hero->giveTrophy(ShopData::TROPHY_HELMET);
    hero->weaponMax = 3;
    if (gui && gui->healthBar) gui->healthBar->update(hero->health, hero->totalHealth);
    G::numCoins = 956;
    if (gui && gui->coinsBar) gui->coinsBar->update(G::numCoins);
    if (gui && gui->weaponBar) gui->weaponBar->setMax(3);
    hero->weaponList.clear();
    hero->weaponIndex = 0;
    hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_WENCH));
    // This weapon joins the list only if make returns one, so the count given to the weapon bar
    // below is 1 or 2.
    if (auto ak = BasicWeapon::make(ShopData::WEAPON_AK47)) {
        ak->charger = 30;
        ak->supply = 30;
        hero->weaponList.push_back(std::move(ak));
    }
    if (gui && gui->inventoryBar) gui->inventoryBar->clear();
    if (gui && gui->weaponBar) {
        gui->weaponBar->setNumOfExistWeapons(int32_t(hero->weaponList.size()));
        gui->weaponBar->setCurWeaponIndex(0);
    }
    hero->updateEquipment();
    if (_universe) _universe->makeSave();
}
