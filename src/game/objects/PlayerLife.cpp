// The hero's life: damage shared by armour and health, death into a ragdoll with the coin
// loss and the thrown-out weapon, the trophies, the aid kits and the ammunition that loot
// and supply points ask for.
#include "game/objects/Player.h"

#include "game/core/Camera.h"
#include "game/core/G.h"
#include "game/core/Media.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectSpark.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/PlayerPart.h"
#include "game/objects/PlayerWheel.h"
#include "game/objects/ThingCoin.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

GameGui* gui() {
    return G::gameGui;
}

ArmorBar* armorBar() {
    return G::gameGui ? G::gameGui->armorBar : nullptr;
}

void showHealth(double health, double total) {
    if (G::gameGui && G::gameGui->healthBar) G::gameGui->healthBar->update(health, total);
}

} // namespace

// --- Damage ---

void Player::hurt(double amount) {
    // The coefficient scales the whole hit before it is shared. At 1.2 a hit of 0.5 becomes 0.6:
    // with armour on, 0.54 comes off the armour and 0.06 off the health.
    amount *= _armorCoef;
    if (armored) {
        armor -= amount * 0.9;
        if (ArmorBar* bar = armorBar()) bar->update(armor, totalArmor);
        // The hit that breaks the armour still costs health only its 10 %; what the armour could
        // not absorb is dropped when it is set to 0.
        if (armor <= 0) {
            armored = false;
            armor = 0;
            switchAnimation(_curAnim.empty() ? STAND : _curAnim, true);
            if (ArmorBar* bar = armorBar()) bar->hide();
        }
        health -= amount * 0.1;
    } else {
        health -= amount;
    }
    // Must run before the callers test for death. With an aid kit in the inventory, health at or
    // below 40 % of the total, even below zero, is filled again and the hit does not kill.
    healing(true);
    showHealth(health, totalHealth);
    if (GameGui* g = gui()) g->showDamage(health, totalHealth);
}

// Death is only recorded here: the point and force are kept for playDeath(), which pushes the
// ragdoll with them. A hero who survives takes the impulse on his own body instead.
bool Player::blow(const VorPoint& force, const VorPoint& point, double power, bool byPlayer) {
    (void)byPlayer;
    hurt(power);
    if (health <= 0) {
        _hitPoint = point;
        // playDeath() divides _hitForce by BLAST_FACTOR whatever the cause, so a blow reaches the
        // ragdoll scaled by BLOW_FACTOR / BLAST_FACTOR.
        _hitForce.setPoint(force.x * BLOW_FACTOR, force.y * BLOW_FACTOR);
        dead = true;
    } else {
        applyImpulse(force, &point);
    }
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeInt(1, 5), VorMath::randomRangeInt(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(G::greenBlood ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD, x, y, 0, 1, &v);
    }
    return true;
}

// Takes damage but gives the living hero no push; the bullet's speed serves only as the force on
// the ragdoll.
void Player::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    hurt(bullet->damage);
    if (health <= 0) {
        _hitPoint = point;
        _hitForce = bullet->speed;
        dead = true;
    }
}

// Returns true when the blast is out of range or has killed him, and false when he survives it, is
// already dead or there is no source.
bool Player::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (!dead && source) {
        // Never nearer than the one blast floor: a source at the hero's very position deals a
        // large but finite amount (and none at all when its damage is 0).
        const double d = blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
        if (d > 10) return true;
        // Damage falls off with the distance: a source of damage 10 deals 1.5 at distance 2 and
        // 0.3 at distance 10, before hurt() applies the armour coefficient.
        hurt(source->damage / d * 0.3);
        if (health <= 0) {
            _hitPoint = point;
            _hitForce.setPoint(impulse.x * BLAST_FACTOR, impulse.y * BLAST_FACTOR);
            dead = true;
            return true;
        }
    }
    return false;
}

// Sets dead without testing health, so an aid kit used up by healing() does not prevent this
// death, unlike one after hurt().
void Player::criticalDamage() {
    health = 0;
    healing(true);
    showHealth(health, totalHealth);
    if (GameGui* g = gui()) g->showDamage(health, totalHealth);
    dead = true;
    _isCriticalDamage = true;
}

// --- Death ---

void Player::playDeath() {
    // 1. The ragdoll in his looks.
    PlayerPart::Look look{_suit, _helmet, spriteBackpack && spriteBackpack->visible};
    const std::vector<PlayerPart*> pieces = PlayerPart::make(x, y, scale.x < 0 ? -1 : 1, look);
    // Relies on the order PlayerPart::make() returns: head first, body second, both present in
    // every ragdoll.
    PlayerPart* head = pieces[0];
    PlayerPart* body = pieces[1];
    // 2-5.
    _hitForce.setPoint(_hitForce.x / BLAST_FACTOR, _hitForce.y / BLAST_FACTOR);
    // A frozen hero loses his head piece, so the head is tested for a body before its spin is
    // stopped below.
    if (_isFreeze) head->kill();
    // The force has just been divided by BLAST_FACTOR, which gives back exactly the impulse that
    // explode() was passed.
    body->applyImpulse(_hitForce, &_hitPoint);
    Universe* world = G::universe;
    if (world && world->camera) world->camera->setTarget(body);
    if (head->hasBody()) head->setAngularVelocity(0);
    // 6-7. The coin loss.
    _cost = int32_t(std::floor(VorMath::randomRangeInt(10, 20) * double(G::numCoins) / 100));
    dropLoot();
    // 8. The weapon thrown out; he keeps it.
    dropCurrentWeapon(true);
    // 9-10.
    if (VorG::sound) {
        VorG::sound->resetFor(this);
        VorG::sound->play(Media::HERO_DEAD, this);
    }
    if (G::statistic) G::statistic->track(Tracker::DEATHS);
    // 11-12.
    if (world) world->motiRespawn();
    if (GameGui* g = gui()) g->hide();
}

