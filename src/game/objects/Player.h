#pragma once
// The hero: one physics-backed object for the whole game. His body is a box standing on a
// foot wheel joined to it by a revolute joint (the brake), and his look is a rig of six
// sprites in the world's hero group (back hand, backpack, legs, body, head, weapon, drawn
// in that order). The factory always takes the one hero back, so weapons, ammunition,
// trophies, armour, health and coefficients survive respawns, vehicles and levels.
//
// The upper body follows the mouse: the weapon turns to the aim, the rig faces the side of
// the aim, the back hand is fitted to the weapon's grip frame by frame, the head looks at
// the aimed point within limits. A melee swing sweeps a 10-pixel square along the weapon's
// points and blows every hostile or breakable object once per swing; firearms fire bullets,
// flares, grenades or rockets, reload by themselves and give way to another weapon when
// empty; weapons switch through the weapon bar of the heads-up display.
//
// The frame update runs, in order: the brain (movement), ghost-mode blinking, the keys, the
// weapon sprite's work (melee sweep, cartridge cases), the death, the body's update, the rig
// placed at the body, the healing effect, the wheel's counters cleared.
//
// Ownership: the rig sprites belong to the world's hero group, the weapon records to
// weaponList, the foot wheel to the objects layer.
#include "game/objects/BasicObject.h"
#include "game/objects/BasicWeapon.h"
#include "vorrel/VorPoint.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicEffect;
class PlayerAI;
class PlayerWheel;
class VorGroup;
class VorJoint;
class VorMouse;
class VorSound;
class VorSprite;
class VorTaskManager;

class Player : public BasicObject {
public:
    // Suit and head prefixes, pose names.
    static constexpr const char* GREEN = "green_";
    static constexpr const char* ORANGE = "orange_";
    static constexpr const char* GRAY = "gray_";
    static constexpr const char* ARMORED = "armored_";
    static constexpr const char* NAKED = "naked_";
    static constexpr const char* HELMET = "helmet";
    static constexpr const char* STAND = "stand";
    static constexpr const char* RUN = "run";
    static constexpr const char* JUMP = "jump";
    // Rig offsets from the hero's position, facing right: weapon (-WEAPON_X, -WEAPON_Y),
    // back hand (HAND_X, -HAND_Y), head (0, -HEAD_Y).
    static constexpr double WEAPON_X = 11.8;
    static constexpr double WEAPON_Y = 6.8;
    static constexpr double HAND_X = 11.2;
    static constexpr double HAND_Y = 6.8;
    static constexpr double HEAD_Y = 10.4;
    // Walk-cycle tables (17 entries) and jump-pose tables (20 entries), facing right.
    static const double RUN_WEAPON_X[17], RUN_WEAPON_Y[17], RUN_HAND_X[17], RUN_HAND_Y[17], RUN_HEAD_X[17],
        RUN_HEAD_Y[17];
    static const double JUMP_HAND_Y[20], JUMP_HEAD_Y[20];
    // The mouse within this many pixels of the hero on both axes leaves the aim alone.
    static constexpr double AIM_DEAD_ZONE = 20;
    // World seconds between two weapon switches.
    static constexpr double SWITCH_LOCK = 0.5;

    Player();
    ~Player() override;

    // The hero at (x, y) in world pixels, facing right (1) or left (-1): the one hero object
    // of the objects layer, quietly killed first (no ragdoll, no loot), or a new one;
    // created there and kept as G::player.
    static Player* make(double x, double y, int32_t facing = 1);
    // The number of constructions and the class name, for the debug statistics.
    static std::string getStat();

    bool lockAttack = false; // swings are refused and shots only make bubbles
    // The world's hero group that holds the rig.
    VorGroup* heroGroup = nullptr;
    VorSprite* spriteHand = nullptr; // the back hand
    VorSprite* spriteBackpack = nullptr;
    VorSprite* spriteLegs = nullptr;
    VorSprite* spriteBody = nullptr;
    VorSprite* spriteHead = nullptr;
    VorSprite* spriteWeapon = nullptr;
    PlayerWheel* wheel = nullptr;
    VorJoint* motor = nullptr; // body-wheel joint; its limit is the brake

    int32_t weaponIndex = 0; // the slot of the weapon in hand
    int32_t weaponMax = 2;   // weapon slots
    // The carried weapons in slot order; never empty once the hero is constructed.
    std::vector<std::unique_ptr<BasicWeapon>> weaponList;
    // Trophy item kinds (401 to 410) in the order he got them.
    std::vector<uint32_t> trophyList;
    double totalHealth = 1; // full health; 1 without the life trophy
    bool armored = false;   // body armour worn
    double totalArmor = 1.5;
    int32_t jumpInterval = 0;
    int32_t oldFrame = -1;
    bool fatalLanding = false;
    int32_t movesDir = 0;

    void create() override;
    void update() override;
    // Out of play: control off, wheel and joint killed, the rig hidden; with `dead` set the
    // death follows. Inventory, health and armour are kept.
    void kill() override;
    // Freed with his world: no death is played then.
    void free() override;
    void applySmoothing(bool on) override;

