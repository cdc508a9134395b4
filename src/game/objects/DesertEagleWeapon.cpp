/*
 * Fills in the fields inherited from BasicWeapon and adds no behaviour of its own, so tuning this
 * gun means changing the values in the constructor.
 */
#include "game/objects/DesertEagleWeapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

DesertEagleWeapon::DesertEagleWeapon() {
    kind = ShopData::WEAPON_DESERT_EAGLE;
    // Derived from kind, which must therefore be assigned first.
    ammoVariety = kind + 100;
    uiIconFrame = 7;
    chargerX = 54;
    chargerY = 31;
    // The two tables pair up by index, fifteen entries each: entry 0 is (31, 8), entry 2 is (20,
    // 0). Add or drop entries in both together.
    backHandTargetX = {31, 24, 20, 19, 19, 19, 19, 21, 23, 24, 25, 25, 27, 29, 29};
    backHandTargetY = {8, 4, 0, 1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8};
    backHandName = MAGNUM_357_BG;
    backHandNakedName = MAGNUM_357_BG;
    backHandScale = true;
    maxOffsetFrame = 5;
    colletFrame = 1;
    attackAnimation = DESERT_EAGLE_SHOT;
    attackNakedAnimation = DESERT_EAGLE_SHOT;
    reloadAnimation = DESERT_EAGLE_RELOAD;
    attackSound = Media::ATTACK_DESERT_EAGLE;
    reloadSound = Media::RELOAD_BASIC;
    fireEffect = EffectShot::SHOT_AK47;
    flashScaleX = flashScaleY = 1;
    attackDelay = 0.4;
    chargerCapacity = 7;
    supplyPack = 7;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::DESERT_EAGLE;
    bulletInitialForce = 50;
    // The bounds lie evenly about zero, so neither side is favoured.
    lowerDispersion = -5;
    upperDispersion = 5;
    damage = 0.75;
    bulletPosition.setPoint(35.5, -5);
}
