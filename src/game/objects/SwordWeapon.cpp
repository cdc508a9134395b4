/*
 * Sets up a melee weapon wholly through inherited fields: the constructor fills in the hand, swing
 * and damage values and leaves the ammunition fields at zero, empty or NONE.
 */
#include "game/objects/SwordWeapon.h"

#include "game/core/Media.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

SwordWeapon::SwordWeapon() {
    kind = ShopData::WEAPON_SWORD;
    ammoVariety = ShopData::NONE;
    uiIconFrame = 1;
    chargerX = 43;
    chargerY = 31;
    backHandTargetX = {20};
    backHandTargetY = {4};
    backHandName = SWORD_BG;
    backHandNakedName = WENCH_NAKED_BG;
    backHandScale = false;
    maxOffsetFrame = 0;
    // y grows downwards, so the seven points run from (-17, 34) below, through the farthest reach
    // (50, 0), up to (11, -30).
    meleeAttackPoints = {{-17, 34}, {31, 28}, {45, 18}, {50, 0}, {45, -20}, {30, -27}, {11, -30}};
    meleeAttackStartFrame = 10;
    meleeForceX = 30;
    meleeForceY = -30;
    melee = true;
    attackAnimation = SWORD_ATTACK;
    attackNakedAnimation = SWORD_ATTACK;
    reloadAnimation = "";
    attackSound = Media::ATTACK_SWORD;
    reloadSound = "";
    attackDelay = 0.7;
    chargerCapacity = 0;
    supplyPack = 0;
    numBulletsPerShot = 0;
    bulletVariety = BasicBullet::NONE;
    lowerDispersion = 0;
    upperDispersion = 0;
    damage = 0.35;
}
