/*
 * Runs the hero: a physics body jointed to a wheel, a rig of sprites drawn around it, and the
 * weapon in hand. make reuses or builds him, and create sets up body, wheel and joint at his
 * position. Then update goes through brain, keys, weapon frames, death and base update in that
 * order. Attack, reload and switch hold each other off through _attackDelay, _isReloading and
 * _isSwitching, and the longer ones end in animation or weapon bar callbacks. weaponList owns the
 * weapons, and _weapon must stay the entry at weaponIndex.
 */
#include "game/objects/Player.h"

#include "game/ai/PlayerAI.h"
#include "game/core/Art.h"
#include "game/core/EnemySettings.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/PlayerController.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/BasicEffect.h"
#include "game/effects/EffectBulletCase.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/PlayerWheel.h"
#include "game/objects/WenchWeapon.h"
#include "vorrel/VorG.h"
#include "vorrel/VorGroup.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <cmath>

// Each of these tables ends on the value it starts with, so a pose cycle closes without a jump: 17
// entries for the run, 20 for the jump.
const double Player::RUN_WEAPON_X[17] = {-10.3, -10.6, -10.9, -11.1, -11.4, -11.8, -12.1, -12.3, -12.2,
                                         -12,   -11.9, -11.5, -11.3, -11,   -10.7, -10.6, -10.3};
const double Player::RUN_WEAPON_Y[17] = {-6.8, -6.5, -6,   -5.8, -5.5, -5.2, -4.8, -4.5, -5,
                                         -5.2, -5.7, -5.2, -4.8, -5.2, -5.8, -6.2, -6.8};
const double Player::RUN_HAND_X[17] = {11.2, 11,  10.8, 10.5, 10.3, 10.1, 9.6, 9.2, 9.4,
                                       9.5,  9.6, 10,   10.5, 10.7, 10.9, 11,  11.2};
const double Player::RUN_HAND_Y[17] = {-6.8, -6.5, -6.2, -5.9, -5.7, -5.4, -4.9, -4.5, -5,
                                       -5.4, -5.8, -5.4, -5,   -5.3, -5.8, -6.3, -6.8};
const double Player::RUN_HEAD_X[17] = {0,    -0.2, -0.4, -0.5, -0.6, -0.7, -1.1, -1.6, -1.6,
                                       -1.6, -1.6, -1.6, -1.7, -1.5, -1.1, -0.5, 0};
const double Player::RUN_HEAD_Y[17] = {-10.4, -10.2, -9.8, -9.4, -9.2, -8.8, -8.4, -8.1, -8.7,
                                       -9.4,  -10.2, -9.8, -9.4, -9.2, -9.1, -9.8, -10.4};
const double Player::JUMP_HAND_Y[20] = {0,  0.5, 1,    1.5,  0.8,  0.3,  -0.2, -0.4, -0.5, -0.6,
                                        -1, -1,  -0.6, -0.6, -0.5, -0.4, -0.3, -0.2, 0,    0};
const double Player::JUMP_HEAD_Y[20] = {-10.4, -10.1, -9.8,  -9.4,  -9.8,  -10.1, -10.4, -10.8, -11.2, -11.6,
                                        -11.9, -11.8, -11.6, -11.4, -11.2, -11.1, -10.9, -10.8, -10.6, -10.4};

