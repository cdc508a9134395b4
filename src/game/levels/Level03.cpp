/*
 * Strips the hero down once the level has loaded: no coins, no armour, one weapon and room for
 * two. Loading from the save is switched off first, even when there is no hero, and makeSave comes
 * last so that it sees the finished state.
 */
#include "game/levels/Level03.h"

#include "game/core/G.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Player.h"

void Level03::onAjustments() {
    if (_universe) _universe->isCanLoadSave = false;
    Player* hero = G::player;
    if (!hero) return;
    GameGui* gui = G::gameGui;
    hero->resetTrophies();
    hero->totalHealth = 1;
    // Trophies were just reset, so these two return only where the statistics hold 1 in slots 0
    // and 1.
    if (G::statistic && G::statistic->trophyList[0] == 1) hero->giveTrophy(ShopData::TROPHY_ACCURACY);
    if (G::statistic && G::statistic->trophyList[1] == 1) hero->giveTrophy(ShopData::TROPHY_LIFE);
    hero->giveTrophy(ShopData::TROPHY_NAKED);
    // Health is filled after the trophies are given, so it includes whatever they do to
    // totalHealth.
    hero->health = hero->totalHealth;
    hero->armor = 0;
    hero->armored = false;
    if (gui && gui->healthBar) gui->healthBar->update(hero->health, hero->totalHealth);
    G::numCoins = 0;
    if (gui && gui->coinsBar) gui->coinsBar->update(G::numCoins);
    hero->weaponList.clear();
    hero->weaponIndex = 0;
    hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_WENCH_NAKED));
    if (gui && gui->inventoryBar) gui->inventoryBar->clear();
    hero->weaponMax = 2;
    if (gui && gui->weaponBar) {
        gui->weaponBar->setMax(2);
        gui->weaponBar->setNumOfExistWeapons(int32_t(hero->weaponList.size()));
        gui->weaponBar->setCurWeaponIndex(0);
    }
    hero->updateEquipment();
    if (_universe) _universe->makeSave();
}
