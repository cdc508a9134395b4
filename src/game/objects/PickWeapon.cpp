/*
 * Fills in the settings of a melee weapon that needs no ammunition; the attack itself runs in
 * Player.
 */
#include "game/objects/PickWeapon.h"

#include "game/core/Media.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

PickWeapon::PickWeapon() {
    kind = ShopData::WEAPON_PICK;
    ammoVariety = ShopData::NONE;
    uiIconFrame = 16;
    chargerX = 43;
    chargerY = 31;
    backHandTargetX = {20};
    backHandTargetY = {4};
    backHandName = SWORD_BG;
    backHandNakedName = WENCH_NAKED_BG;
    backHandScale = false;
    maxOffsetFrame = 0;
    // Player tests one point for each clip frame from the start frame on, so these seven points
    // cover frames 12 to 18. The x values are for facing right and are mirrored for the left.
    meleeAttackPoints = {{-12, -38}, {10, -41}, {32, -31}, {44, -11}, {45, 15}, {37, 27}, {27, 32}};
    meleeAttackStartFrame = 12;
    meleeForceX = 30;
    meleeForceY = 70;
    melee = true;
    attackAnimation = PICK_ATTACK;
    attackNakedAnimation = PICK_ATTACK;
    reloadAnimation = "";
    attackSound = Media::ATTACK_PICK;
    reloadSound = "";
    attackDelay = 0.95;
    chargerCapacity = 0;
    supplyPack = 0;
    numBulletsPerShot = 0;
    bulletVariety = BasicBullet::NONE;
    lowerDispersion = 0;
    upperDispersion = 0;
    damage = 0.65;
}