namespace {

WeaponBar* weaponBar() {
    return G::gameGui ? G::gameGui->weaponBar : nullptr;
}

// Returns null when there is no id or no sound manager, so a caller that keeps the result, as the
// reload does, must test it.
VorSound* playAt(const std::string& id, VorObject* source) {
    if (id.empty() || !VorG::sound) return nullptr;
    return VorG::sound->play(id, source);
}

// The suits and poses of the body and legs: animation name and art key.
struct PoseClip {
    const char* name;
    const char* art;
};

// Player::switchAnimation builds these names by joining suit and pose, so a new suit or pose needs
// a clip under exactly the joined name.
const PoseClip BODY_CLIPS[] = {
    {"green_stand", Art::PLAYER_BODY_STAND_GREEN},     {"green_run", Art::PLAYER_BODY_RUN_GREEN},
    {"green_jump", Art::PLAYER_BODY_JUMP_GREEN},       {"orange_stand", Art::PLAYER_BODY_STAND_ORANGE},
    {"orange_run", Art::PLAYER_BODY_RUN_ORANGE},       {"orange_jump", Art::PLAYER_BODY_JUMP_ORANGE},
    {"gray_stand", Art::PLAYER_BODY_STAND_GRAY},       {"gray_run", Art::PLAYER_BODY_RUN_GRAY},
    {"gray_jump", Art::PLAYER_BODY_JUMP_GRAY},         {"naked_stand", Art::PLAYER_BODY_STAND_NAKED},
    {"naked_run", Art::PLAYER_BODY_RUN_NAKED},         {"naked_jump", Art::PLAYER_BODY_JUMP_NAKED},
    {"armored_stand", Art::PLAYER_BODY_STAND_ARMORED}, {"armored_run", Art::PLAYER_BODY_RUN_ARMORED},
    {"armored_jump", Art::PLAYER_BODY_JUMP_ARMORED},
};
// There are no armored legs: armour changes the body clip, and the legs go on showing the suit
// underneath.
const PoseClip LEGS_CLIPS[] = {
    {"green_stand", Art::PLAYER_LEGS_STAND_GREEN},   {"green_run", Art::PLAYER_LEGS_RUN_GREEN},
    {"green_jump", Art::PLAYER_LEGS_JUMP_GREEN},     {"orange_stand", Art::PLAYER_LEGS_STAND_ORANGE},
    {"orange_run", Art::PLAYER_LEGS_RUN_ORANGE},     {"orange_jump", Art::PLAYER_LEGS_JUMP_ORANGE},
    {"gray_stand", Art::PLAYER_LEGS_STAND_GRAY},     {"gray_run", Art::PLAYER_LEGS_RUN_GRAY},
    {"gray_jump", Art::PLAYER_LEGS_JUMP_GRAY},       {"naked_stand", Art::PLAYER_LEGS_STAND_NAKED},
    {"naked_run", Art::PLAYER_LEGS_RUN_NAKED},       {"naked_jump", Art::PLAYER_LEGS_JUMP_NAKED},
};
// A weapon picks its back hand by these names, and several may share one: PickWeapon uses the
// sword's hand. A name a weapon refers to has to be registered here.
const PoseClip HAND_CLIPS[] = {
    {BasicWeapon::SWORD_BG, Art::PLAYER_SWORD_BG},
    {BasicWeapon::WALTHER_P99_BG, Art::PLAYER_WALTHER_P99_BG},
    {BasicWeapon::MOSSBERG_590_BG, Art::PLAYER_MOSSBERG_590_BG},
    {BasicWeapon::AK47_BG, Art::PLAYER_AK47_BG},
    {BasicWeapon::MP5_BG, Art::PLAYER_MP5_BG},
    {BasicWeapon::MAGNUM_357_BG, Art::PLAYER_MAGNUM_357_BG},
    {BasicWeapon::WENCH_NAKED_BG, Art::PLAYER_WENCH_NAKED_BG},
    {BasicWeapon::SHOTGUN_BG, Art::PLAYER_SHOTGUN_BG},
    {BasicWeapon::MACHINE_GUN_BG, Art::PLAYER_MACHINE_GUN_BG},
};
const PoseClip WEAPON_CLIPS[] = {
    {BasicWeapon::SWORD_ATTACK, Art::PLAYER_SWORD_ATTACK},
    {BasicWeapon::WALTHER_P99_SHOT, Art::PLAYER_WALTHER_P99_SHOT},
    {BasicWeapon::WALTHER_P99_RELOAD, Art::PLAYER_WALTHER_P99_RELOAD},
    {BasicWeapon::MOSSBERG_590_SHOT, Art::PLAYER_MOSSBERG_590_SHOT},
    {BasicWeapon::MOSSBERG_590_RELOAD, Art::PLAYER_MOSSBERG_590_RELOAD},
    {BasicWeapon::AK47_SHOT, Art::PLAYER_AK47_SHOT},
    {BasicWeapon::AK47_RELOAD, Art::PLAYER_AK47_RELOAD},
    {BasicWeapon::MP5_SHOT, Art::PLAYER_MP5_SHOT},
    {BasicWeapon::MP5_RELOAD, Art::PLAYER_MP5_RELOAD},
    {BasicWeapon::MAGNUM_357_SHOT, Art::PLAYER_MAGNUM_357_SHOT},
    {BasicWeapon::MAGNUM_357_RELOAD, Art::PLAYER_MAGNUM_357_RELOAD},
    {BasicWeapon::DESERT_EAGLE_SHOT, Art::PLAYER_DESERT_EAGLE_SHOT},
    {BasicWeapon::DESERT_EAGLE_RELOAD, Art::PLAYER_DESERT_EAGLE_RELOAD},
    {BasicWeapon::FLARE_GUN_SHOT, Art::PLAYER_FLARE_GUN_SHOT},
    {BasicWeapon::FLARE_GUN_RELOAD, Art::PLAYER_FLARE_GUN_RELOAD},
    {BasicWeapon::MAC11_SHOT, Art::PLAYER_MAC11_SHOT},
    {BasicWeapon::MAC11_RELOAD, Art::PLAYER_MAC11_RELOAD},
    {BasicWeapon::MGL_SHOT, Art::PLAYER_MGL_SHOT},
    {BasicWeapon::MGL_RELOAD, Art::PLAYER_MGL_RELOAD},
    {BasicWeapon::RPG7_SHOT, Art::PLAYER_RPG7_SHOT},
    {BasicWeapon::RPG7_RELOAD, Art::PLAYER_RPG7_RELOAD},
    {BasicWeapon::SHOTGUN_SHOT, Art::PLAYER_SHOTGUN_SHOT},
    {BasicWeapon::SHOTGUN_RELOAD, Art::PLAYER_SHOTGUN_RELOAD},
    {BasicWeapon::MACHINE_GUN_SHOT, Art::PLAYER_MACHINE_GUN_SHOT},
    {BasicWeapon::MACHINE_GUN_RELOAD, Art::PLAYER_MACHINE_GUN_RELOAD},
    {BasicWeapon::WENCH_NAKED_ATTACK, Art::PLAYER_WENCH_NAKED_ATTACK},
    {BasicWeapon::WENCH_ATTACK, Art::PLAYER_WENCH_ATTACK},
    {BasicWeapon::SPADE_ATTACK, Art::PLAYER_SPADE_ATTACK},
    {BasicWeapon::PICK_ATTACK, Art::PLAYER_PICK_ATTACK},
};

} // namespace