void Player::free() {
    dead = false;
    BasicObject::free();
}

// Needs _cost from playDeath(). The whole loss leaves the account at once, whatever is then
// spilled as coins.
void Player::dropLoot() {
    G::numCoins -= _cost;
    if (G::gameGui && G::gameGui->coinsBar) G::gameGui->coinsBar->update(G::numCoins);
    VorPoint v;
    const ThingCoin::Spill spill = ThingCoin::spill(_cost, x, y, v, [](VorPoint& p) {
        p.setPoint(VorMath::randomRangeInt(-5, 5), VorMath::randomRangeInt(-5, -4));
    });
    // Leaves in _cost the part of the loss that the spilled coins do not cover, 0 when they add up
    // to it.
    for (int32_t coin : spill.coins)
        _cost -= coin;
}

// Does nothing for a hero who is dead or does not exist. Body and wheel have to move together
// because a joint holds them.
void Player::teleport(double px, double py) {
    if (dead || !exists) return;
    // Read before y changes, so the wheel keeps its height below the body: with the hero at 100
    // and the wheel at 118, a move to 40 puts the wheel at 58. Any sideways offset is dropped.
    const double below = wheel ? wheel->y - y : 0;
    setTransform(px, py, 0);
    // The fields are set along with the transform, so code that reads x and y later in this update
    // already finds the new place.
    x = px;
    y = py;
    angle = 0;
    if (wheel) {
        wheel->setTransform(px, py + below, 0);
        wheel->x = px;
        wheel->y = py + below;
    }
}

// --- Trophies ---

void Player::resetTrophies(bool resetHealth) {
    _suit = GREEN;
    _helmet = NAKED;
    // Above 1 means extra damage: without trophies he takes 120 % of each hit. The basic helmet
    // and basic suit take off 0.1 each, which brings it to 1.
    _armorCoef = 1.2;
    if (resetHealth) {
        _healthCoef = 1;
        _accuracyCoef = 1;
        totalHealth = 1;
    }
    trophyList.clear();
    // Only lowers health to the total; a wounded hero is not healed by the reset.
    if (health > totalHealth) health = totalHealth;
}

void Player::giveTrophy(uint32_t kind) {
    trophyList.push_back(kind);
    auto refresh = [this] { switchAnimation(_curAnim.empty() ? STAND : _curAnim, true); };
    switch (kind) {
    case ShopData::TROPHY_BELT:
    case ShopData::TROPHY_BACKPACK:
        // Belt and backpack each allow one more weapon. giveWeapon() compares the list with
        // weaponMax to decide between adding and replacing.
        ++weaponMax;
        if (G::gameGui && G::gameGui->weaponBar) {
            G::gameGui->weaponBar->setMax(weaponMax);
            G::gameGui->weaponBar->setNumOfExistWeapons(int32_t(weaponList.size()));
            G::gameGui->weaponBar->setCurWeaponIndex(weaponIndex);
        }
        updateEquipment();
        break;
    case ShopData::TROPHY_LIFE:
        _healthCoef += 0.1;
        // Multiplies the running total by the grown coefficient, so the gains compound: from 1,
        // the first trophy gives 1.1 and the second 1.1 * 1.2 = 1.32. Health is filled to the new
        // total.
        totalHealth *= _healthCoef;
        health = totalHealth;
        showHealth(health, totalHealth);
        break;
    case ShopData::TROPHY_ACCURACY: _accuracyCoef -= 0.1; break;
    case ShopData::TROPHY_SUIT_SCIENTIST:
        _suit = ORANGE;
        refresh();
        _armorCoef -= 0.1;
        resetWeaponData();
        break;
    case ShopData::TROPHY_SUIT_MILITARY:
        _suit = GRAY;
        refresh();
        _armorCoef -= 0.2;
        break;
    case ShopData::TROPHY_HELMET:
        _helmet = HELMET;
        refresh();
        _armorCoef -= 0.1;
        break;
    case ShopData::TROPHY_NAKED:
        // Changes only the look; the armour coefficient stays as it was.
        _suit = NAKED;
        refresh();
        break;
    case ShopData::TROPHY_HELMET_BASIC:
        _helmet = GREEN;
        refresh();
        _armorCoef -= 0.1;
        break;
    case ShopData::TROPHY_SUIT_BASIC:
        _suit = GREEN;
        refresh();
        _armorCoef -= 0.1;
        resetWeaponData();
        break;
    default: break;
    }
    std::ostringstream line;
    line << "Armor coef: " << _armorCoef;
    VorG::log(line.str());
}

