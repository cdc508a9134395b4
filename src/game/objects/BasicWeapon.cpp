#include "game/objects/BasicWeapon.h"

#include "game/helpers/ShopData.h"

std::unique_ptr<BasicWeapon> BasicWeapon::make(uint32_t kind) {
    if (kind < ShopData::WEAPON_SWORD || kind > ShopData::WEAPON_PICK) return nullptr;
    auto weapon = std::make_unique<BasicWeapon>();
    weapon->kind = int32_t(kind);
    return weapon;
}