Player::Player() {
    // 1. Identity.
    tag = int32_t(Kind::PLAYER);
    group = Kind::GROUP_PLAYER;
    collisionFlag = Flag::PLAYER;
    layer = Universe::LAYER_OBJECTS;
    visible = false; // the rig draws him
    _mouse = VorG::mouse;
    _isCanSleep = false;
    _isCanRotate = false;

    // 2. The rig, back to front.
    Universe* u = G::universe;
    heroGroup = u ? &u->playerGroup : nullptr;
    const double gx = heroGroup ? heroGroup->x : 0, gy = heroGroup ? heroGroup->y : 0;
    // Places a sprite relative to the group's position. The group owns it if there is a world,
    // otherwise _ownRig does, so the raw pointers kept in the members stay valid either way.
    auto place = [&](double ox, double oy) {
        auto s = std::make_unique<VorSprite>(gx + ox, gy + oy);
        VorSprite* raw = s.get();
        if (heroGroup) heroGroup->add(std::move(s));
        else _ownRig.push_back(std::move(s));
        return raw;
    };
    spriteHand = place(HAND_X, -HAND_Y);
    for (const PoseClip& c : HAND_CLIPS)
        spriteHand->addAnimFromCache(c.art, c.name);
    spriteHand->stop();

    spriteBackpack = place(0, 0);
    spriteBackpack->addAnimFromCache(Art::PLAYER_BACKPACK_STAND, STAND, true);
    spriteBackpack->addAnimFromCache(Art::PLAYER_BACKPACK_RUN, RUN);
    spriteBackpack->addAnimFromCache(Art::PLAYER_BACKPACK_JUMP, JUMP);
    spriteBackpack->play();
    spriteBackpack->visible = false;

    spriteLegs = place(0, 0);
    for (const PoseClip& c : LEGS_CLIPS)
        spriteLegs->addAnimFromCache(c.art, c.name);
    spriteLegs->switchAnimation(std::string(GREEN) + STAND);
    spriteLegs->play();

    spriteBody = place(0, 0);
    for (const PoseClip& c : BODY_CLIPS)
        spriteBody->addAnimFromCache(c.art, c.name);
    spriteBody->switchAnimation(std::string(GREEN) + STAND);
    spriteBody->play();

    spriteHead = place(0, -HEAD_Y);
    spriteHead->addAnimFromCache(Art::PLAYER_HEAD_GREEN, GREEN, true);
    spriteHead->addAnimFromCache(Art::PLAYER_HEAD_ORANGE, ORANGE);
    spriteHead->addAnimFromCache(Art::PLAYER_HEAD_GRAY, GRAY);
    spriteHead->addAnimFromCache(Art::PLAYER_HEAD_HELMET, HELMET);
    spriteHead->addAnimFromCache(Art::PLAYER_HEAD_NAKED, NAKED);
    spriteHead->stop();

    spriteWeapon = place(-WEAPON_X, -WEAPON_Y);
    for (const PoseClip& c : WEAPON_CLIPS)
        spriteWeapon->addAnimFromCache(c.art, c.name);
    spriteWeapon->stop();
    spriteWeapon->_allowTrueBounds = true;

    for (VorSprite* s : {spriteHand, spriteLegs, spriteBody, spriteHead, spriteWeapon})
        s->smoothing = G::smoothing;

    // 3. The brain (standing), the task queue and the console's list of trophies.
    control = std::make_unique<PlayerAI>(this);
    control->reset();
    _tm = std::make_unique<VorTaskManager>();
    if (VorG::console) {
        // The console keeps the command with a raw this inside. The weak pointer expires together
        // with the hero's member, and the command then returns before touching him.
        std::weak_ptr<char> life = _commandsLife;
        VorG::console->registerCommand("playerstat", [this, life](const std::vector<std::string>&) {
            if (life.expired()) return;
            std::string list;
            for (size_t i = 0; i < trophyList.size(); ++i) {
                if (i) list += ',';
                list += std::to_string(trophyList[i]);
            }
            VorG::log("Trophies: " + list);
        });
    }

    // 4. The wrench is the only weapon.
    weaponList.push_back(std::make_unique<WenchWeapon>());
    weaponIndex = 0;
    _weapon = weaponList.front().get();
    switchWeapon(true);
    if (WeaponBar* bar = weaponBar()) bar->setMax(weaponMax);

    // 5.
    InstanceCount::constructed("Player");
}

Player::~Player() {
    // The hero goes with his world: the global must not point at him afterwards.
    if (G::player == this) G::player = nullptr;
}

std::string Player::getStat() {
    return InstanceCount::getStat("Player");
}

Player* Player::make(double px, double py, int32_t facing) {
    Universe* world = G::universe;
    if (!world) return nullptr;
    Player* hero = nullptr;
    // A world keeps one hero object: the first one found among the objects is used again, and a
    // new one is built only if there is none.
    for (VorObject* m : world->objectsGroup.members)
        if ((hero = dynamic_cast<Player*>(m))) break;
    if (hero) {
        // Clearing dead first makes kill take the quiet path. With dead still set on a hero in
        // play, kill would stage his death during a restart.
        hero->dead = false;
        hero->kill();
    } else {
        hero = world->addToLayer(std::make_unique<Player>(), Universe::LAYER_OBJECTS);
    }
    hero->scale.x = facing < 0 ? -1 : 1;
    // Position and facing come before create, which puts the wheel and the joint at x and y.
    hero->setPosition(px, py);
    hero->create();
    G::player = hero;
    return hero;
}

void Player::create() {
    // 1-2. The body.
    lockAttack = false;
    exists = true;
    dead = false;
    setModel(ModelCollection::PLAYER_BODY);
    setShapes(makeShapesFrom({"body"}));
    // The body neither sleeps nor turns, so it stays upright and the wheel does the rolling.
    setCanSleep(false);
    setCanRotate(false);
    angle = 0;
    BasicObject::create();

    // 3. The foot wheel and the joint.
    wheel = PlayerWheel::make(this, x, y);
    motor = makeJointFromPart("revoluteJoint", this, wheel, x, y);

    // 4.
    _isReloading = _isSwitching = _isCriticalDamage = false;
    _enemies = EnemySettings::enemiesFor(Kind::GROUP_PLAYER);
    _isFreeze = false;

    // 5. Top up the clip of the weapon in hand.
    if (_weapon) {
        // Moves rounds from the supply into the clip, limited by both: with room for 5 and a
        // supply of 2, n is 2. The outer max keeps n at 0 if the clip already holds more than its
        // capacity.
        int32_t n = std::max(0, std::min(_weapon->chargerCapacity - _weapon->charger, _weapon->supply));
        _weapon->supply -= n;
        _weapon->charger += n;
        if (WeaponBar* bar = weaponBar()) {
            bar->setCharger(_weapon->charger);
            bar->setSupply(_weapon->supply);
        }
    }

    // 6.
    if (heroGroup) heroGroup->visible = true;
    fatalLanding = false;
    dead = false;

    // 7. One update without keys, then the rig moves to the new place.
    isControlled = false;
    // This update must run with dead already false, or it would end in kill. Keys are off so that
    // a key held during a restart does not act yet.
    update();
    if (heroGroup) heroGroup->update();

    // 8.
    isControlled = true;
    group = Kind::GROUP_PLAYER;
    _ghostMode = false;

    // 9.
    if (VorG::console) {
        std::weak_ptr<char> life = _commandsLife;
        VorG::console->registerCommand("give", [this, life](const std::vector<std::string>& args) {
            if (life.expired() || args.empty()) return;
            // std::stoul throws on text that is not a number or is out of range. Catching it makes
            // a mistyped command do nothing.
            try {
                giveTrophy(uint32_t(std::stoul(args[0])));
            } catch (const std::exception&) {
            }
        });
    }
}

