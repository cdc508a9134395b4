/*
 * Keeps a lamp's on/off state in the animation itself: playing means on, stopped means off. action
 * stores the callback and either switches at once or queues doSwitch on the task manager; doSwitch
 * then runs the callback.
 */
#include "game/objects/Flasher.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"

Flasher::Flasher() : _tm(std::make_unique<VorTaskManager>()) {
    InstanceCount::constructed("Flasher");
    tag = int32_t(Kind::FLASHER);
    layer = Universe::LAYER_FG_OBJECTS;
    addAnimFromCache(Art::FLASHER, "def", true);
    // Half a frame an update whatever the frame rate.
    animSpeed = 0.5;
}

Flasher::~Flasher() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string Flasher::getStat() {
    return InstanceCount::getStat("Flasher");
}

Flasher* Flasher::make(bool activated, double px, double py) {
    Universe* u = G::universe;
    Flasher* f = recycleIn<Flasher>(u ? &u->fgObjectsGroup : nullptr);
    f->setPosition(px, py);
    f->create();
    if (activated)
        f->playRandomFrame();
    else
        f->gotoAndStop(OFF_FRAME);
    return f;
}

void Flasher::create() {
    setCanMove(false);
    BasicObject::create();
    if (Universe* u = G::universe) u->objects->add(this);
    sortIndex = 0;
    animSpeed = 0.5;
    // A recycled lamp must not carry out a switch still queued from its last life.
    _tm->clear();
    _callback = nullptr;
}

void Flasher::action(Callback callback) {
    _callback = std::move(callback);
    if (delay > 0) {
        // Clearing first restarts the wait: with delay 2, calls at 0 s and 1.5 s give one switch
        // at 3.5 s, with the second call's callback.
        _tm->clear();
        _tm->addPause(delay);
        _tm->addInstantTask([this] { doSwitch(); });
    } else {
        doSwitch();
    }
}

void Flasher::doSwitch() {
    if (playing())
        gotoAndStop(OFF_FRAME);
    else
        gotoAndPlay(VorMath::randomRangeInt(1, totalFrames));
    if (_callback) {
        // Run from a copy, since the callback may call action on this lamp and so replace
        // _callback while it is running.
        Callback cb = _callback;
        cb();
    }
}

void Flasher::kill() {
    _tm->clear();
    if (Universe* u = G::universe) u->objects->remove(this);
    BasicObject::kill();
}
