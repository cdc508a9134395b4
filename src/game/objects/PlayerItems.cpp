// The hero's side of the pick-ups: what ammunition and armour do when they reach him.
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorSoundManager.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/WeaponBar.h"
#include "game/objects/Player.h"
#include "game/core/LevelRecord.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <string>

// Matches either number, the weapon's own kind or the kind of ammunition it fires, so a caller can
// ask with a weapon or with an ammo pick-up. giveAmmo() selects by the same pair of tests.
bool Player::isHaveWeapon(uint32_t kind) const {
    for (const auto& w : weaponList)
        if (w && (w->kind == kind || w->ammoVariety == kind)) return true;
    return false;
}

// Every matching weapon gains its own supplyPack, so two guns that share an ammunition kind are
// both refilled by one pick-up. Without a match nothing changes.
void Player::giveAmmo(uint32_t kind) {
    for (const auto& w : weaponList) {
        if (!w || (w->kind != kind && w->ammoVariety != kind)) continue;
        // Rounds in reserve stop at the most the save data keeps.
        w->supply = int32_t(std::clamp<int64_t>(int64_t(w->supply) + w->supplyPack, 0, LevelRecord::MAX_ROUNDS));
        // The bar shows only the weapon in hand; the others are refilled silently.
        if (w.get() == _weapon && G::gameGui && G::gameGui->weaponBar) {
            G::gameGui->weaponBar->setCharger(w->charger);
            G::gameGui->weaponBar->setSupply(w->supply, true);
        }
    }
}

// Sets the armour to full rather than adding to it, so a second pick-up only repairs what hurt()
// has taken off.
void Player::giveArmor() {
    armored = true;
    armor = totalArmor;
    if (ArmorBar* bar = G::gameGui ? G::gameGui->armorBar : nullptr) {
        bar->update(armor, totalArmor);
        bar->show();
    }
    switchAnimation(_curAnim.empty() ? STAND : _curAnim, true);
}

// Accepts kinds 1 to 17. A thrown weapon comes with the charger it was dropped with, any other
// with a full one; the reserve is taken as passed in both cases.
void Player::giveWeapon(uint32_t kind, bool thrown, int32_t charger, int32_t supply) {
    if (kind == 0 || kind >= 18) {
        VorG::log("WARNING: Undefined weapon kind (" + std::to_string(kind) + ").", rt::LogKind::ERROR);
        return;
    }
    std::unique_ptr<BasicWeapon> made = BasicWeapon::make(kind);
    if (!made) return;
    made->charger = thrown ? charger : made->chargerCapacity;
    made->supply = supply;
    if (!weaponList.empty() && int32_t(weaponList.size()) >= weaponMax) {
        // With the hands full, the new weapon takes the slot of the current one. The drop must
        // come first, because it copies kind and rounds from _weapon, which the assignment below
        // replaces. With weaponMax 2 and index 1, slot 1 is overwritten and the list stays at two.
        dropCurrentWeapon();
        weaponIndex = std::clamp(weaponIndex, 0, int32_t(weaponList.size()) - 1);
        weaponList[size_t(weaponIndex)] = std::move(made);
    } else {
        weaponList.push_back(std::move(made));
        weaponIndex = int32_t(weaponList.size()) - 1;
    }
    // _weapon points into weaponList without owning, so it has to be set again whenever its slot
    // gets another weapon.
    _weapon = weaponList[size_t(weaponIndex)].get();
    auto doSwitchWeapon = [this] {
        WeaponBar* bar = G::gameGui ? G::gameGui->weaponBar : nullptr;
        if (bar) {
            // If the bar refuses, the lambda returns false before _isSwitching or the weapon data
            // change. Once accepted, doEndWeaponSwitch() is left to the bar's callback.
            if (!bar->setWeapon(_weapon, false, [this] { doEndWeaponSwitch(); })) return false;
            _isSwitching = true;
        }
        resetWeaponData();
        return true;
    };
    if (_tm)
        _tm->addTask(doSwitchWeapon);
    else
        doSwitchWeapon();
}

// Puts a copy on the ground and leaves weaponList alone: giveWeapon() overwrites the slot itself,
// while playDeath() relies on the hero keeping his weapon.
void Player::dropCurrentWeapon(bool fake) {
    if (!_weapon) return;
    const double facing = spriteBody && spriteBody->scale.x < 0 ? -1 : 1;
    ThingWeapon* thing = ThingWeapon::make(_weapon->kind, x, y, 0, VorPoint(6 * facing, -6));
    if (!thing) return;
    thing->charger = _weapon->charger;
    thing->supply = _weapon->supply;
    thing->thrown = true;
    thing->setFake(fake);
    thing->setAngularVelocity(VorMath::randomRangeInt(-10, 10));
}

void Player::makeHealingEffect(bool sound) {
    // The facing goes in as the mirror argument, which only 0 mirrors: the glow is drawn the
    // same way whichever way the hero looks.
    const int32_t facing = spriteBody && spriteBody->scale.x < 0 ? -1 : 1;
    _healingEffect = EffectExplosion::make(EffectExplosion::HEALING, x, y, 0, facing);
    if (sound && VorG::sound) VorG::sound->play(Media::ACTION_AIDKIT, this);
}

void Player::setInvisible(bool on) {
    group = on ? Kind::GROUP_UNKNOWN : Kind::GROUP_PLAYER;
    if (wheel) wheel->group = group;
}

void Player::setGhostMode(bool on) {
    _ghostMode = on;
    if (on) {
        _blinkAlpha = 0.5;
        _totBlinkInterval = 0.3;
        // Zero makes the next updateBlink() act at once instead of waiting out a full interval.
        _curBlinkInterval = 0;
        setInvisible(true);
        return;
    }
    setInvisible(false);
    _blinkAlpha = 1;
    for (VorSprite* s : {spriteHead, spriteBody, spriteWeapon, spriteHand, spriteLegs, spriteBackpack})
        if (s) s->setAlpha(1);
}

// Each change shortens the interval by 5 %, so the blinking quickens. From 0.3 the interval falls
// to 0.02 or less at the 53rd change, which ends ghost mode.
void Player::updateBlink() {
    _curBlinkInterval -= 2 * VorG::elapsed;
    if (_curBlinkInterval > 0) return;
    _totBlinkInterval *= 0.95;
    _curBlinkInterval = _totBlinkInterval;
    if (_totBlinkInterval <= 0.02) {
        setGhostMode(false);
        return;
    }
    _blinkAlpha = _blinkAlpha == 0.5 ? 1 : 0.5;
    for (VorSprite* s : {spriteHead, spriteBody, spriteWeapon, spriteHand, spriteLegs, spriteBackpack})
        if (s) s->setAlpha(_blinkAlpha);
}