// The order matters: brain and keys act on the contacts gathered before this call, death is
// settled before the base update, and the rig is moved only after it.
void Player::update() {
    // 1.
    ++jumpInterval;
    // 2. The brain.
    updateBrain();
    // 3.
    if (_ghostMode) updateBlink();
    // 4.
    if (isControlled) updateKeys();
    // 5. The weapon sprite's work.
    if (_weapon && spriteWeapon) {
        // A melee clip is tested for hits while it plays. For a firearm the same branch point
        // throws out a bullet case on the collet frame, but not during a reload or while the
        // attack is locked.
        if (_weapon->melee && spriteWeapon->playing()) {
            updateMeleeAttack();
        } else if (spriteWeapon->playing() && !_isReloading && _weapon->colletFrame > 0 &&
                   int32_t(std::floor(spriteWeapon->currentFrame)) == _weapon->colletFrame && !lockAttack) {
            // The case starts 24 to the front of the weapon's pivot and 2 below it, mirrored by
            // the facing and then turned with the weapon.
            VorPoint p = VorMath::rotatePointDeg(spriteWeapon->x + 24 * spriteWeapon->scale.x, spriteWeapon->y + 2,
                                                 spriteWeapon->x, spriteWeapon->y, spriteWeapon->angle);
            EffectBulletCase::make(_weapon->bulletVariety, p.x, p.y, spriteWeapon->scale.x);
        }
    }
    // 6. The death.
    if (dead && exists) {
        // Returning here keeps a hero who was just killed from getting a base update and from
        // having his rig moved.
        kill();
        return;
    }
    // 7.
    BasicObject::update();
    // 8. The rig follows the body.
    if (heroGroup) heroGroup->reset(x, y);
    // 9.
    if (_healingEffect) {
        // The effect is not owned here. Once it no longer exists the pointer is dropped, so the
        // hero does not drag along an object that has ended.
        if (_healingEffect->exists) _healingEffect->setPosition(x, y);
        else _healingEffect = nullptr;
    }
    // 10.
    if (wheel) {
        // The counts are zeroed last, so everything above has worked with the contacts found since
        // the previous update.
        wheel->numContacts = wheel->wallContacts = 0;
        wheel->wallPosition = PlayerWheel::NONE;
    }
}

void Player::kill() {
    // Only a hero in play dies: a hero killed again (a level's clear) plays no second death.
    const bool dying = dead && exists;
    isControlled = false;
    // The joint goes before the wheel it is attached to. hasJoint covers a hero killed twice,
    // since motor itself is not cleared.
    if (motor && motor->hasJoint() && VorG::physics) VorG::physics->removeJoint(motor);
    if (wheel && wheel->exists) wheel->kill();
    wheel = nullptr;
    if (spriteWeapon) spriteWeapon->stop();
    if (heroGroup) heroGroup->visible = false;
    // The death is played while the hero is still in play, before the base kill. The test was
    // taken at the top, so nothing done in between can change it.
    if (dying) playDeath();
    BasicObject::kill();
}

void Player::applySmoothing(bool on) {
    for (VorSprite* s : {spriteHead, spriteBody, spriteWeapon, spriteHand, spriteLegs, spriteBackpack})
        if (s) s->smoothing = on;
    BasicObject::applySmoothing(on);
}

void Player::restoreHealth() {
    health = totalHealth;
    if (G::gameGui && G::gameGui->healthBar) G::gameGui->healthBar->update(health, totalHealth);
}

int32_t Player::getSuit() const {
    // Orange is 1 and gray is 2; any other suit, naked included, counts as 0.
    if (_suit == ORANGE) return 1;
    if (_suit == GRAY) return 2;
    return 0;
}

bool Player::isMelee() const {
    return _weapon && _weapon->melee;
}

double Player::worldTime() const {
    return G::universe ? G::universe->elapsedTime : 0;
}

// --- Keys ---

void Player::updateKeys() {
    VorKeyboard* keys = VorG::keys;
    PlayerController* controls = G::controls;
    // A missing keyboard or an action without a bound key counts as not pressed.
    auto pressed = [&](const std::string& name) { return keys && !name.empty() && keys->isPressed(name); };
    // 1-4.
    if (controls && pressed(controls->keyNextWeapon)) switchWeapon();
    if (controls && pressed(controls->keyAction) && G::universe && G::universe->objects)
        G::universe->objects->callDistanceAction(x, y);
    if (controls && pressed(controls->keyReloadWeapon)) reloadWeapon();
    if (controls && pressed(controls->keyUseAidkit)) healing();
    // 5. The digit keys of the main keyboard.
    static const char* const DIGITS[] = {"ONE", "TWO", "THREE", "FOUR"};
    // With several digits pressed in the same update the lowest slot wins, because the loop stops
    // at the first.
    for (int32_t slot = 0; slot < 4; ++slot)
        if (pressed(DIGITS[slot])) {
            switchWeaponByKey(slot);
            break;
        }
    // 6-8.
    _attackDelay -= 2 * VorG::elapsed;
    // The delay has just been lowered by twice the elapsed time, so the pick's 0.95 is over after
    // 0.475. That comes before attack, which would otherwise see last update's value. Falling
    // below zero does no harm.
    if (isAttack) attack();
    aimToMouse();
    // 9. The mouse wheel.
    if (_mouse) {
        if (_mouse->isWheelDown()) switchWeapon(false, true);
        else if (_mouse->isWheelUp()) switchWeapon();
    }
}

// --- Aiming ---

void Player::aimToMouse() {
    if (!_mouse || !spriteWeapon) return;
    const double mx = _mouse->x, my = _mouse->y;
    // With the mouse inside this box around the hero the old aim is kept, because a tiny movement
    // there would swing the angle wildly.
    if (x - AIM_DEAD_ZONE < mx && mx < x + AIM_DEAD_ZONE && y - AIM_DEAD_ZONE < my && my < y + AIM_DEAD_ZONE) return;
    // The angle is measured from the weapon's pivot rather than from the body's centre, since the
    // weapon is what turns.
    _aimAngle = VorMath::getAngleDeg(spriteWeapon->x, spriteWeapon->y, mx, my);
    aimTo(mx, my);
}

// Mirrors the rig by scale and places the arms and head again, as their offsets lie on the other
// side after a turn. The scale of the hero himself changes too, and create and the effects read
// it.
void Player::turnRig(int32_t s) {
    spriteWeapon->scale.x = s;
    spriteHand->scale.x = s;
    spriteHead->scale.x = s;
    spriteWeapon->setPosition(x + (s > 0 ? -WEAPON_X : WEAPON_X), y - WEAPON_Y);
    spriteHand->setPosition(x + s * HAND_X, y - HAND_Y);
    spriteHead->setPosition(x + (s > 0 ? 0 : 0.5), y - HEAD_Y);
    spriteBody->scale.x = s;
    spriteBackpack->scale.x = s;
    scale.x = s;
}

