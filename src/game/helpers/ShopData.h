#pragma once
// The item kinds: the numbers by which weapons, ammunition, coins, aid kits, armour,
// trophies and keys are named wherever items are given, dropped, carried, sold or saved.
//   weapons 1 to 17; ammunition for a firearm = its weapon kind + 100 (melee weapons 1,
//   12, 13, 16 and 17 have none); 200 ammunition for one of the hero's own firearms,
//   chosen when the item is handed out; 100 coins; 300 aid kit; 301 body armour;
//   401 to 410 trophies; 501 to 503 keys; 0 nothing.
// Prices and stock are parameters of each shop terminal in the level layout, not here.
#include <cstdint>
#include <string>

class ShopData {
public:
    ShopData() = delete;

    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t COIN = 100;

    static constexpr uint32_t WEAPON_SWORD = 1;
    static constexpr uint32_t WEAPON_WALTHER_P99 = 2;
    static constexpr uint32_t WEAPON_MOSSBERG_590 = 3;
    static constexpr uint32_t WEAPON_AK47 = 4;
    static constexpr uint32_t WEAPON_MP5 = 5;
    static constexpr uint32_t WEAPON_MAGNUM_357 = 6;
    static constexpr uint32_t WEAPON_DESERT_EAGLE = 7;
    static constexpr uint32_t WEAPON_FLARE_GUN = 8;
    static constexpr uint32_t WEAPON_MAC11 = 9;
    static constexpr uint32_t WEAPON_MGL = 10;
    static constexpr uint32_t WEAPON_RPG7 = 11;
    static constexpr uint32_t WEAPON_WENCH_NAKED = 12;
    static constexpr uint32_t WEAPON_WENCH = 13;
    static constexpr uint32_t WEAPON_SHOTGUN = 14;
    static constexpr uint32_t WEAPON_MACHINE_GUN = 15;
    static constexpr uint32_t WEAPON_SPADE = 16;
    static constexpr uint32_t WEAPON_PICK = 17;

    static constexpr uint32_t AMMO_WALTHER_P99 = 102;
    static constexpr uint32_t AMMO_MOSSBERG_590 = 103;
    static constexpr uint32_t AMMO_AK47 = 104;
    static constexpr uint32_t AMMO_MP5 = 105;
    static constexpr uint32_t AMMO_MAGNUM_357 = 106;
    static constexpr uint32_t AMMO_DESERT_EAGLE = 107;
    static constexpr uint32_t AMMO_FLARE_GUN = 108;
    static constexpr uint32_t AMMO_MAC11 = 109;
    static constexpr uint32_t AMMO_MGL = 110;
    static constexpr uint32_t AMMO_RPG7 = 111;
    static constexpr uint32_t AMMO_SHOTGUN = 114;
    static constexpr uint32_t AMMO_MACHINE_GUN = 115;
    // Never shown or stored as such: containers and shops put the ammunition of one of
    // the hero's firearms in its place.
    static constexpr uint32_t AMMO_DEFAULT = 200;

    static constexpr uint32_t AIDKIT = 300;
    static constexpr uint32_t ARMOR = 301;

    static constexpr uint32_t TROPHY_BELT = 401;
    static constexpr uint32_t TROPHY_BACKPACK = 402;
    static constexpr uint32_t TROPHY_LIFE = 403;
    static constexpr uint32_t TROPHY_ACCURACY = 404;
    static constexpr uint32_t TROPHY_SUIT_SCIENTIST = 405;
    static constexpr uint32_t TROPHY_SUIT_MILITARY = 406;
    static constexpr uint32_t TROPHY_HELMET = 407;
    static constexpr uint32_t TROPHY_NAKED = 408;
    static constexpr uint32_t TROPHY_HELMET_BASIC = 409;
    static constexpr uint32_t TROPHY_SUIT_BASIC = 410;

    static constexpr uint32_t KEY_YELLOW = 501;
    static constexpr uint32_t KEY_GREEN = 502;
    static constexpr uint32_t KEY_BLUE = 503;

    // The kind of an item name used in level layouts ("ammoShotgun" is 114); NONE for any
    // other text, the empty text included. Names are compared exactly, case included.
    static uint32_t stringToKind(const std::string& name);

    // The display name in the current language; "default ammo" for AMMO_DEFAULT; the empty
    // text for NONE, trophies, keys and any number that is no item kind.
    static std::string getItemName(uint32_t kind);

    // The kind's icon frame in the shop's icon clip (pairs of available and greyed
    // frames), plus 1 when disabled; kinds without an icon show the sword's frames 1 and 2.
    static int32_t getItemFrame(uint32_t kind, bool disabled = false);
};
