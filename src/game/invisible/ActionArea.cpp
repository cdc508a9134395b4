/*
 * Turns a rectangle into a one-time build or clearing of what lies under it. action picks the work
 * by variety: a creator passes its cell range to the level, and a destructor sweeps the physics
 * shapes and then the world's rectangle. setLockCells uses the same cell range, so locking and
 * building cover the same cells while the corners stay put.
 */
#include "game/invisible/ActionArea.h"

#include "game/core/Universe.h"
#include "game/invisible/ActionTrigger.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"

// A corner 2.5 tiles from the origin gives column 2; one at -0.5 gives 0, not -1.
int32_t ActionArea::firstColumn() const {
    return int32_t(_leftTop.x / LevelBase::TILE_SIZE);
}
int32_t ActionArea::lastColumn() const {
    return int32_t(_rightBottom.x / LevelBase::TILE_SIZE);
}
int32_t ActionArea::firstRow() const {
    return int32_t(_leftTop.y / LevelBase::TILE_SIZE);
}
int32_t ActionArea::lastRow() const {
    return int32_t(_rightBottom.y / LevelBase::TILE_SIZE);
}

void ActionArea::setLockCells(bool value) {
    if (value == _lockCells) return;
    _lockCells = value;
    Universe* u = world();
    if (u && u->level)
        u->level->lockCellsFromArea(firstColumn(), firstRow(), lastColumn(), lastRow(), value);
}

void ActionArea::action(Callback callback) {
    (void)callback;
    if (_isActivated) return;
    if (variety == CREATOR) {
        Universe* u = world();
        ActionTrigger::installMaker();
        if (u && u->level) u->level->makeFromArea(firstColumn(), firstRow(), lastColumn(), lastRow());
    } else if (variety == DESTRUCTOR) {
        destroyContents();
    } else {
        // An area with no known variety returns unlatched and stays in the world, so it can still
        // act once its variety is set.
        return;
    }
    _isActivated = true;
    kill();
}

void ActionArea::destroyContents() {
    Universe* u = world();
    _bodies.clear();
    if (VorG::physics)
        VorG::physics->queryRect(VorRect(_leftTop.x, _leftTop.y, _rightBottom.x, _rightBottom.y), nullptr, _bodies,
                                 MAX_SHAPES);
    // exists is read just before each kill, so an object already gone, perhaps through an earlier
    // kill, is passed over.
    for (VorBody* b : _bodies)
        if (auto* o = dynamic_cast<BasicObject*>(b); o && o->exists) o->kill();
    _bodies.clear();
    if (!u) return;
    _found.clear();
    // This second pass reaches what the shape query can't give, such as invisible objects.
    u->rectQuery(_leftTop.x, _leftTop.y, _rightBottom.x, _rightBottom.y, &_found);
    for (VorRect* r : _found) {
        if (auto* o = dynamic_cast<BasicObject*>(r)) {
            if (o->exists) o->kill();
        } else if (auto* inv = dynamic_cast<InvisibleObject*>(r)) {
            if (inv->exists) inv->kill();
        }
    }
    _found.clear();
}