// Unlike giveTrophy(), leaves the weapon limit, the weapon bar and the weapon data untouched, and
// writes no log line.
void Player::addTrophy(uint32_t kind) {
    auto refresh = [this] { switchAnimation(_curAnim.empty() ? STAND : _curAnim, true); };
    switch (kind) {
    case ShopData::TROPHY_LIFE:
        _healthCoef += 0.1;
        // Worked out from the base of 1 each time, not from the running total: two life trophies
        // give 1.1 and then 1.2.
        totalHealth = 1 * _healthCoef;
        health = totalHealth;
        showHealth(health, totalHealth);
        break;
    case ShopData::TROPHY_ACCURACY: _accuracyCoef -= 0.1; break;
    case ShopData::TROPHY_SUIT_SCIENTIST:
        _suit = ORANGE;
        refresh();
        _armorCoef -= 0.1;
        break;
    case ShopData::TROPHY_SUIT_MILITARY:
        _suit = GRAY;
        refresh();
        _armorCoef -= 0.2;
        break;
    case ShopData::TROPHY_HELMET:
        _helmet = HELMET;
        refresh();
        _armorCoef -= 0.1;
        break;
    case ShopData::TROPHY_HELMET_BASIC:
        _helmet = GREEN;
        refresh();
        _armorCoef -= 0.1;
        break;
    case ShopData::TROPHY_SUIT_BASIC:
        _suit = GREEN;
        refresh();
        _armorCoef -= 0.1;
        break;
    default: break; // belt, backpack and the naked suit are only kept in the list
    }
    trophyList.push_back(kind);
}

// --- Healing ---

void Player::healing(bool automatic) {
    // An automatic call spends a kit only at 40 % of the total or less, so at 0.44 when the total
    // is 1.1. A call with automatic false skips this test and uses a kit at any health.
    if (automatic && health > totalHealth * 0.4) return;
    InventoryBar* inventory = G::gameGui ? G::gameGui->inventoryBar : nullptr;
    if (!inventory || !inventory->containsItem(InventoryItem::AIDKIT)) return;
    // The ten particles are spread over 0.5 to 1.5 seconds by the queue, but health is filled at
    // once below and does not wait for them.
    for (int i = 0; i < 10; ++i) {
        _tm->addInstantTask([this] { makeHealingParticle(); });
        _tm->addPause(VorMath::randomRangeNumber(0.05, 0.15));
    }
    health = totalHealth;
    showHealth(health, totalHealth);
    inventory->removeItem(InventoryItem::AIDKIT);
    makeHealingEffect(true);
}

// Takes the hero's position when the queued task runs, so the particles follow him as he moves.
// Without gravity they keep rising at their starting speed.
void Player::makeHealingParticle() {
    VorPoint v(0, VorMath::random() < 0.5 ? -3 : -2);
    EffectSpark* spark = EffectSpark::make(EffectSpark::HEALING, x + VorMath::randomRangeInt(-10, 10),
                                           y + VorMath::randomRangeInt(-10, 5), 0,
                                           VorMath::random() < 0.5 ? -1 : 1, &v);
    if (spark) spark->disableGravity();
}

// --- Ammunition ---

std::vector<uint32_t> Player::getAmmoKinds(std::vector<uint32_t> list) const {
    // The list came in by value, so the caller's own stays unchanged. Guns that share an
    // ammunition kind add it once each, so duplicates can occur.
    for (const auto& w : weaponList)
        if (w && !w->melee) list.push_back(w->ammoVariety);
    return list;
}

// Picks one gun at random and offers its ammunition only if that gun runs low; NONE means no gun,
// enough rounds or bad luck. With forced set, any gun will do.
uint32_t Player::getAmmoKind(bool forced) const {
    std::vector<const BasicWeapon*> guns;
    for (const auto& w : weaponList)
        if (w && !w->melee) guns.push_back(w.get());
    if (guns.empty()) return ShopData::NONE;
    // Cutting the product to a whole number gives the index: with 3 guns, 0.5 gives 1.5 and so gun
    // 1. The minimum keeps a random value of 1 inside the list.
    const BasicWeapon* gun =
        guns[size_t(std::min<int32_t>(int32_t(guns.size()) - 1, int32_t(VorMath::random() * double(guns.size()))))];
    if (forced) return gun->ammoVariety;
    // The limit is two or three chargers, by even chance. For a charger of 30 and a reserve of 70,
    // only the limit of 90 lets the gun through, and then ammunition comes in 55 % of cases, 27.5
    // % overall.
    const int32_t clips = VorMath::random() < 0.5 ? 2 : 3;
    if (gun->supply < gun->chargerCapacity * clips) return VorMath::random() > 0.45 ? gun->ammoVariety : ShopData::NONE;
    return ShopData::NONE;
}

bool Player::isNeedAmmo() const {
    bool need = false;
    for (const auto& w : weaponList)
        if (w) need = !w->melee && w->supply <= w->chargerCapacity;
    return need;
}
