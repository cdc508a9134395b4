/*
 * Gives enemies inside an area permission to jump at a fixed pace until a call ends it. update()
 * scans on a countdown, while action() queues the switch-off or runs it at once.
 */
#include "game/invisible/SensorJump.h"

#include "game/core/Universe.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

SensorJump::SensorJump(double px, double py, double w, double h)
    : InvisibleObject(px, py, w, h), _tm(std::make_unique<VorTaskManager>()) {
    _isNeedToUpdate = true;
}

SensorJump::~SensorJump() = default;

void SensorJump::update() {
    Universe* u = world();
    if (!exists || !u) return;
    _countdown -= 2 * VorG::elapsed;
    if (_countdown > 0) return;
    for (VorObject* m : u->objectsGroup.members)
        if (auto* e = dynamic_cast<BasicEnemy*>(m); e && e->exists && !e->dead && isInside(e->x, e->y))
            e->canJump = true;
    _countdown = SCAN_INTERVAL;
}

void SensorJump::action(Callback callback) {
    auto off = [this, done = std::move(callback)] {
        if (done) done();
        // The base kill() is called directly, because this may run as a task of _tm, which the
        // class's own kill() would clear meanwhile.
        InvisibleObject::kill();
    };
    if (delay > 0) {
        _tm->addPause(delay);
        _tm->addInstantTask(std::move(off));
    } else {
        off();
    }
}

void SensorJump::kill() {
    _tm->clear();
    InvisibleObject::kill();
}
