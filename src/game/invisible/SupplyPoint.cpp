/*
 * Drops one chest of ammunition at the point's centre when the hero needs it.
 */
#include "game/invisible/SupplyPoint.h"

#include "game/core/Universe.h"
#include "game/objects/Chest.h"
#include "game/objects/ItemRecord.h"
#include "game/objects/Player.h"
#include "vorrel/VorMath.h"

#include <optional>
#include <vector>

SupplyPoint::SupplyPoint(double px, double py) : InvisibleObject(px, py, SIZE, SIZE) {
    create();
}

void SupplyPoint::action(Callback callback) {
    (void)callback;
    Universe* u = world();
    auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
    if (!hero || !hero->isNeedAmmo() || !u->objects || u->objects->nameAlreadyExists(CHEST_ALIAS)) return;
    Chest* chest = Chest::make(Chest::SILVER, x, y, 0);
    if (!chest) return;
    // This name is what the nameAlreadyExists() test above looks for, so a further call makes no
    // second chest while it is registered.
    chest->setAlias(CHEST_ALIAS);
    ItemRecord ammo{"ammoDefault", double(VorMath::randomRangeInt(1, 2)), 0};
    chest->setItems(std::vector<std::optional<ItemRecord>>{ammo});
}
