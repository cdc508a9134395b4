/*
 * Hands BasicBystander the driver's tag, group, flag, body model and standing clip. make passes
 * the same tag to makeFigure, and the instance counter finds its totals by the class name given as
 * text.
 */
#include "game/objects/EnemyDriver.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

EnemyDriver::EnemyDriver()
    : BasicBystander(Kind::ENEMY_DRIVER, Kind::GROUP_PLAYER, Flag::PLAYER, ModelCollection::ENEMY_DRIVER_BODY,
                     Art::DRIVER_STAND, 1) {
    InstanceCount::constructed("EnemyDriver");
}

std::string EnemyDriver::getStat() {
    return InstanceCount::getStat("EnemyDriver");
}

EnemyDriver* EnemyDriver::make(double x, double y, int32_t facing) {
    return makeFigure<EnemyDriver>(Kind::ENEMY_DRIVER, x, y, facing);
}
