/*
 * Fills in the figures, art, sounds and bullet type that BasicWeapon's shared fields hold for this
 * rifle, all in the constructor.
 */
#include "game/objects/Ak47Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

Ak47Weapon::Ak47Weapon() {
    kind = ShopData::WEAPON_AK47;
    ammoVariety = kind + 100;
    uiIconFrame = 4;
    chargerX = 91;
    chargerY = 31;
    // The two lists are read as pairs, seven of them to match maxOffsetFrame; the third is (30,
    // 4). Changing the number of frames means changing both lists and that field.
    backHandTargetX = {34, 32, 30, 31, 32, 34, 34};
    backHandTargetY = {9, 7, 4, 6, 7, 8, 9};
    backHandName = AK47_BG;
    backHandNakedName = AK47_BG;
    backHandScale = false;
    maxOffsetFrame = 7;
    colletFrame = 1;
    attackAnimation = AK47_SHOT;
    attackNakedAnimation = AK47_SHOT;
    reloadAnimation = AK47_RELOAD;
    attackSound = Media::ATTACK_AK47;
    reloadSound = Media::RELOAD_AK47;
    fireEffect = EffectShot::SHOT_AK47;
    flashScaleX = flashScaleY = 1.1;
    attackDelay = 0.15;
    chargerCapacity = 30;
    supplyPack = 30;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::AK47;
    bulletInitialForce = 50;
    lowerDispersion = -5;
    upperDispersion = 5;
    damage = 0.5;
    bulletPosition.setPoint(41, -1);
}
