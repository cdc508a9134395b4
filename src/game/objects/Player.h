#pragma once
// The hero, one object for the whole game.
// So far only what the game core uses of him: his health, armour (`health` and `armor` of
// the object base), weapons and trophies and the operations that bring his state up to
// date; the hero himself comes with the hero's subsystem. The operations do nothing until
// then.
#include "game/objects/BasicObject.h"
#include "game/objects/BasicWeapon.h"

#include <cstdint>
#include <memory>
#include <vector>

class Player : public BasicObject {
public:
    Player() = default;
    ~Player() override = default;

    // The hero at (x, y) in world pixels, facing right (1) or left (-1): the one hero object
    // of the objects layer, quietly killed first, or a new one; placed, revived and kept as
    // G::player.
    static Player* make(double x, double y, int32_t facing = 1);

    double totalHealth = 1;  // 1 without the life trophy
    bool armored = false;    // the armour bar is shown and armour absorbs damage
    int32_t weaponMax = 2;   // weapon slots
    int32_t weaponIndex = 0; // the slot of the weapon in hand
    // The weapons; a slot may be empty.
    std::vector<std::unique_ptr<BasicWeapon>> weaponList;
    // Trophy item kinds (401 to 410) in the order he got them.
    std::vector<uint32_t> trophyList;

    // Clears the recorded hit force and hit point, so that the following death pushes the
    // ragdoll with no force.
    virtual void resetForces() {}
    // Health back to the total health, shown on the health bar.
    virtual void restoreHealth() { health = totalHealth; }
    // Whether the weapon in hand is a melee weapon.
    virtual bool isMelee() const { return false; }
    // Takes every trophy off; with resetHealth the total health becomes 1 and the health
    // is capped at it.
    virtual void resetTrophies(bool resetHealth = true) { (void)resetHealth; }
    // Applies the trophy and appends its kind to trophyList.
    virtual void addTrophy(uint32_t kind) { (void)kind; }
    // Refreshes the health and armour bars, takes the weapon at weaponIndex into the hand
    // and shows it on the weapon bar.
    virtual void updateEquipment() {}
};
