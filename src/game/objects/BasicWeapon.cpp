/*
 * Turns an item kind into a weapon record and answers the two questions that need a calculation:
 * where the back hand grips on a given firing frame, and how far a shot strays. Both answers are
 * read from the values the weapon's class filled in and change nothing in the record.
 */
#include "game/objects/BasicWeapon.h"

#include "game/helpers/ShopData.h"
#include "game/objects/Ak47Weapon.h"
#include "game/objects/DesertEagleWeapon.h"
#include "game/objects/FlaregunWeapon.h"
#include "game/objects/MGLWeapon.h"
#include "game/objects/Mac11Weapon.h"
#include "game/objects/MachineGunWeapon.h"
#include "game/objects/Magnum357Weapon.h"
#include "game/objects/Mossberg590Weapon.h"
#include "game/objects/Mp5Weapon.h"
#include "game/objects/PickWeapon.h"
#include "game/objects/RPG7Weapon.h"
#include "game/objects/ShotgunWeapon.h"
#include "game/objects/SpadeWeapon.h"
#include "game/objects/SwordWeapon.h"
#include "game/objects/WaltherP99Weapon.h"
#include "game/objects/WenchWeapon.h"
#include "vorrel/VorMath.h"

#include <algorithm>

// The caller owns the new record. An unknown kind gives a null pointer, so the result has to be
// checked before use.
std::unique_ptr<BasicWeapon> BasicWeapon::make(uint32_t kind) {
    switch (kind) {
    case ShopData::WEAPON_SWORD: return std::make_unique<SwordWeapon>();
    case ShopData::WEAPON_WALTHER_P99: return std::make_unique<WaltherP99Weapon>();
    case ShopData::WEAPON_MOSSBERG_590: return std::make_unique<Mossberg590Weapon>();
    case ShopData::WEAPON_AK47: return std::make_unique<Ak47Weapon>();
    case ShopData::WEAPON_MP5: return std::make_unique<Mp5Weapon>();
    case ShopData::WEAPON_MAGNUM_357: return std::make_unique<Magnum357Weapon>();
    case ShopData::WEAPON_DESERT_EAGLE: return std::make_unique<DesertEagleWeapon>();
    case ShopData::WEAPON_FLARE_GUN: return std::make_unique<FlaregunWeapon>();
    case ShopData::WEAPON_MAC11: return std::make_unique<Mac11Weapon>();
    case ShopData::WEAPON_MGL: return std::make_unique<MGLWeapon>();
    case ShopData::WEAPON_RPG7: return std::make_unique<RPG7Weapon>();
    // Both kinds fall through to one class, so the record itself does not tell which of the two
    // was asked for.
    case ShopData::WEAPON_WENCH_NAKED:
    case ShopData::WEAPON_WENCH: return std::make_unique<WenchWeapon>();
    case ShopData::WEAPON_SHOTGUN: return std::make_unique<ShotgunWeapon>();
    case ShopData::WEAPON_MACHINE_GUN: return std::make_unique<MachineGunWeapon>();
    case ShopData::WEAPON_SPADE: return std::make_unique<SpadeWeapon>();
    case ShopData::WEAPON_PICK: return std::make_unique<PickWeapon>();
    default: return nullptr;
    }
}

VorPoint& BasicWeapon::setTargetTo(int32_t frame, VorPoint& point) const {
    // The two tables are filled separately; the shorter one sets the limit, so neither is read
    // past its end.
    const size_t n = std::min(backHandTargetX.size(), backHandTargetY.size());
    // Without a table the grip is the origin, and point is still overwritten.
    if (n == 0) {
        point.setPoint(0, 0);
        return point;
    }
    // Frames count from 1 and entries from 0. With three entries, frame 2 reads entry 1, frame 0
    // reads entry 0 and frame 7 reads entry 2. The test for frames below 1 comes first because a
    // negative frame cast to size_t would become huge.
    size_t i = frame < 1 ? 0 : size_t(frame) > n ? n - 1 : size_t(frame) - 1;
    point.setPoint(backHandTargetX[i], backHandTargetY[i]);
    return point;
}

// The factor c widens or narrows both limits: with limits -2 and 2, a c of 1.5 gives an angle
// between -3 and 3 degrees.
double BasicWeapon::getDispersion(double c) const {
    return VorMath::randomRangeNumber(lowerDispersion * c, upperDispersion * c);
}
