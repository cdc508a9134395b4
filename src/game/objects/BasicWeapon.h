#pragma once
// The record of one weapon the hero carries: its kind (item kinds 1 to 17) and its rounds.
// So far only what the save data needs; the weapon catalogue's values come with the
// weapons.
#include <cstdint>
#include <memory>

class BasicWeapon {
public:
    int32_t kind = 0;
    int32_t charger = 0; // rounds in the clip
    int32_t supply = 0;  // reserve rounds

    virtual ~BasicWeapon() = default;

    // A new weapon of the kind, or none for a kind that is no weapon.
    static std::unique_ptr<BasicWeapon> make(uint32_t kind);
};
