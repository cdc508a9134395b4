/*
 * Describes the weapon purely as data: the constructor fills fields inherited from BasicWeapon,
 * and with no method overridden, firing and reloading follow the base class.
 */
#include "game/objects/RPG7Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

RPG7Weapon::RPG7Weapon() {
    kind = ShopData::WEAPON_RPG7;
    // Derived from kind, so kind has to be assigned first.
    ammoVariety = kind + 100;
    uiIconFrame = 11;
    chargerX = 94;
    chargerY = 31;
    // The two lists pair up by index, 20 points each, the first being (24, -6); an entry added to
    // one needs its partner in the other.
    backHandTargetX = {24, 23, 21, 18, 18, 17, 17, 18, 19, 20, 20, 20, 21, 21, 22, 22, 23, 23, 23, 24};
    backHandTargetY = {-6, -9, -12, -14, -14, -14, -14, -14, -13, -11, -10, -9, -7, -5, -4, -2, -4, -5, -5, -6};
    backHandName = MAGNUM_357_BG;
    backHandNakedName = MAGNUM_357_BG;
    backHandScale = true;
    maxOffsetFrame = 6;
    colletFrame = 0;
    attackAnimation = RPG7_SHOT;
    attackNakedAnimation = RPG7_SHOT;
    reloadAnimation = RPG7_RELOAD;
    attackSound = Media::ATTACK_RPG7;
    reloadSound = Media::RELOAD_RPG7;
    fireEffect = EffectShot::SHOT_ROBOT;
    flashScaleX = flashScaleY = 1.5;
    attackDelay = 0.6;
    chargerCapacity = 1;
    supplyPack = 1;
    numBulletsPerShot = 1;
    bulletKind = BULLET_ROCKET;
    bulletVariety = BasicBullet::MP5;
    bulletInitialForce = 10;
    lowerDispersion = -5;
    upperDispersion = 5;
    damage = 0;
    bulletPosition.setPoint(34, -10);
    effectPosition.setPoint(-30, -10);
}
