/*
 * Fills in the grenade launcher's settings; it shoots grenades but borrows the back hand and
 * bullet variety of the MP5.
 */
#include "game/objects/MGLWeapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

MGLWeapon::MGLWeapon() {
    kind = ShopData::WEAPON_MGL;
    // Derived from kind, so kind must be set first.
    ammoVariety = kind + 100;
    uiIconFrame = 10;
    chargerX = 73;
    chargerY = 31;
    // The x and y lists pair up by position, seven points each, and must keep equal lengths.
    backHandTargetX = {34, 32, 30, 31, 32, 34, 34};
    backHandTargetY = {9, 7, 4, 6, 7, 8, 9};
    backHandName = MP5_BG;
    backHandNakedName = MP5_BG;
    backHandScale = false;
    maxOffsetFrame = 7;
    colletFrame = 1;
    attackAnimation = MGL_SHOT;
    attackNakedAnimation = MGL_SHOT;
    reloadAnimation = MGL_RELOAD;
    attackSound = Media::ATTACK_MGL;
    reloadSound = Media::RELOAD_MGL;
    fireEffect = EffectShot::SHOT_MGL;
    flashScaleX = flashScaleY = 0.6;
    attackDelay = 0.6;
    chargerCapacity = 6;
    // One supply pack fills the magazine exactly.
    supplyPack = 6;
    numBulletsPerShot = 1;
    bulletKind = BULLET_GRENADE;
    bulletVariety = BasicBullet::MP5;
    bulletInitialForce = 30;
    lowerDispersion = -6;
    upperDispersion = 6;
    damage = 1.4;
    bulletPosition.setPoint(31, -2.6);
}
