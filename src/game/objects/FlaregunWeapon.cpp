/*
 * Sets up a single-shot gun purely by filling in BasicWeapon's fields, with no behaviour of its
 * own.
 */
#include "game/objects/FlaregunWeapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

FlaregunWeapon::FlaregunWeapon() {
    kind = ShopData::WEAPON_FLARE_GUN;
    ammoVariety = kind + 100;
    uiIconFrame = 8;
    chargerX = 38;
    chargerY = 31;
    // The X and Y lists pair up by index, 15 entries each: the first point is (31, 8), the third
    // (20, 0). Keep them the same length.
    backHandTargetX = {31, 24, 20, 19, 19, 19, 19, 21, 23, 24, 25, 25, 27, 29, 29};
    backHandTargetY = {8, 4, 0, 1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8};
    backHandName = MAGNUM_357_BG;
    backHandNakedName = MAGNUM_357_BG;
    backHandScale = true;
    maxOffsetFrame = 6;
    colletFrame = 0;
    attackAnimation = FLARE_GUN_SHOT;
    attackNakedAnimation = FLARE_GUN_SHOT;
    reloadAnimation = FLARE_GUN_RELOAD;
    attackSound = Media::ATTACK_FLARE_GUN;
    reloadSound = Media::RELOAD_BASIC;
    fireEffect = EffectShot::SHOT_MAGNUM_357;
    flashScaleX = flashScaleY = 1.5;
    attackDelay = 0.6;
    // With one bullet per shot, a capacity of 1 means a single shot empties the gun.
    chargerCapacity = 1;
    supplyPack = 2;
    numBulletsPerShot = 1;
    bulletKind = BULLET_FLARE;
    bulletVariety = BasicBullet::MP5;
    bulletInitialForce = 30;
    lowerDispersion = -5;
    upperDispersion = 5;
    damage = 0;
    bulletPosition.setPoint(35, -6);
}
