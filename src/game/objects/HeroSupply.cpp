#include "game/objects/HeroSupply.h"

#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorMath.h"

std::vector<uint32_t>& HeroSupply::ammoKinds(const Player& hero, std::vector<uint32_t>& list) {
    for (const auto& w : hero.weaponList)
        if (w && !w->melee && w->ammoVariety != 0) list.push_back(w->ammoVariety);
    return list;
}

uint32_t HeroSupply::ammoKind(const Player& hero, bool forced) {
    std::vector<const BasicWeapon*> guns;
    for (const auto& w : hero.weaponList)
        if (w && !w->melee && w->ammoVariety != 0) guns.push_back(w.get());
    if (guns.empty()) return ShopData::NONE;
    const BasicWeapon* gun = guns[size_t(VorMath::randomRangeInt(0, double(guns.size()) - 1))];
    if (forced) return gun->ammoVariety;
    if (gun->supply < gun->chargerCapacity * VorMath::randomRangeInt(2, 3) && VorMath::random() < 0.55)
        return gun->ammoVariety;
    return ShopData::NONE;
}

void HeroSupply::teleport(Player& hero, double x, double y) {
    if (hero.dead || !hero.exists) return;
    const double below = hero.wheel ? hero.wheel->y - hero.y : 0;
    hero.setTransform(x, y, 0);
    hero.x = x;
    hero.y = y;
    hero.angle = 0;
    if (hero.wheel) {
        hero.wheel->setTransform(x, y + below, 0);
        hero.wheel->x = x;
        hero.wheel->y = y + below;
    }
}