    // Health back to the total health, shown on the health bar.
    virtual void restoreHealth();
    // 1 for the orange suit, 2 for the gray one, 0 otherwise.
    int32_t getSuit() const;
    // Whether the weapon in hand is a melee weapon.
    virtual bool isMelee() const;
    BasicWeapon* weapon() const { return _weapon; }

    // --- Aiming, poses and melee ---
    // The pose switch: "stand", "run" or "jump" for body, backpack, legs and head by suit,
    // armour and helmet; only on a change unless forced.
    void switchAnimation(const std::string& name, bool force = false) override;
    // The rig heights back to the base offsets.
    void resetSpritesPosition();
    // Starts an attack with the weapon in hand when the delay has run out and no reload runs.
    void attack();
    void meleeAttack();
    // One step of the sweep while a melee weapon's sprite plays.
    void updateMeleeAttack();

    // --- Firing, reloading and switching ---
    void fireAttack();
    void reloadWeapon();
    // The next weapon (or the previous one) through the weapon bar; instantly or sliding.
    void switchWeapon(bool instant = false, bool backwards = false);

    // --- Controls and movement ---
    // The brain: it picks the stand, walk, jump or fall schedule from his conditions and runs
    // one task of it every update. Made with the hero, kept for the run.
    std::unique_ptr<PlayerAI> control;
    // Fills the brain's conditions from the input flags and what the foot wheel touched in
    // the last physics step.
    void getConditions();
    // The brake: the joint's limit keeps the wheel from turning against the body (on) or lets
    // it roll (off).
    void setBrake(bool on);
    // Whether a barnacle's tongue holds him.
    bool isFreeze() const { return _isFreeze; }
    // Where the rig is placed from: the hero group's position (his position as of the end of
    // his last update), or his own without a world.
    VorPoint rigPosition() const;

    // --- The inventory's services (grown with the hero's items) ---
    // Clears the recorded hit force and hit point, so that the following death pushes the
    // ragdoll with no force.
    virtual void resetForces() { _hitForce.setPoint(0, 0), _hitPoint.setPoint(0, 0); }
    // Takes every trophy off: green suit, bare head, armour coefficient 1.2; with resetHealth
    // also the life and aim coefficients and the total health back to 1 (the health capped
    // at it).
    virtual void resetTrophies(bool resetHealth = true);
    // A trophy replayed from a save: applied, then appended to trophyList (belt, backpack
    // and the naked suit only enter the list; a life trophy sets the total health to 1 x the
    // life coefficient).
    virtual void addTrophy(uint32_t kind);
    // A trophy won in play: appended to trophyList, then applied (belt and backpack add a
    // slot; a life trophy multiplies the total health by the life coefficient).
    virtual void giveTrophy(uint32_t kind);
    // Refreshes the health bar, takes the weapon at weaponIndex into the hand and shows it
    // on the weapon bar, shows the backpack with its trophy and refreshes the poses.
    virtual void updateEquipment();
    // Uses an aid kit of the inventory bar: full health, the healing glow and particles.
    // The automatic form (after every hurt) acts only at 40 % of the total health or less.
    virtual void healing(bool automatic = false);

    // --- Damage, death and loot ---
    // Damage shared between body armour (90 %, the rest of the armour's share is lost) and
    // health (10 %), or all on health without armour, times the armour coefficient; then an
    // aid kit may rescue him, and the health bar and the damage flash show it.
    virtual void hurt(double amount);
    // A push with damage: deadly when health ends at 0 or below, else the push; a blow effect
    // and blood. Always absorbed.
    bool blow(const VorPoint& force, const VorPoint& point, double power, bool byPlayer = false) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // A blast more than 10 m away does nothing; nearer it hurts by the source's damage over
    // the distance in metres times 0.3. True when the caller must not push him.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;
    // Dies at once (an aid kit is used all the same): getting out of a wrecked car.
    void criticalDamage();
    bool isCriticalDamage() const { return _isCriticalDamage; }
    // Spills the coins of the pending loss (at most eleven steps; the rest is lost).
    void dropLoot();
    // The barnacle's hold (a death while held leaves the ragdoll without its head).
    void freeze() { _isFreeze = true; }
    void unfreeze() { _isFreeze = false; }
    // Moves the living hero to (x, y) at angle 0, his wheel at the same offset below, at once
    // (the body's place and the sprite's); velocities kept. Nothing for a dead or killed hero.
    void teleport(double x, double y);

    // --- Ammunition for loot and supply ---
    // The ammunition kind of every carried firearm appended to the list.
    std::vector<uint32_t> getAmmoKinds(std::vector<uint32_t> list = {}) const;
    // The ammunition kind of a carried firearm picked at random, or ShopData::NONE; unforced
    // only now and then while its reserve is low.
    uint32_t getAmmoKind(bool forced = false) const;
    // Whether the last weapon of the list is a firearm with at most one clip in reserve.
    bool isNeedAmmo() const;