void Player::fitBackHand(bool right) {
    const int32_t f = int32_t(std::floor(spriteWeapon->currentFrame));
    // The grip is worked out once per clip frame. resetWeaponData sets _weaponFrame to -1 to force
    // this after a weapon change.
    if (f == _weaponFrame) return;
    _weaponFrame = f;
    _weapon->setTargetTo(f, _backHandTarget);
    _backHandCurDistance = VorMath::distance(HAND_X, -HAND_Y, _backHandTarget.x, _backHandTarget.y);
    // While the clip plays, the first frames lift the grip by the frame number. With
    // maxOffsetFrame 3, facing right lifts frames 1 and 2 by 1 and 2, and facing left also lifts
    // frame 3 by 3.
    if (spriteWeapon->playing() && (right ? f < _weapon->maxOffsetFrame : f <= _weapon->maxOffsetFrame))
        _backHandTarget.y -= f;
}

void Player::aimTo(double px, double py) {
    if (!_weapon) return;
    // Keeps the head from tipping too far: 300 becomes 310 and 60 becomes 40, while 20 and 350
    // pass unchanged.
    auto limitHead = [](double a) { return 260 < a && a < 310 ? 310.0 : 40 < a && a < 180 ? 40.0 : a; };
    auto stretch = [&](double sign) {
        if (!_weapon->backHandScale) return;
        // Stretches the arm so that it reaches the grip. If the distance is 24 now and 20 at rest,
        // k is 1.2, and at a hand angle of 20 the scale is 1.2 times 0.8, or 0.96. A rest distance
        // of 0 would divide by zero, so k is then 1.
        double k = _backHandDefDistance != 0 ? _backHandCurDistance / _backHandDefDistance : 1;
        const double a = spriteHand->angle;
        spriteHand->scale.x = sign * k * (a > 310 || a < 40 ? 0.8 : 0.95);
    };
    // Exactly 90 and exactly 270 match neither branch: straight up or down the hero keeps his
    // facing and his last pose.
    if (_aimAngle > 270 || _aimAngle < 90) {
        if (spriteWeapon->scale.x < 0) turnRig(1);
        spriteWeapon->angle = _aimAngle;
        fitBackHand(true);
        stretch(1);
        // The grip is given relative to an unturned hero. Turning it around the weapon's pivot
        // gives the point where it really is, and the hand is then pointed at that.
        _aimTarget.setPoint(x + _backHandTarget.x, y + _backHandTarget.y);
        VorMath::rotatePointDeg(_aimTarget.x, _aimTarget.y, spriteWeapon->x, spriteWeapon->y, spriteWeapon->angle,
                                _aimPoint);
        spriteHand->angle = VorMath::getAngleDeg(spriteHand->x, spriteHand->y, _aimPoint.x, _aimPoint.y);
        spriteHead->angle = limitHead(VorMath::getAngleDeg(spriteHead->x, spriteHead->y, px, py));
    } else if (_aimAngle > 90 && _aimAngle < 270) {
        if (spriteWeapon->scale.x > 0) turnRig(-1);
        // A mirrored sprite already points left, so half a turn is added: an aim of 170 becomes
        // 350, a slight tilt of the mirrored picture.
        spriteWeapon->angle = _aimAngle + 180;
        fitBackHand(false);
        stretch(-1);
        _aimTarget.setPoint(x - _backHandTarget.x, y + _backHandTarget.y);
        VorMath::rotatePointDeg(_aimTarget.x, _aimTarget.y, spriteWeapon->x, spriteWeapon->y, spriteWeapon->angle,
                                _aimPoint);
        // The two points are swapped for the same reason: measuring from the target back to the
        // shoulder gives the angle a mirrored arm needs.
        spriteHand->angle = VorMath::getAngleDeg(_aimPoint.x, _aimPoint.y, spriteHand->x, spriteHand->y);
        spriteHead->angle = limitHead(VorMath::getAngleDeg(px, py, spriteHead->x, spriteHead->y));
    }
    // A firearm's hand has four still frames chosen by steepness: 90 gives 1, 270 gives 4, 240
    // gives 3 and 0 gives 2. The narrow range has to be tested before the wide one around it.
    // Melee is left out because its hand clip plays during the swing.
    if (!_weapon->melee) {
        const double a = _aimAngle;
        spriteHand->gotoAndStop(12 < a && a < 168         ? 1
                                : 250 <= a && a <= 290 ? 4
                                : 230 <= a && a <= 310 ? 3
                                                       : 2);
    }
}

// --- Poses ---

void Player::switchAnimation(const std::string& name, bool force) {
    // Asking for the current pose again leaves the clips running. updateEquipment passes force, as
    // the suit or armour can change while the pose stays the same.
    if (name == _curAnim && !force) return;
    if (!spriteBody) return;
    spriteBody->switchAnimation(armored ? ARMORED + name : _suit + name);
    spriteBackpack->switchAnimation(name);
    spriteBackpack->play();
    spriteLegs->switchAnimation(_suit + name);
    spriteHead->switchAnimation(_helmet, true);
    _curAnim = name;
}

void Player::resetSpritesPosition() {
    spriteWeapon->y = y - WEAPON_Y;
    spriteHand->y = y - HAND_Y;
    spriteHead->y = y - HEAD_Y;
}

// --- Melee ---

void Player::attack() {
    // A shot or swing waits for the delay and is refused during a reload, so holding the button
    // repeats at the weapon's own pace.
    if (_attackDelay > 0 || _isReloading || !_weapon) return;
    if (_weapon->melee) meleeAttack();
    else fireAttack();
}

void Player::meleeAttack() {
    if (lockAttack) return;
    spriteWeapon->repeat = false;
    spriteWeapon->gotoAndPlay(1);
    spriteHand->repeat = false;
    spriteHand->gotoAndPlay(1);
    _attackDelay = _weapon->attackDelay;
    // Both hit records belong to a single swing. Left over, they would protect the last swing's
    // targets from this one.
    _attackedList.clear();
    _sliceRope = false;
}

