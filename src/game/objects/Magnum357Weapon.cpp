/*
 * Sets up a slow, hard-hitting revolver with its own hand, flash and bullet variety.
 */
#include "game/objects/Magnum357Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

Magnum357Weapon::Magnum357Weapon() {
    kind = ShopData::WEAPON_MAGNUM_357;
    // Follows from kind, so it has to come after it.
    ammoVariety = kind + 100;
    uiIconFrame = 6;
    chargerX = 51;
    chargerY = 31;
    // Fifteen points, far more than maxOffsetFrame; the two limits are set separately, and x and y
    // must stay the same length.
    backHandTargetX = {31, 24, 20, 19, 19, 19, 19, 21, 23, 24, 25, 25, 27, 29, 29};
    backHandTargetY = {8, 4, 0, 1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8};
    backHandName = MAGNUM_357_BG;
    backHandNakedName = MAGNUM_357_BG;
    backHandScale = true;
    maxOffsetFrame = 6;
    // Zero, where the other weapons here name a frame of 1 or more, because no case is thrown out.
    colletFrame = 0;
    attackAnimation = MAGNUM_357_SHOT;
    attackNakedAnimation = MAGNUM_357_SHOT;
    reloadAnimation = MAGNUM_357_RELOAD;
    attackSound = Media::ATTACK_MAGNUM_357;
    reloadSound = Media::RELOAD_MAGNUM_357;
    fireEffect = EffectShot::SHOT_MAGNUM_357;
    flashScaleX = flashScaleY = 1.5;
    attackDelay = 0.6;
    chargerCapacity = 6;
    supplyPack = 6;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::MAGNUM_357;
    bulletInitialForce = 60;
    lowerDispersion = -5;
    upperDispersion = 5;
    damage = 1;
    bulletPosition.setPoint(36.6, -5.5);
}
