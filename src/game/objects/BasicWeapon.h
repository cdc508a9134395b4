#pragma once
// The record of one weapon the hero can hold: its item kind, the numbers of its attack,
// its ammunition and what the hero's sprites, the muzzle effects and the weapon bar need.
// The weapon classes only fill these values in their constructors; during play only the
// rounds in the clip (`charger`) and in reserve (`supply`) change.
//
// Coordinates are pixels, y downwards; "forward" is +x while the hero faces right.
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BasicWeapon {
public:
    // Projectile families.
    static constexpr uint32_t BULLET_BASIC = 1;
    static constexpr uint32_t BULLET_FLARE = 2;
    static constexpr uint32_t BULLET_GRENADE = 3;
    static constexpr uint32_t BULLET_ROCKET = 4;

    // Animation names of the hero's weapon sprite (shot, reload, attack) and back hand (back).
    static constexpr const char* SWORD_ATTACK = "sword_attack";
    static constexpr const char* SWORD_BG = "sword_back";
    static constexpr const char* WALTHER_P99_SHOT = "walther_p99_shot";
    static constexpr const char* WALTHER_P99_RELOAD = "walther_p99_reload";
    static constexpr const char* WALTHER_P99_BG = "walther_p99_back";
    static constexpr const char* MOSSBERG_590_SHOT = "mossberg_590_shot";
    static constexpr const char* MOSSBERG_590_RELOAD = "mossberg_590_reload";
    static constexpr const char* MOSSBERG_590_BG = "mpssberg_590_back";
    static constexpr const char* AK47_SHOT = "ak47_shot";
    static constexpr const char* AK47_RELOAD = "ak47_reload";
    static constexpr const char* AK47_BG = "ak47_back";
    static constexpr const char* MP5_SHOT = "mp5_shot";
    static constexpr const char* MP5_RELOAD = "mp5_reload";
    static constexpr const char* MP5_BG = "mp5_back";
    static constexpr const char* MAGNUM_357_SHOT = "357_magnum_shot";
    static constexpr const char* MAGNUM_357_RELOAD = "357_magnum_reload";
    static constexpr const char* MAGNUM_357_BG = "357_magnum_back";
    static constexpr const char* DESERT_EAGLE_SHOT = "deserte_shot";
    static constexpr const char* DESERT_EAGLE_RELOAD = "deserte_reload";
    static constexpr const char* FLARE_GUN_SHOT = "flaregun_shot";
    static constexpr const char* FLARE_GUN_RELOAD = "flaregun_reload";
    static constexpr const char* MAC11_SHOT = "mac11_shot";
    static constexpr const char* MAC11_RELOAD = "mac11_reload";
    static constexpr const char* MGL_SHOT = "mgl_shot";
    static constexpr const char* MGL_RELOAD = "mgl_reload";
    static constexpr const char* RPG7_SHOT = "rpg7_shot";
    static constexpr const char* RPG7_RELOAD = "rpg7_reload";
    static constexpr const char* WENCH_NAKED_ATTACK = "wench_naked_attack";
    static constexpr const char* WENCH_ATTACK = "wench_attack";
    static constexpr const char* WENCH_NAKED_BG = "wench_naked_bg";
    static constexpr const char* SHOTGUN_SHOT = "shotgun_shot";
    static constexpr const char* SHOTGUN_RELOAD = "shotgun_reload";
    static constexpr const char* SHOTGUN_BG = "shotgun_back";
    static constexpr const char* MACHINE_GUN_SHOT = "machine_gun_shot";
    static constexpr const char* MACHINE_GUN_RELOAD = "machine_gun_reload";
    static constexpr const char* MACHINE_GUN_BG = "machine_gun_back";
    static constexpr const char* SPADE_ATTACK = "spade_attack";
    static constexpr const char* PICK_ATTACK = "pick_attack";

    uint32_t kind = 0;        // item kind 1 to 17 (the wrench is always 12)
    uint32_t ammoVariety = 0; // item kind of its ammunition: kind + 100, 0 for melee weapons
    int32_t chargerX = 0, chargerY = 0; // the counters' place inside the weapon bar
    // The back hand's grip for each frame of the firing animation (entry 0 for frame 1), hero
    // coordinates before the aim rotation; read through setTargetTo.
    std::vector<double> backHandTargetX, backHandTargetY;
    std::string backHandName;      // back-hand animation
    std::string backHandNakedName; // the same without a suit
    bool backHandScale = false;    // the back hand is stretched to reach the grip
    int32_t maxOffsetFrame = 0;    // firing frames during which the grip is lifted by the frame number
    int32_t colletFrame = 1;       // firing frame on which a case flies out; 0 none
    int32_t uiIconFrame = 0;       // frame of the weapon bar's icon
    // A melee swing's hit points, one per frame from meleeAttackStartFrame, hero coordinates
    // facing right before the aim rotation.
    std::vector<VorPoint> meleeAttackPoints;
    int32_t meleeAttackStartFrame = 0;
    int32_t meleeForceX = 0, meleeForceY = 0; // base impulse of a blow
    bool melee = false;                       // swings; no clip, reserve or counters
    std::string attackAnimation;              // shot or swing animation
    std::string attackNakedAnimation;         // the same without a suit
    std::string reloadAnimation;              // "" for melee weapons
    std::string attackSound;
    std::string reloadSound;                  // "" for melee weapons
    std::string fireEffect;                   // muzzle fire kind; "" for melee weapons
    double flashScaleX = 0, flashScaleY = 0;  // scale of the muzzle flash
    double attackDelay = 0;                   // real seconds from one attack to the next
    int32_t chargerCapacity = 0;              // clip size
    int32_t charger = 0;                      // rounds in the clip
    int32_t supply = 0;                       // rounds in reserve
    int32_t supplyPack = 0;                   // rounds one ammunition box adds
    int32_t numBulletsPerShot = 1;
    uint32_t bulletKind = BULLET_BASIC;
    uint32_t bulletVariety = 0;     // look of the bullet and the case: 1 pistol, 2 shotgun, 3 rifle
    int32_t bulletInitialForce = 45; // a single bullet's force, a rocket's speed
    int32_t lowerDispersion = 0, upperDispersion = 0; // degrees
    double damage = 0;
    VorPoint bulletPosition; // muzzle, hero coordinates before the aim rotation
    VorPoint effectPosition; // back blast of a rocket launcher

    virtual ~BasicWeapon() = default;

    // A new record of the kind's class (12 and 13 both give the wrench), with an empty clip
    // and reserve; none for any other kind.
    static std::unique_ptr<BasicWeapon> make(uint32_t kind);

    // The grip of a firing frame (from 1; frames past the table take its last entry) into
    // point, which is returned.
    VorPoint& setTargetTo(int32_t frame, VorPoint& point) const;
    // A random angle in degrees from lowerDispersion * c (included) to upperDispersion * c.
    double getDispersion(double c) const;

protected:
    BasicWeapon() = default;
};
