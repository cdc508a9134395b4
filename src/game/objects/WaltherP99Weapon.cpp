/*
 * Fills the fields inherited from BasicWeapon with this pistol's art, animation names, sounds,
 * timing, ammunition and bullet settings, all in the constructor.
 */
#include "game/objects/WaltherP99Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

WaltherP99Weapon::WaltherP99Weapon() {
    kind = ShopData::WEAPON_WALTHER_P99;
    ammoVariety = kind + 100;
    uiIconFrame = 2;
    chargerX = 47;
    chargerY = 31;
    // Six x values here and six y values below; lengthen or shorten both lists together.
    backHandTargetX = {20, 16, 12.2, 17.6, 19, 20};
    backHandTargetY = {-1.2, -1.9, -3.9, -2.5, -1.1, -1.2};
    backHandName = WALTHER_P99_BG;
    backHandNakedName = WALTHER_P99_BG;
    backHandScale = false;
    maxOffsetFrame = 6;
    colletFrame = 1;
    attackAnimation = WALTHER_P99_SHOT;
    attackNakedAnimation = WALTHER_P99_SHOT;
    reloadAnimation = WALTHER_P99_RELOAD;
    attackSound = Media::ATTACK_WALTHER_P99;
    reloadSound = Media::RELOAD_BASIC;
    fireEffect = EffectShot::SHOT_PISTOL;
    flashScaleX = flashScaleY = 0.5;
    attackDelay = 0.42;
    // Capacity and supply pack are both 16, so one pack holds exactly a full charger.
    chargerCapacity = 16;
    supplyPack = 16;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::PISTOL;
    bulletInitialForce = 40;
    lowerDispersion = -6;
    upperDispersion = 6;
    damage = 0.3;
    bulletPosition.setPoint(32, -4.8);
}
