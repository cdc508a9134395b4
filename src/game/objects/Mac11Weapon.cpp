/*
 * Sets up a fast, light machine pistol that uses the back hand of the Walther P99 and the pistol's
 * flash and bullets.
 */
#include "game/objects/Mac11Weapon.h"

#include "game/core/Media.h"
#include "game/effects/EffectShot.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"

Mac11Weapon::Mac11Weapon() {
    kind = ShopData::WEAPON_MAC11;
    // Reads the kind set just above: a kind of 8, say, would take ammunition 108.
    ammoVariety = kind + 100;
    uiIconFrame = 9;
    chargerX = 60;
    chargerY = 31;
    // Six points, x and y matched by position.
    backHandTargetX = {20, 16, 12.2, 17.6, 19, 20};
    backHandTargetY = {-1.2, -1.9, -3.9, -2.5, -1.1, -1.2};
    backHandName = WALTHER_P99_BG;
    backHandNakedName = WALTHER_P99_BG;
    backHandScale = false;
    maxOffsetFrame = 6;
    colletFrame = 1;
    attackAnimation = MAC11_SHOT;
    attackNakedAnimation = MAC11_SHOT;
    reloadAnimation = MAC11_RELOAD;
    attackSound = Media::ATTACK_MAC11;
    reloadSound = Media::RELOAD_BASIC;
    fireEffect = EffectShot::SHOT_PISTOL;
    flashScaleX = flashScaleY = 0.7;
    attackDelay = 0.09;
    chargerCapacity = 36;
    supplyPack = 36;
    numBulletsPerShot = 1;
    bulletKind = BULLET_BASIC;
    bulletVariety = BasicBullet::PISTOL;
    bulletInitialForce = 30;
    // The spread is 16 wide, against 12 for the MP5.
    lowerDispersion = -8;
    upperDispersion = 8;
    damage = 0.25;
    bulletPosition.setPoint(31, -9);
}
