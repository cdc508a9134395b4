/*
 * Answers questions about item kinds from one constant table, where each row ties a kind to its
 * layout name, text id and icon frame. Lookups by kind go through find, and lookups by name scan
 * the same rows, so a new kind needs just one row here besides its constant. Unknown input gives a
 * neutral answer instead of an error.
 */
#include "game/helpers/ShopData.h"

#include "game/core/G.h"

#include <array>

namespace {

// One row of the table; the kind and the editor name must each be unique, since a search stops at
// the first match.
struct Item {
    uint32_t kind;
    const char* editorName; // as level layouts, containers and shop lists give it
    const char* textId;     // the name's text id; none when the kind shows no name
    int32_t frame;          // icon frame when available
};

// The size must equal the number of rows. A larger one would add zeroed rows, whose null
// editorName must not be compared with a string and whose kind 0 would make NONE look like an
// item. Frames don't follow the order of kinds: the shotgun has 25 and the machine gun 23.
constexpr std::array<Item, 46> ITEMS = {{
    {ShopData::COIN, "coin", "txt_coin", 1},
    {ShopData::WEAPON_SWORD, "weaponSword", "txt_weapon_sword", 1},
    {ShopData::WEAPON_WALTHER_P99, "weaponWaltherP99", "txt_weapon_walther_p99", 3},
    {ShopData::WEAPON_MOSSBERG_590, "weaponMossberg590", "txt_weapon_mossberg_590", 5},
    {ShopData::WEAPON_AK47, "weaponAK47", "txt_weapon_ak47", 7},
    {ShopData::WEAPON_MP5, "weaponMP5", "txt_weapon_mp5", 9},
    {ShopData::WEAPON_MAGNUM_357, "weapon357Magnum", "txt_weapon_magnum_357", 11},
    {ShopData::WEAPON_DESERT_EAGLE, "weaponDesertEagle", "txt_weapon_desert_eagle", 13},
    {ShopData::WEAPON_FLARE_GUN, "weaponFlareGun", "txt_weapon_flare_gun", 15},
    {ShopData::WEAPON_MAC11, "weaponMac11", "txt_weapon_mac11", 17},
    {ShopData::WEAPON_MGL, "weaponMGL", "txt_weapon_mgl", 19},
    {ShopData::WEAPON_RPG7, "weaponRPG7", "txt_weapon_rpg7", 21},
    {ShopData::WEAPON_WENCH_NAKED, "weaponWenchNaked", "txt_weapon_wench", 1},
    {ShopData::WEAPON_WENCH, "weaponWench", "txt_weapon_wench", 1},
    {ShopData::WEAPON_SHOTGUN, "weaponShotgun", "txt_weapon_shotgun", 25},
    {ShopData::WEAPON_MACHINE_GUN, "weaponMachineGun", "txt_weapon_machine_gun", 23},
    {ShopData::WEAPON_SPADE, "weaponSpade", "txt_weapon_spade", 1},
    {ShopData::WEAPON_PICK, "weaponPick", "txt_weapon_pick", 1},
    {ShopData::AMMO_WALTHER_P99, "ammoWaltherP99", "txt_ammo_walther_p99", 31},
    {ShopData::AMMO_MOSSBERG_590, "ammoMossberg590", "txt_ammo_mossberg_590", 33},
    {ShopData::AMMO_AK47, "ammoAK47", "txt_ammo_ak47", 35},
    {ShopData::AMMO_MP5, "ammoMP5", "txt_ammo_mp5", 37},
    {ShopData::AMMO_MAGNUM_357, "ammo357Magnum", "txt_ammo_magnum_357", 39},
    {ShopData::AMMO_DESERT_EAGLE, "ammoDesertEagle", "txt_ammo_desert_eagle", 41},
    {ShopData::AMMO_FLARE_GUN, "ammoFlareGun", "txt_ammo_flare_gun", 43},
    {ShopData::AMMO_MAC11, "ammoMac11", "txt_ammo_mac11", 45},
    {ShopData::AMMO_MGL, "ammoMGL", "txt_ammo_mgl", 47},
    {ShopData::AMMO_RPG7, "ammoRPG7", "txt_ammo_rpg7", 49},
    {ShopData::AMMO_SHOTGUN, "ammoShotgun", "txt_ammo_shotgun", 53},
    {ShopData::AMMO_MACHINE_GUN, "ammoMachineGun", "txt_ammo_machine_gun", 51},
    {ShopData::AMMO_DEFAULT, "ammoDefault", nullptr, 1},
    {ShopData::AIDKIT, "aidkit", "txt_aidkit", 27},
    {ShopData::ARMOR, "armor", "txt_armor", 29},
    {ShopData::TROPHY_BELT, "trophyBelt", nullptr, 1},
    {ShopData::TROPHY_BACKPACK, "trophyBackpack", nullptr, 1},
    {ShopData::TROPHY_LIFE, "trophyLife", nullptr, 1},
    {ShopData::TROPHY_ACCURACY, "trophyAccuracy", nullptr, 1},
    {ShopData::TROPHY_SUIT_SCIENTIST, "trophySuitScientist", nullptr, 1},
    {ShopData::TROPHY_SUIT_MILITARY, "trophySuitMilitary", nullptr, 1},
    {ShopData::TROPHY_HELMET, "trophyHelmet", nullptr, 1},
    {ShopData::TROPHY_NAKED, "trophyNaked", nullptr, 1},
    {ShopData::TROPHY_HELMET_BASIC, "trophyHelmetBasic", nullptr, 1},
    {ShopData::TROPHY_SUIT_BASIC, "trophySuitBasic", nullptr, 1},
    {ShopData::KEY_YELLOW, "keyYellow", nullptr, 1},
    {ShopData::KEY_GREEN, "keyGreen", nullptr, 1},
    {ShopData::KEY_BLUE, "keyBlue", nullptr, 1},
}};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// kind has no row.
const Item* find(uint32_t kind) {
    for (const Item& item : ITEMS)
        if (item.kind == kind) return &item;
    return nullptr;
}

} // namespace

uint32_t ShopData::stringToKind(const std::string& name) {
    for (const Item& item : ITEMS)
        if (name == item.editorName) return item.kind;
    return NONE;
}

std::string ShopData::getItemName(uint32_t kind) {
    // Answered before the lookup because this kind's row has no text id and would otherwise give
    // the empty text.
    if (kind == AMMO_DEFAULT) return "default ammo";
    const Item* item = find(kind);
    // The null test on textId also protects the return below, as a std::string can't be built from
    // a null pointer.
    if (!item || !item->textId) return "";
    // Until a translator is set in G::getText, the text id itself is shown, for example txt_coin.
    return G::getText ? G::getText(item->textId) : item->textId;
}

int32_t ShopData::getItemFrame(uint32_t kind, bool disabled) {
    const Item* item = find(kind);
    // The greyed icon directly follows the available one: the AK47 gives 7, or 8 when disabled. A
    // kind without a row starts from 1, so it gives 1 or 2.
    return (item ? item->frame : 1) + (disabled ? 1 : 0);
}
