/*
 * Describes a melee weapon wholly through the base weapon's fields, with the ammunition, charger,
 * bullet and reload entries set to none, zero or empty.
 */
#include "game/objects/SpadeWeapon.h"

#include "game/core/Media.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

SpadeWeapon::SpadeWeapon() {
    kind = ShopData::WEAPON_SPADE;
    ammoVariety = ShopData::NONE;
    uiIconFrame = 15;
    chargerX = 43;
    chargerY = 31;
    backHandTargetX = {20};
    backHandTargetY = {4};
    backHandName = SWORD_BG;
    backHandNakedName = WENCH_NAKED_BG;
    backHandScale = false;
    maxOffsetFrame = 0;
    // The order traces the upswing: from (-17, 34), low behind, out to the farthest reach at (50,
    // 0) and over to (11, -30), y growing downwards.
    meleeAttackPoints = {{-17, 34}, {31, 28}, {45, 18}, {50, 0}, {45, -20}, {30, -27}, {11, -30}};
    meleeAttackStartFrame = 10;
    meleeForceX = 60;
    meleeForceY = -60;
    melee = true;
    attackAnimation = SPADE_ATTACK;
    attackNakedAnimation = SPADE_ATTACK;
    reloadAnimation = "";
    attackSound = Media::ATTACK_SPADE;
    reloadSound = "";
    attackDelay = 0.9;
    chargerCapacity = 0;
    supplyPack = 0;
    numBulletsPerShot = 0;
    bulletVariety = BasicBullet::NONE;
    lowerDispersion = 0;
    upperDispersion = 0;
    damage = 0.45;
}
