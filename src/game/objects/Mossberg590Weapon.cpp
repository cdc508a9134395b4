/*
 * Sets up the pump shotgun, the one weapon here that fires several bullets with each shot.
 */
#include "game/objects/Mossberg590Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

Mossberg590Weapon::Mossberg590Weapon() {
    kind = ShopData::WEAPON_MOSSBERG_590;
    // The ammunition number is the weapon's plus 100, so kind comes first.
    ammoVariety = kind + 100;
    uiIconFrame = 3;
    chargerX = 86;
    chargerY = 31;
    // Seventeen points in each list, paired by position; the hand goes out and back twice.
    backHandTargetX = {36, 32, 28, 31, 32, 34, 35, 35, 36, 32, 29, 31, 33, 35, 35, 35, 36};
    backHandTargetY = {7, 1, -6, -1, 3, 7, 9, 11, 11, 11, 11, 10, 10, 9, 7, 6, 7};
    backHandName = MOSSBERG_590_BG;
    backHandNakedName = MOSSBERG_590_BG;
    backHandScale = false;
    maxOffsetFrame = 6;
    // Later than the frame 1 of the automatic weapons, so the case leaves well into the animation.
    colletFrame = 11;
    attackAnimation = MOSSBERG_590_SHOT;
    attackNakedAnimation = MOSSBERG_590_SHOT;
    reloadAnimation = MOSSBERG_590_RELOAD;
    attackSound = Media::ATTACK_MOSSBERG_590;
    reloadSound = Media::RELOAD_MOSSBERG_590;
    fireEffect = EffectShot::SHOT_SHOTGUN;
    flashScaleX = flashScaleY = 1.5;
    attackDelay = 0.57;
    chargerCapacity = 5;
    supplyPack = 5;
    numBulletsPerShot = 4;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::SHOTGUN;
    bulletInitialForce = 45;
    lowerDispersion = -9;
    upperDispersion = 9;
    damage = 0.25;
    bulletPosition.setPoint(43, -1.8);
}
