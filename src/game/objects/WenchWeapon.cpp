/*
 * Fills the fields inherited from BasicWeapon for a hand-swung weapon: the melee flag, swing
 * points and force are set, while ammunition and reloading are left empty or zero.
 */
#include "game/objects/WenchWeapon.h"

#include "game/core/Media.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

WenchWeapon::WenchWeapon() {
    kind = ShopData::WEAPON_WENCH_NAKED;
    ammoVariety = ShopData::NONE;
    uiIconFrame = 12;
    chargerX = 43;
    chargerY = 31;
    backHandTargetX = {20};
    backHandTargetY = {4};
    backHandName = SWORD_BG;
    backHandNakedName = WENCH_NAKED_BG;
    backHandScale = false;
    maxOffsetFrame = 0;
    // From point to point y falls steadily from 34 to -30, and x reaches its furthest, 50, at the
    // middle one.
    meleeAttackPoints = {{-17, 34}, {31, 28}, {45, 18}, {50, 0}, {45, -20}, {30, -27}, {11, -30}};
    meleeAttackStartFrame = 10;
    meleeForceX = 40;
    meleeForceY = -40;
    melee = true;
    attackAnimation = WENCH_ATTACK;
    attackNakedAnimation = WENCH_NAKED_ATTACK;
    reloadAnimation = "";
    attackSound = Media::ATTACK_SWORD;
    reloadSound = "";
    attackDelay = 0.8;
    chargerCapacity = 0;
    supplyPack = 0;
    numBulletsPerShot = 0;
    bulletVariety = BasicBullet::NONE;
    lowerDispersion = 0;
    upperDispersion = 0;
    damage = 0.25;
}