    // --- What the pick-ups hand over ---
    // Whether a carried weapon has this weapon kind or this ammunition kind.
    bool isHaveWeapon(uint32_t kind) const;
    // An ammunition box arrived: every carried weapon of the kind (weapon or ammunition kind)
    // gains its pack of rounds in reserve; the weapon bar flashes the reserve of the one in hand.
    virtual void giveAmmo(uint32_t kind);
    // Body armour arrived: full armour, the armoured poses.
    virtual void giveArmor();
    // A weapon taken up: the kind (1 to 17, else refused with a warning) in a new slot, or in
    // the slot in hand when all are taken (the weapon in hand is dropped first). A thrown
    // weapon keeps its clip, another comes with a full one; the reserve is the given one. The
    // weapon bar slides to it as soon as it is free.
    virtual void giveWeapon(uint32_t kind, bool thrown = false, int32_t charger = 0, int32_t supply = 0);
    // Throws the weapon in hand out as a pick-up with its clip and reserve (a fake one fades
    // away and cannot be taken). The record stays in the list.
    void dropCurrentWeapon(bool fake = false);
    // The healing glow around him (with the aid kit's sound when asked).
    virtual void makeHealingEffect(bool sound = false);
    // Ghost mode after a respawn: enemies ignore him while he blinks.
    bool ghostMode() const { return _ghostMode; }
    void setGhostMode(bool on);
    // Into the neutral group that no faction hunts (with his foot wheel), or back.
    void setInvisible(bool on);

    // Read by tests and the heads-up display.
    double aimAngle() const { return _aimAngle; }
    double attackDelay() const { return _attackDelay; }
    bool isReloading() const { return _isReloading; }
    bool isSwitching() const { return _isSwitching; }
    const std::string& suit() const { return _suit; }
    const std::string& helmet() const { return _helmet; }
    double armorCoef() const { return _armorCoef; }
    double healthCoef() const { return _healthCoef; }
    double accuracyCoef() const { return _accuracyCoef; }
    int32_t coinLoss() const { return _cost; } // coins the death is about to spill

protected:
    // The key handling of a controlled update: weapon keys, use, reload, aid kit, the attack
    // delay, the attack button, the aim, the mouse wheel.
    virtual void updateKeys();
    // The brain: conditions and one task of the movement schedule.
    virtual void updateBrain();
    // Ghost mode's blinking: faster and faster flips of the rig between half and full
    // opacity, then the mode ends by itself (about 6 s).
    virtual void updateBlink();
    // What the death adds to the kill: the ragdoll pushed by the hit, the coin loss, the
    // weapon thrown out as a fake, the sound, the statistic, the respawn offer.
    virtual void playDeath();
    // One rising particle of the healing.
    void makeHealingParticle();

    void aimToMouse();
    void aimTo(double px, double py);
    void switchWeaponByKey(int32_t slot);
    void resetWeaponData();
    void doEndWeaponSwitch();
    void autoReloadWeapon();
    void onReloadComplete();
    bool checkAnotherWeapons() const;
    // Faces the rig right (1) or left (-1).
    void turnRig(int32_t facing);
    // Refits the back hand's target to the weapon frame when it changed.
    void fitBackHand(bool facingRight);
    // The world clock, 0 without a world.
    double worldTime() const;

    BasicWeapon* _weapon = nullptr;
    std::string _suit = GREEN;
    std::string _helmet = GREEN;
    double _armorCoef = 1, _healthCoef = 1, _accuracyCoef = 1;
    double _aimAngle = 0;
    int32_t _weaponFrame = -1;
    double _backHandDefDistance = 1, _backHandCurDistance = 1;
    VorPoint _backHandTarget, _aimTarget, _aimPoint;
    std::string _curAnim;
    double _attackDelay = 0;
    bool _isReloading = false, _isSwitching = false;
    std::optional<double> _switchDelay;
    bool _isCriticalDamage = false;
    bool _isFreeze = false;
    int32_t _cost = 0;
    const std::vector<uint32_t>* _enemies = nullptr;
    std::vector<VorBody*> _objectsList;
    std::vector<BasicObject*> _attackedList;
    bool _sliceRope = false;
    VorPoint _fireTarget, _firePoint;
    BasicEffect* _healingEffect = nullptr;
    std::unique_ptr<VorTaskManager> _tm;
    bool _ghostMode = false;
    double _blinkAlpha = 1, _curBlinkInterval = 0, _totBlinkInterval = 0;
    VorMouse* _mouse = nullptr;
    VorEvent::Listener _autoReload, _reloadComplete;
    VorSound* _reloadSound = nullptr;

private:
    // The rig when no world holds it (a hero made outside a world).
    std::vector<std::unique_ptr<VorSprite>> _ownRig;
    // The console's commands outlive the hero; they act only while this lives.
    std::shared_ptr<char> _commandsLife = std::make_shared<char>();
};
