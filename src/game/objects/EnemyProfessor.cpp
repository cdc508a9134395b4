/*
 * Gives BasicBystander the professor's kind, group, collision flag, model and picture and adds no
 * behaviour of its own; make asks makeFigure for the same kind that the constructor passes to the
 * base.
 */
#include "game/objects/EnemyProfessor.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

EnemyProfessor::EnemyProfessor()
    : BasicBystander(Kind::ENEMY_PROFESSOR, Kind::GROUP_PROFESSOR, Flag::ENEMY,
                     ModelCollection::ENEMY_PROFESSOR_BODY, Art::PROFESSOR_STAND, 0.5) {
    InstanceCount::constructed("EnemyProfessor");
}

std::string EnemyProfessor::getStat() {
    return InstanceCount::getStat("EnemyProfessor");
}

EnemyProfessor* EnemyProfessor::make(double x, double y, int32_t facing) {
    return makeFigure<EnemyProfessor>(Kind::ENEMY_PROFESSOR, x, y, facing);
}