void Player::updateMeleeAttack() {
    const int32_t frame = int32_t(std::floor(spriteWeapon->currentFrame));
    const int32_t start = _weapon->meleeAttackStartFrame;
    if (frame == start) playAt(_weapon->attackSound, this);
    if (frame < start) return;
    // The clip frame picks the point of the arc: for the pick, which starts at 12, frame 14 gives
    // k = 2 and the point (32, -31). Past the last point the swing goes on without hitting.
    const size_t k = size_t(frame - start);
    if (k >= _weapon->meleeAttackPoints.size() || !VorG::physics) return;
    const VorPoint& pt = _weapon->meleeAttackPoints[k];
    // The arc turns around the body's centre, not around the weapon's pivot as the muzzle does in
    // fireAttack.
    const VorPoint p = VorMath::rotatePointDeg(x + pt.x * spriteWeapon->scale.x, y + pt.y, x, y, spriteWeapon->angle);
    _objectsList.clear();
    VorG::physics->queryCircle(p, 10, nullptr, _objectsList);
    for (VorBody* body : _objectsList) {
        auto* target = dynamic_cast<BasicObject*>(body);
        // Once a rope has been cut, the rest of this swing hits nothing more.
        if (!target || _sliceRope) continue;
        const bool hostile =
            target->group == Kind::GROUP_BREAKABLE ||
            (_enemies && std::find(_enemies->begin(), _enemies->end(), target->group) != _enemies->end());
        if (!hostile) continue;
        // The swing tests many frames, and a target can lie within reach in several of them. The
        // list limits it to one blow per swing.
        if (std::find(_attackedList.begin(), _attackedList.end(), target) != _attackedList.end()) continue;
        // The force varies a little: for the pick, x lies between 30 and 45 and y between 55 and
        // 70. Then x is scaled by 0.9 and given the sign of the facing.
        VorPoint force(_weapon->meleeForceX + VorMath::randomRangeInt(0, 15),
                       _weapon->meleeForceY - VorMath::randomRangeInt(0, 15));
        force.x *= spriteWeapon->scale.x > 0 ? 0.9 : -0.9;
        if (dynamic_cast<BasicEnemy*>(target)) {
            const uint32_t kind = uint32_t(target->tag);
            if (kind == Kind::ENEMY_ROBOT || kind == Kind::ENEMY_ROBOT_SHOOTER || kind == Kind::ENEMY_ROBOBOT_BOSS)
                playAt(Media::HIT_TO_ROBOT, this);
            else if (kind == Kind::ENEMY_SKELETON)
                playAt(Media::HIT_TO_SKELETON, this);
            else
                playAt(Media::HIT_TO_MEAT2, this);
        }
        // Sparks fly when blow returns false, against the direction the hero faces being mirrored
        // as well.
        if (!target->blow(force, p, _weapon->damage, true)) {
            for (int i = 0; i < 2; ++i) {
                VorPoint v(VorMath::randomRangeInt(1, 5), VorMath::randomRangeInt(-5, -1));
                if (scale.x < 0) v.x = -v.x;
                EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::ORANGE : EffectSpark::YELLOW, p.x, p.y, 0, 1,
                                  &v);
            }
        }
        // The target is recorded whatever blow returned, so one that gave only sparks is not
        // struck again in the next frame.
        _attackedList.push_back(target);
        if (uint32_t(target->tag) == Kind::ROPE) _sliceRope = true;
    }
    _objectsList.clear();
}

// --- Firing ---

void Player::fireAttack() {
    if (!_weapon || !spriteWeapon) return;
    BasicWeapon& w = *_weapon;
    // 1.
    if (w.charger <= 0) {
        // An empty clip turns the shot into a reload. No shot delay is set here, but reloadWeapon
        // sets one if it finds no ammunition for this weapon.
        reloadWeapon();
        return;
    }
    // 2.
    spriteWeapon->repeat = false;
    // Clip and delay start before the lock is tested, so a locked weapon still moves and keeps its
    // rhythm.
    spriteWeapon->gotoAndPlay(1);
    _attackDelay = w.attackDelay;
    const double facing = spriteWeapon->scale.x < 0 ? -1 : 1;
    const double a = spriteWeapon->angle;
    // 3. The rocket launcher's back blast.
    if (w.bulletKind == BasicWeapon::BULLET_ROCKET) {
        // The blast comes from effectPosition and faces backwards, hence -facing. _firePoint is
        // used for it first and then overwritten by the muzzle.
        _fireTarget.setPoint(x + w.effectPosition.x * facing, y + w.effectPosition.y);
        VorMath::rotatePointDeg(_fireTarget.x, _fireTarget.y, spriteWeapon->x, spriteWeapon->y, a, _firePoint);
        VorPoint v = velocity;
        EffectShot::make(w.fireEffect, _firePoint.x, _firePoint.y, a, -facing, &v);
        if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, _firePoint.x, _firePoint.y))
            flash->scale.setPoint(w.flashScaleX, w.flashScaleY);
    }
    // 4. The muzzle.
    _fireTarget.setPoint(x + w.bulletPosition.x * facing, y + w.bulletPosition.y);
    // Offsets are mirrored first and turned around the weapon's pivot afterwards, so the muzzle
    // stays at the end of the barrel at any aim.
    VorMath::rotatePointDeg(_fireTarget.x, _fireTarget.y, spriteWeapon->x, spriteWeapon->y, a, _firePoint);
    const double mx = _firePoint.x, my = _firePoint.y;
    // 5. Locked: only a bubble.
    if (lockAttack) {
        VorPoint v(VorMath::randomRangeNumber(0, 2) * facing, VorMath::randomRangeNumber(-3, -1));
        if (EffectSpark* bubble = EffectSpark::make(EffectSpark::BUBBLE, mx, my, a, facing, &v)) {
            bubble->disableGravity();
            bubble->disableRotation();
            const double s = VorMath::randomRangeNumber(0.5, 1);
            bubble->scale.setPoint(s, s);
        }
        // Leaving here spends no round and counts no shot, and no projectile or shot sound
        // follows.
        return;
    }
    // 6.
    if (w.bulletKind != BasicWeapon::BULLET_ROCKET) {
        VorPoint v = velocity;
        EffectShot::make(w.fireEffect, mx, my, a, facing, &v);
        if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, mx, my))
            flash->scale.setPoint(w.flashScaleX, w.flashScaleY);
    }
    // 7. The projectiles.
    const double rad = a * M_PI / 180;
    // The angle is the sprite's, which is half a turn off when facing left, so the speeds below
    // carry the sign of facing. Aiming at 180 gives a sprite angle of 360, and a speed of -10
    // times cosine 1 flies left.
    for (int32_t i = 0; i < w.numBulletsPerShot; ++i) {
        switch (w.bulletKind) {
        case BasicWeapon::BULLET_BASIC: {
            // A single bullet uses the weapon's own force. Pellets each draw one between 25 and
            // 50, so a blast spreads in depth as well as in angle.
            const double force = w.numBulletsPerShot == 1 ? w.bulletInitialForce : VorMath::randomRangeInt(25, 50);
            BasicBullet* b = BasicBullet::make(w.bulletVariety, mx, my, a + w.getDispersion(_accuracyCoef),
                                               int32_t(facing), force);
            b->setDamage(w.damage);
            b->byPlayer = true;
            break;
        }
        case BasicWeapon::BULLET_FLARE:
        case BasicWeapon::BULLET_GRENADE: {
            double distance = 0;
            if (_mouse) {
                VorPoint screen = getScreenPosition();
                distance = VorMath::distance(_mouse->screenX, _mouse->screenY, screen.x, screen.y);
            }
            // The farther the mouse is from the hero on the screen, the harder the throw: 100
            // pixels give 8. Below 75 it stays at 6 and above 187.5 at 15, and without a mouse it
            // is 6.
            const double speed = std::clamp(distance * 0.08, 6.0, 15.0) * facing;
            BulletRocket* r = BulletRocket::make(
                w.bulletKind == BasicWeapon::BULLET_FLARE ? BulletRocket::FLARE : BulletRocket::GRENADE, mx, my, 1,
                VorPoint(speed * std::cos(rad), speed * std::sin(rad)), BulletRocket::LAUNCHED_BY_HERO);
            r->damage = w.damage;
            break;
        }
        case BasicWeapon::BULLET_ROCKET: {
            const double speed = w.bulletInitialForce * facing;
            BulletRocket* r = BulletRocket::make(BulletRocket::ROCKET, mx, my, 1,
                                                 VorPoint(speed * std::cos(rad), speed * std::sin(rad)),
                                                 BulletRocket::LAUNCHED_BY_HERO);
            r->damage = w.damage;
            break;
        }
        default: break;
        }
    }
    // 8-10.
    playAt(w.attackSound, this);
    // One round is spent per shot, however many projectiles it released. If that empties the clip,
    // a listener is added once, guarded by _autoReload, to start the reload after the shot clip.
    --w.charger;
    if (WeaponBar* bar = weaponBar()) bar->setCharger(w.charger);
    if (G::statistic) G::statistic->track(Tracker::SHOTS);
    // 11. The reload starts by itself when the shot animation ends.
    if (w.charger == 0 && w.supply > 0 && !_autoReload)
        _autoReload = spriteWeapon->eventAnimComplete.addListener([this](const VorEvent::Args&) { autoReloadWeapon(); });
    // 12.
    if (G::universe) ++G::universe->achiShots;
}

