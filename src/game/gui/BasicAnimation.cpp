#include "game/gui/BasicAnimation.h"

#include "vorrel/VorTaskManager.h"

#include <utility>

BasicAnimation::BasicAnimation() : _tm(std::make_unique<VorTaskManager>()) {}

BasicAnimation::~BasicAnimation() = default;

void BasicAnimation::free() {
    _target.reset();
    _initialized = false;
    _callback = nullptr;
    if (_tm) _tm->clear();
    // The queue object stays until the animation is destroyed: free may come from one of its
    // own steps; a cleared queue runs nothing more.
}

void BasicAnimation::init(rt::DisplayObject* target) {
    _target = rt::DisplayRef(target);
    _initialized = target != nullptr;
}

void BasicAnimation::show(Callback callback) {
    _callback = std::move(callback);
}

void BasicAnimation::hide(Callback callback) {
    _callback = std::move(callback);
}

void BasicAnimation::doCallback() {
    if (!_callback) return;
    Callback c = std::move(_callback);
    _callback = nullptr;
    c();
}

bool BasicAnimation::running() const {
    return _tm && _tm->isStarted();
}

void BasicAnimation::runStep(std::function<bool()> step) {
    _tm->clear();
    _tm->addTask(std::move(step));
}

bool BasicAnimation::finishStep() {
    _tm->clear();
    doCallback();
    // Not "done": the queue is already empty, or holds what the callback queued.
    return false;
}
