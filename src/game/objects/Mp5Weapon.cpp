/*
 * Sets up the submachine gun, whose hand points and back hand the grenade launcher repeats.
 */
#include "game/objects/Mp5Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

Mp5Weapon::Mp5Weapon() {
    kind = ShopData::WEAPON_MP5;
    // Depends on kind, which must already hold the weapon's number.
    ammoVariety = kind + 100;
    uiIconFrame = 5;
    chargerX = 86;
    chargerY = 31;
    // Seven x values matched by position with seven y values; a list of another length would break
    // the pairing.
    backHandTargetX = {34, 32, 30, 31, 32, 34, 34};
    backHandTargetY = {9, 7, 4, 6, 7, 8, 9};
    backHandName = MP5_BG;
    backHandNakedName = MP5_BG;
    backHandScale = false;
    maxOffsetFrame = 7;
    colletFrame = 1;
    attackAnimation = MP5_SHOT;
    attackNakedAnimation = MP5_SHOT;
    reloadAnimation = MP5_RELOAD;
    attackSound = Media::ATTACK_MP5;
    reloadSound = Media::RELOAD_BASIC;
    fireEffect = EffectShot::SHOT_PISTOL;
    flashScaleX = flashScaleY = 0.5;
    attackDelay = 0.12;
    chargerCapacity = 30;
    // Equal to the magazine, so one pack makes one full load of 30.
    supplyPack = 30;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::MP5;
    bulletInitialForce = 40;
    lowerDispersion = -6;
    upperDispersion = 6;
    damage = 0.35;
    bulletPosition.setPoint(34, -1.6);
}