void Player::autoReloadWeapon() {
    // The listener removes itself before the reload starts its own clip; otherwise the end of that
    // clip would call it again.
    if (_autoReload) spriteWeapon->eventAnimComplete.removeListener(_autoReload);
    _autoReload = nullptr;
    reloadWeapon();
}

bool Player::checkAnotherWeapons() const {
    // The weapon in hand is in the list too. reloadWeapon asks only when that one is empty and not
    // melee, so a true result there means a different weapon.
    for (const auto& w : weaponList)
        if (w && (w->supply > 0 || w->charger > 0 || w->melee)) return true;
    return false;
}

void Player::reloadWeapon() {
    if (_isSwitching || !_weapon) return;
    BasicWeapon& w = *_weapon;
    if (!w.melee && w.charger <= 0 && w.supply <= 0) {
        if (checkAnotherWeapons()) {
            // The switch may be refused, for instance within SWITCH_LOCK of the last one. _weapon
            // is therefore read again for the delay, while w still refers to the weapon held
            // before.
            switchWeapon();
            _attackDelay = _weapon->attackDelay;
        } else {
            playAt(Media::MISFIRE, this);
            // The delay spaces out the misfire sound while the attack button is held.
            _attackDelay = w.attackDelay;
        }
        return;
    }
    if (w.supply <= 0) return;
    if (w.charger >= w.chargerCapacity) return;
    if (_isReloading) return;
    // The back hand stays hidden during the reload. onReloadComplete shows it again, and so does
    // switchWeapon when it breaks the reload off.
    spriteHand->visible = false;
    spriteWeapon->switchAnimation(w.reloadAnimation);
    spriteWeapon->repeat = false;
    spriteWeapon->gotoAndPlay(1);
    _reloadComplete =
        spriteWeapon->eventAnimComplete.addListener([this](const VorEvent::Args&) { onReloadComplete(); });
    // Set until the clip ends. Rounds move only in onReloadComplete, so a reload broken off
    // earlier changes neither clip nor supply.
    _isReloading = true;
    _reloadSound = playAt(w.reloadSound, this);
}

void Player::onReloadComplete() {
    if (!_isReloading) return;
    // Clearing the event drops the automatic reload's listener as well, so both handles must be
    // set to null with it.
    spriteWeapon->eventAnimComplete.clear();
    _autoReload = _reloadComplete = nullptr;
    _isReloading = false;
    _reloadSound = nullptr;
    spriteHand->visible = true;
    spriteHand->scale.x = spriteWeapon->scale.x;
    BasicWeapon& w = *_weapon;
    spriteWeapon->switchAnimation(w.attackAnimation);
    spriteWeapon->repeat = true;
    spriteWeapon->stop();
    // Fills the clip as far as the supply allows: with a capacity of 30, an empty clip and a
    // supply of 20, it takes 20 and leaves none.
    const int32_t n = std::max(0, std::min(w.chargerCapacity - w.charger, w.supply));
    w.supply -= n;
    w.charger += n;
    if (WeaponBar* bar = weaponBar()) {
        bar->setCharger(w.charger);
        bar->setSupply(w.supply);
    }
}

// --- Switching ---

