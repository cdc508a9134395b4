/*
 * Describes the weapon with the largest magazine and shortest attack delay of those set up here,
 * using the AK-47's flash and bullet variety.
 */
#include "game/objects/MachineGunWeapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

MachineGunWeapon::MachineGunWeapon() {
    kind = ShopData::WEAPON_MACHINE_GUN;
    // Needs kind to be set already, as the ammunition number is built from it.
    ammoVariety = kind + 100;
    uiIconFrame = 14;
    chargerX = 91;
    chargerY = 31;
    // Both lists hold six points and are read as pairs, so add or drop entries in both.
    backHandTargetX = {24, 23, 21, 21, 24, 24};
    backHandTargetY = {0, -1, -3, -3, -1, 0};
    backHandName = MACHINE_GUN_BG;
    backHandNakedName = MACHINE_GUN_BG;
    backHandScale = true;
    maxOffsetFrame = 3;
    colletFrame = 1;
    attackAnimation = MACHINE_GUN_SHOT;
    attackNakedAnimation = MACHINE_GUN_SHOT;
    reloadAnimation = MACHINE_GUN_RELOAD;
    attackSound = Media::ATTACK_MACHINE_GUN;
    reloadSound = Media::RELOAD_MACHINE_GUN;
    fireEffect = EffectShot::SHOT_AK47;
    flashScaleX = flashScaleY = 1.1;
    attackDelay = 0.08;
    // Sixty shots at a delay of 0.08 add up to 4.8 for a full magazine.
    chargerCapacity = 60;
    supplyPack = 60;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::AK47;
    bulletInitialForce = 60;
    lowerDispersion = -8;
    upperDispersion = 8;
    damage = 0.5;
    bulletPosition.setPoint(46, 10);
}
