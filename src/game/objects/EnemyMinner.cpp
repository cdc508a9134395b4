/*
 * Supplies only the settings of one BasicBystander figure (kind, group, enemy collision flag, the
 * professor's body model, standing art) and its construction count; makeFigure does the spawning
 * and the base the rest.
 */
#include "game/objects/EnemyMinner.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

EnemyMinner::EnemyMinner()
    : BasicBystander(Kind::ENEMY_MINNER, Kind::GROUP_MINNER, Flag::ENEMY,
                     ModelCollection::ENEMY_PROFESSOR_BODY, Art::MINNER_STAND, 1) {
    InstanceCount::constructed("EnemyMinner");
}

std::string EnemyMinner::getStat() {
    return InstanceCount::getStat("EnemyMinner");
}

EnemyMinner* EnemyMinner::make(double x, double y, int32_t facing) {
    return makeFigure<EnemyMinner>(Kind::ENEMY_MINNER, x, y, facing);
}