void Player::switchWeapon(bool instant, bool backwards) {
    const int32_t count = int32_t(weaponList.size());
    // With one weapon or none there is nothing to switch to, and the sprites are left as they are.
    if (count <= 1) return;
    // _switchDelay is empty until the first switch, so that one has no waiting time.
    if (_isSwitching || (_switchDelay && worldTime() - *_switchDelay < SWITCH_LOCK)) return;
    if (_isReloading) {
        // A reload already on its last frame is allowed to finish and the switch is refused. An
        // earlier one is broken off below.
        if (std::floor(spriteWeapon->currentFrame) >= spriteWeapon->totalFrames) return;
        spriteHand->visible = true;
        spriteHand->scale.x = spriteWeapon->scale.x;
        spriteWeapon->eventAnimComplete.clear();
        _autoReload = _reloadComplete = nullptr;
        spriteWeapon->switchAnimation(_suit == NAKED ? _weapon->attackNakedAnimation : _weapon->attackAnimation);
        spriteWeapon->repeat = true;
        spriteWeapon->gotoAndStop(1);
        // The sound object may be playing something else by now, so its key is compared before it
        // is stopped.
        if (_reloadSound && _reloadSound->exists && _reloadSound->key == _weapon->reloadSound) _reloadSound->kill();
        _reloadSound = nullptr;
        _isReloading = false;
    }
    const int32_t previous = weaponIndex;
    BasicWeapon* previousWeapon = _weapon;
    // Wraps around at both ends: with three weapons, forwards from 2 leads to 0 and backwards from
    // 0 leads to 2.
    weaponIndex = backwards ? (weaponIndex <= 0 ? count - 1 : weaponIndex - 1)
                            : (weaponIndex >= count - 1 ? 0 : weaponIndex + 1);
    _weapon = weaponList[size_t(weaponIndex)].get();
    bool accepted = true;
    if (WeaponBar* bar = weaponBar()) {
        if (instant) {
            accepted = bar->setWeapon(_weapon, true);
        } else {
            // The bar reports the end of its change through the callback, and _isSwitching blocks
            // further switches and reloads until then. Without a bar the flag is not set, since
            // nothing would clear it.
            accepted = bar->setWeapon(_weapon, false, [this] { doEndWeaponSwitch(); });
            if (accepted) {
                playAt(Media::ACTION_WEAPON_SWITCH, this);
                _isSwitching = true;
            }
        }
    } else if (!instant) {
        playAt(Media::ACTION_WEAPON_SWITCH, this);
    }
    // If the bar refuses or the entry is null, index and pointer go back together, as they must
    // name the same weapon.
    if (!accepted || !_weapon) {
        weaponIndex = previous;
        _weapon = previousWeapon;
    }
    _switchDelay = worldTime();
    resetWeaponData();
}

void Player::switchWeaponByKey(int32_t slot) {
    // Unlike switchWeapon, a digit key does not break off a reload; it is ignored until the reload
    // ends.
    if (slot == weaponIndex || _isReloading || _isSwitching) return;
    if (_switchDelay && worldTime() - *_switchDelay < SWITCH_LOCK) return;
    if (slot >= 0 && slot < int32_t(weaponList.size()) && weaponList[size_t(slot)]) {
        const int32_t previous = weaponIndex;
        BasicWeapon* previousWeapon = _weapon;
        _weapon = weaponList[size_t(slot)].get();
        weaponIndex = slot;
        bool accepted = true;
        if (WeaponBar* bar = weaponBar()) {
            accepted = bar->setWeapon(_weapon, false, [this] { doEndWeaponSwitch(); });
            if (accepted) _isSwitching = true;
        }
        if (accepted) {
            playAt(Media::ACTION_WEAPON_SWITCH, this);
        } else {
            weaponIndex = previous;
            _weapon = previousWeapon;
        }
    }
    // The lock starts and the sprites are reset even if the slot was empty or the bar refused.
    _switchDelay = worldTime();
    resetWeaponData();
}

void Player::resetWeaponData() {
    if (!_weapon || !spriteWeapon) return;
    BasicWeapon& w = *_weapon;
    spriteHand->visible = true;
    spriteHand->scale.x = spriteWeapon->scale.x;
    if (_suit == NAKED) {
        spriteHand->switchAnimation(w.backHandNakedName);
        spriteWeapon->switchAnimation(w.attackNakedAnimation);
    } else {
        spriteHand->switchAnimation(w.backHandName);
        spriteWeapon->switchAnimation(w.attackAnimation);
    }
    // An empty launcher rests on the last frame of its shot clip; other weapons, and a loaded
    // launcher, rest on the first.
    if (w.kind == ShopData::WEAPON_RPG7 && w.charger <= 0) spriteWeapon->gotoAndStop(spriteWeapon->totalFrames);
    else spriteWeapon->gotoAndStop(1);
    _weaponFrame = -1;
    _isReloading = false;
    VorPoint grip;
    // The grip at frame 1 gives the arm's rest length, against which aimTo measures its stretch.
    // It has to be taken again for each weapon.
    w.setTargetTo(1, grip);
    _backHandDefDistance = VorMath::distance(HAND_X, -HAND_Y, grip.x, grip.y);
    if (WeaponBar* bar = weaponBar()) {
        bar->setNumOfExistWeapons(int32_t(weaponList.size()));
        bar->setCurWeaponIndex(weaponIndex);
    }
}

void Player::doEndWeaponSwitch() {
    _isSwitching = false;
}

// --- Equipment ---

void Player::updateEquipment() {
    if (G::gameGui && G::gameGui->healthBar) G::gameGui->healthBar->update(health, totalHealth);
    if (ArmorBar* bar = G::gameGui ? G::gameGui->armorBar : nullptr) {
        // show and hide are called only when the bar's state differs from the armour's, so
        // repeated calls do not restart them.
        if (armored) {
            if (!bar->isVisible()) bar->show();
            bar->update(armor, totalArmor);
        } else if (bar->isVisible()) {
            bar->hide();
        }
    }
    if (!weaponList.empty()) {
        // After the list has shrunk the index may lie past its end: 3 with two weapons left
        // becomes 1. The clamp needs a list that is not empty, which the branch ensures.
        weaponIndex = std::clamp(weaponIndex, 0, int32_t(weaponList.size()) - 1);
        _weapon = weaponList[size_t(weaponIndex)].get();
    } else {
        _weapon = nullptr; // never a record the list no longer holds
    }
    resetWeaponData();
    // The instant form passes no callback and leaves _isSwitching alone, so new equipment does not
    // block the controls.
    if (WeaponBar* bar = weaponBar(); bar && _weapon) bar->setWeapon(_weapon, true);
    if (spriteBackpack)
        spriteBackpack->visible =
            std::find(trophyList.begin(), trophyList.end(), ShopData::TROPHY_BACKPACK) != trophyList.end();
    // The pose is kept but forced, so that a changed suit, armour or helmet shows at once. Before
    // any pose has been set, the hero stands.
    switchAnimation(_curAnim.empty() ? STAND : _curAnim, true);
}
