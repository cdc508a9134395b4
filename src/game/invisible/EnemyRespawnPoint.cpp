/*
 * Turns each call into a queue of steps that make one creature apiece, with the maker looked up by
 * kind word when a step runs.
 */
#include "game/invisible/EnemyRespawnPoint.h"

#include "game/invisible/SpawnKinds.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

EnemyRespawnPoint::EnemyRespawnPoint(double px, double py)
    : InvisibleObject(px, py, SIZE, SIZE), _tm(std::make_unique<VorTaskManager>()) {
    _alias = "unknownEnemyRespawnPoint";
    create();
}

EnemyRespawnPoint::~EnemyRespawnPoint() = default;

void EnemyRespawnPoint::action(Callback callback) {
    _tm->clear();
    for (int32_t i = 0; i < quantity; ++i) {
        // The pause precedes the first creature too: quantity 3 with interval 2 makes them after
        // about 2, 4 and 6 seconds.
        if (interval > 0) _tm->addPause(interval);
        _tm->addInstantTask([this] { makeOne(); });
    }
    if (callback) callback();
}

void EnemyRespawnPoint::makeOne() {
    const SpawnKinds::Row& row = SpawnKinds::find(kind);
    // A kind without a maker is logged once per step, and the rest of the series goes on.
    if (!row.make) {
        VorG::log("EnemyRespawnPoint " + _alias + ": " + row.creature + " cannot be made yet.", 2);
        return;
    }
    BasicEnemy* e = row.make(x, y + row.dy, dir);
    if (e && enableAlert) {
        e->attackDir = dir;
        e->action();
    }
}

void EnemyRespawnPoint::kill() {
    _tm->clear();
    InvisibleObject::kill();
}
