/*
 * Describes the shotgun purely as settings: the constructor fills in the fields inherited from the
 * common weapon class and adds no behaviour of its own.
 */
#include "game/objects/ShotgunWeapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

ShotgunWeapon::ShotgunWeapon() {
    kind = ShopData::WEAPON_SHOTGUN;
    // Derived from the line above, so kind must be set first; a kind of 14 would give 114.
    ammoVariety = kind + 100;
    uiIconFrame = 13;
    chargerX = 76;
    chargerY = 31;
    // Six back-hand offsets for each axis, as many as maxOffsetFrame below; change the three
    // together.
    backHandTargetX = {27, 26, 22, 24, 26, 27};
    backHandTargetY = {4, -2, -7, -5, -1, 2};
    backHandName = SHOTGUN_BG;
    backHandNakedName = SHOTGUN_BG;
    backHandScale = false;
    maxOffsetFrame = 6;
    colletFrame = 3;
    attackAnimation = SHOTGUN_SHOT;
    attackNakedAnimation = SHOTGUN_SHOT;
    reloadAnimation = SHOTGUN_RELOAD;
    attackSound = Media::ATTACK_SHOTGUN;
    reloadSound = Media::RELOAD_SHOTGUN;
    fireEffect = EffectShot::SHOT_SHOTGUN;
    flashScaleX = flashScaleY = 1.5;
    attackDelay = 0.25;
    chargerCapacity = 2;
    supplyPack = 4;
    numBulletsPerShot = 5;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::SHOTGUN;
    bulletInitialForce = 45;
    lowerDispersion = -9;
    upperDispersion = 9;
    damage = 0.3;
    bulletPosition.setPoint(43, -1.8);
}
